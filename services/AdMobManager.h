#pragma once
#include <functional>
#include <string>

// Banners and interstitials. The desktop has no advertising library: this
// form keeps the calls and their state so the game runs the same way, and
// shows nothing.
class AdMobManager {
public:
    static AdMobManager& Instance();
    void LoadBanner(bool adaptive);
    bool IsBannerRequested() const { return mBannerRequested; }

    // How many more chances pass before an interstitial is shown (1 when
    // the game starts).
    int mInterstitialThroughCnt = 1;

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
    // Shows the placement's video; onFinish gets the reported result when it
    // ends. False (and no call) when none is ready.
    static bool Show(const std::string& placementId, std::function<void(int result)> onFinish);
};
