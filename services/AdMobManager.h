#pragma once
#include <string>

// Banners and interstitials. The desktop has no advertising library: this
// form keeps the calls and their state so the game runs the same way, and
// shows nothing.
class AdMobManager {
public:
    static AdMobManager& Instance();
    void LoadBanner(bool adaptive);
    bool IsBannerRequested() const { return mBannerRequested; }

private:
    AdMobManager() = default;
    bool mBannerRequested = false;
};

// The rewarded-video service, as seen from the desktop: it can be started and
// never has a video ready.
class RewardedVideo {
public:
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    static bool IsReady(const std::string& placementId);
};
