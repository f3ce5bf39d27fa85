// SPDX-License-Identifier: MIT
#pragma once
#include "engine/ShareSheet.h"

namespace engine {

// The desktop's share sheet: the picture is copied into the user's pictures
// folder (XDG_PICTURES_DIR, else the user-dirs file, else ~/Pictures) under
// a dated name, and the text with the link goes to the clipboard. Fails when
// either cannot be done.
class DesktopShareSheet : public ShareSheet {
public:
    bool Share(const std::string& text, const std::string& url, const std::string& imagePath) override;
    // The pictures folder, or "" when the environment names none.
    static std::string PicturesFolder();
    // The file the last share wrote ("" before the first).
    const std::string& GetLastPicture() const { return mLastPicture; }

private:
    std::string mLastPicture;
};

} // namespace engine
