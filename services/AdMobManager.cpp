#include "services/AdMobManager.h"

#include "engine/DebugLog.h"

AdMobManager& AdMobManager::Instance() {
    static AdMobManager instance;
    return instance;
}

void AdMobManager::LoadBanner(bool adaptive) {
    mBannerRequested = true;
    engine::DebugLog::Write(std::string("ads: banner requested (") + (adaptive ? "adaptive" : "standard") +
                            "); no advertising library on this platform");
}

namespace {
bool gRewardInitialized = false;
}

void RewardedVideo::Initialize(const std::string& gameId, bool testMode) {
    gRewardInitialized = true;
    engine::DebugLog::Write("ads: rewarded video started (test mode " + std::string(testMode ? "on" : "off") + ")");
}

bool RewardedVideo::IsInitialized() { return gRewardInitialized; }
bool RewardedVideo::IsReady(const std::string&) { return false; }

// No video is ever ready on this platform, so the callback is never made.
bool RewardedVideo::Show(const std::string& placementId, std::function<void(int)>) {
    engine::DebugLog::Write("ads: no rewarded video ready for " + placementId);
    return false;
}
