// SPDX-License-Identifier: MIT
#pragma once
#include "engine/ShareSheet.h"

namespace engine::web {

// The browser's share sheet (the page's share library, web/library_share.js):
// the text, the link and the PNG read from the page's file system go to the
// Web Share API, the picture only where the browser can share files. False
// where the browser has no share sheet; the caller then opens the web share
// page in a new tab.
class WebShareSheet : public ShareSheet {
public:
    bool Share(const std::string& text, const std::string& url, const std::string& imagePath) override;
};

} // namespace engine::web
