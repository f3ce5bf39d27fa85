// SPDX-License-Identifier: MIT
#pragma once
#include "services/AdProvider.h"

#include <functional>
#include <string>

// Banners and interstitials, and the cadence of the interstitial at the
// town. The advertising itself comes from the installed provider; with none
// (or advertising switched off) nothing is ever loaded and every call is a
// quiet no-op.
class AdMobManager {
public:
    // Build settings of the advertising account (placeholders: no real
    // account is configured). Publisher form: prefix, 16 digits, "~" or "/",
    // 10 digits.
    static constexpr const char* ANDROID_APP_ID = "ca-app-pub-0000000000000000~0000000000";
    static constexpr const char* IOS_APP_ID = "ca-app-pub-0000000000000000~0000000001";
    static constexpr const char* ANDROID_BANNER_ID = "ca-app-pub-0000000000000000/0000000010";
    static constexpr const char* ANDROID_INTER_ID = "ca-app-pub-0000000000000000/0000000020";
    static constexpr const char* IOS_BANNER_ID = "ca-app-pub-0000000000000000/0000000011";
    static constexpr const char* IOS_INTER_ID = "ca-app-pub-0000000000000000/0000000021";
    static constexpr const char* ANDROID_TEST_DEVICE_ID = "00000000000000000000000000000000";
    static constexpr const char* IOS_TEST_DEVICE_ID = "00000000000000000000000000000000";

    static AdMobManager& Instance();

    // The provider (not owned); none: no advertising.
    // A banner asked for before the provider came is loaded by it at once.
    void SetProvider(AdProvider* provider);
    // Drops the provider if it is this one (a provider going away).
    void ForgetProvider(const AdProvider* provider) {
        if (mProvider == provider) mProvider = nullptr;
    }
    AdProvider* GetProvider() const { return mAdsEnabled ? mProvider : nullptr; }
    // Off (the --no-ads option, or the player's setting): no advertising.
    void SetAdsEnabled(bool on);
    bool IsAdsEnabled() const { return mAdsEnabled; }

    void LoadBanner(bool adaptive);
    bool IsBannerRequested() const { return mBannerRequested; }
    void ShowBanner();
    void HideBanner();
    // Requests an interstitial and sets how many chances pass first.
    void LoadInterstitial(int throughCount);
    void RequestInterstitial();
    void HandleInterstitialClosed() { mInterstitialCloseFlg = true; }
    bool IsLoadedInterstitial() const;
    // Shows the loaded interstitial when no more chances are to pass (true);
    // otherwise counts one chance down (false).
    bool ShowInterstitial();
    int GetInterstitialThroughCount() const { return mInterstitialThroughCnt; }
    void SetInterstitialThroughCount(int n) { mInterstitialThroughCnt = n; }

    // How many more chances pass before an interstitial is shown (1 when
    // the game starts).
    int mInterstitialThroughCnt = 1;
    bool mInterstitialCloseFlg = false;

private:
    AdMobManager() = default;
    AdProvider* mProvider = nullptr;
    bool mAdsEnabled = true;
    bool mBannerRequested = false;
    bool mBannerAdaptive = true;
};

// The rewarded-video service, through the same provider.
class RewardedVideo {
public:
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    static bool IsReady(const std::string& placementId);
    // Shows the placement's video; onFinish gets the reported result when it
    // ends. False (and no call) when none is ready.
    static bool Show(const std::string& placementId, std::function<void(int result)> onFinish);
};
