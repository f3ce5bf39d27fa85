// SPDX-License-Identifier: MIT
#pragma once
#include <memory>
#include <string>

namespace engine {

// The platform's share sheet: hands a text, a link and a picture file (a
// PNG) to the device. False when it cannot, and the caller then offers
// another way (the web share page).
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool Share(const std::string& text, const std::string& url, const std::string& imagePath) = 0;
};

// This platform's share sheet: the desktop's (the picture into the pictures
// folder, the text onto the clipboard), or in the browser its own share
// sheet (the Web Share API).
std::unique_ptr<ShareSheet> MakePlatformShareSheet();

} // namespace engine
