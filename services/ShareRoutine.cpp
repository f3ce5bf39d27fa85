// SPDX-License-Identifier: MIT
#include "services/ShareRoutine.h"

#include "engine/DebugLog.h"
#include "ids/GameConst.h"
#include "ui/MyStringUtil.h"

// Carries one share from request to hand-over without blocking the game: Start records language
// and play time and asks for the picture, and Step, called once per frame, waits for the file and
// passes it on. mRunning ties the two together, refusing a second Start and making Step idle
// outside a share. Platform callbacks may be left empty; without fileExists the picture never
// counts as written, so the full wait runs before sharing by path.
bool ShareRoutine::Start(bool eng, int totalPlayTime) {
    if (mRunning) return false;
    mRunning = true;
    mEng = eng;
    mPlayTime = totalPlayTime;
    mFrame = 0;
    mPath = mPlatform.fullPath ? mPlatform.fullPath(SCREENSHOT_NAME) : SCREENSHOT_NAME;
    // A picture left from the last share would pass the wait at once.
    if (mPlatform.fileExists && mPlatform.fileExists(SCREENSHOT_NAME) && mPlatform.deleteFile)
        mPlatform.deleteFile(SCREENSHOT_NAME);
    if (mPlatform.requestScreenshot) mPlatform.requestScreenshot(SCREENSHOT_NAME);
    return true;
}

bool ShareRoutine::Step() {
    if (!mRunning) return false;
    ++mFrame;
    if (mFrame < GameConst::SS_WAIT_COUNT) {
        const bool written = mPlatform.fileExists && mPlatform.fileExists(SCREENSHOT_NAME);
        if (mFrame < MIN_WAIT_FRAMES || !written) return false;
    } else if (!(mPlatform.fileExists && mPlatform.fileExists(SCREENSHOT_NAME))) {
        engine::DebugLog::Write("share: no screenshot after " + std::to_string(mFrame) + " frames, shared by path");
    }
    // A missing sheet counts as a failed share and leads to the web page too.
    const bool shared = mPlatform.sheet && mPlatform.sheet->Share(ShareText(mEng), GameConst::APP_URL_REDIRECT_SHORT, mPath);
    if (!shared) {
        engine::DebugLog::Write("share: the share sheet failed, opening the web share page");
        if (!mPlatform.openUrl || !mPlatform.openUrl(WebShareUrl(mEng, mPlayTime)))
            engine::DebugLog::Write("share: the web share page did not open");
    }
    // Cleared even when both ways failed, so that a new share can start.
    mRunning = false;
    return true;
}

std::string ShareRoutine::ShareText(bool eng) {
    return std::string(eng ? GameConst::TWEET_TAG_ENG : GameConst::TWEET_TAG_JPN) + " [DL]";
}

std::string ShareRoutine::WebShareUrl(bool eng, int totalPlayTime) {
    const std::string text = std::string(eng ? "[Play time]" : "[暇時間]") + MyStringUtil::CreateTimeStr(totalPlayTime, eng);
    return std::string(WEB_SHARE_URL) + "?text=" + PercentEncode(text) +
           "&url=" + PercentEncode(GameConst::APP_URL_REDIRECT_SHORT) +
           "&hashtags=" + PercentEncode(eng ? "Tocklark" : "トクラーク");
}

std::string ShareRoutine::PercentEncode(const std::string& s) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would index HEX out of range. Multi-byte characters are
    // encoded byte by byte; '[' is 0x5B, so HEX[5] and HEX[11] give "%5B".
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}
