// SPDX-License-Identifier: MIT
#pragma once
#include "engine/ShareSheet.h"

#include <functional>
#include <string>

using engine::ShareSheet;

// The share routine, one step per frame: the old screenshot is deleted and a
// new one requested; from the fifth frame on, as soon as the file exists (at
// the latest on frame SS_WAIT_COUNT) the share sheet gets the text, the store
// link and the picture; when it fails, the web share page is opened with a
// prepared post. Then the routine ends.
class ShareRoutine {
public:
    static constexpr const char* SCREENSHOT_NAME = "tocklark_ss.png";
    static constexpr int MIN_WAIT_FRAMES = 5;
    // The social network's web share page (a setting).
    static constexpr const char* WEB_SHARE_URL = "https://social.example/intent/tweet";

    struct Platform {
        // Writes a screenshot of the next frame into the data folder's file.
        std::function<void(const std::string& name)> requestScreenshot;
        std::function<bool(const std::string& name)> fileExists;
        std::function<void(const std::string& name)> deleteFile;
        std::function<std::string(const std::string& name)> fullPath;
        ShareSheet* sheet = nullptr;
        std::function<bool(const std::string& url)> openUrl;
    };

    explicit ShareRoutine(Platform platform) : mPlatform(std::move(platform)) {}
    // Starts a share (the first frame's step); false when one runs already.
    bool Start(bool eng, int totalPlayTime);
    bool IsRunning() const { return mRunning; }
    // One later frame; true on the frame it ends.
    bool Step();
    int GetFrameCount() const { return mFrame; }

    static std::string ShareText(bool eng);
    static std::string WebShareUrl(bool eng, int totalPlayTime);
    // RFC 3986: every byte but the unreserved ones as %XX.
    static std::string PercentEncode(const std::string& s);

private:
    Platform mPlatform;
    bool mRunning = false;
    bool mEng = true;
    int mPlayTime = 0;
    int mFrame = 0;
    std::string mPath;
};
