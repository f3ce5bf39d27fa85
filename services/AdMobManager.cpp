// SPDX-License-Identifier: MIT
#include "services/AdMobManager.h"

#include "engine/DebugLog.h"

// Passes the game's advertising calls on to the installed provider and remembers what was asked
// for. Most calls go through GetProvider, which gives null while advertising is off, so one check
// covers both cases. The banner request and its adaptive flag are kept even when nothing can load,
// and SetProvider and SetAdsEnabled replay them later. RewardedVideo reaches the same provider
// through the singleton.
AdMobManager& AdMobManager::Instance() {
    static AdMobManager instance;
    return instance;
}

void AdMobManager::SetProvider(AdProvider* provider) {
    mProvider = provider;
    if (mProvider && mAdsEnabled && mBannerRequested) mProvider->LoadBanner(mBannerAdaptive);
}

void AdMobManager::SetAdsEnabled(bool on) {
    // Uses mProvider directly, since GetProvider hides it once advertising is off.
    if (!on && mProvider) mProvider->HideBanner();
    mAdsEnabled = on;
    if (on && mProvider && mBannerRequested) mProvider->LoadBanner(mBannerAdaptive);
}

void AdMobManager::LoadBanner(bool adaptive) {
    mBannerRequested = true;
    mBannerAdaptive = adaptive;
    if (AdProvider* p = GetProvider()) p->LoadBanner(adaptive);
    else engine::DebugLog::Write("ads: banner requested, no advertising provider");
}

void AdMobManager::ShowBanner() {
    if (AdProvider* p = GetProvider(); p && p->HasBanner()) p->ShowBanner();
}

void AdMobManager::HideBanner() {
    if (AdProvider* p = GetProvider(); p && p->HasBanner()) p->HideBanner();
}

void AdMobManager::LoadInterstitial(int throughCount) {
    RequestInterstitial();
    mInterstitialThroughCnt = throughCount;
}

void AdMobManager::RequestInterstitial() {
    // A new request clears the closed mark left by the previous interstitial.
    mInterstitialCloseFlg = false;
    if (AdProvider* p = GetProvider()) p->RequestInterstitial();
}

bool AdMobManager::IsLoadedInterstitial() const {
    AdProvider* p = GetProvider();
    return p && p->IsLoadedInterstitial();
}

bool AdMobManager::ShowInterstitial() {
    // With a count of 2, two calls return false and the third shows. The count then stays at 0, so
    // later calls show too until it is set again.
    if (mInterstitialThroughCnt <= 0) {
        if (AdProvider* p = GetProvider()) p->ShowInterstitial([this] { HandleInterstitialClosed(); });
        return true;
    }
    --mInterstitialThroughCnt;
    return false;
}

namespace {
bool gRewardInitialized = false;
}

void RewardedVideo::Initialize(const std::string&, bool testMode) {
    gRewardInitialized = true;
    engine::DebugLog::Write("ads: rewarded video started (test mode " + std::string(testMode ? "on" : "off") + ")");
}

bool RewardedVideo::IsInitialized() { return gRewardInitialized; }

bool RewardedVideo::IsReady(const std::string& placementId) {
    AdProvider* p = AdMobManager::Instance().GetProvider();
    return p && p->IsRewardedReady(placementId);
}

bool RewardedVideo::Show(const std::string& placementId, std::function<void(int)> onFinish) {
    AdProvider* p = AdMobManager::Instance().GetProvider();
    if (!p || !p->IsRewardedReady(placementId)) {
        engine::DebugLog::Write("ads: no rewarded video ready for " + placementId);
        return false;
    }
    return p->ShowRewarded(placementId, std::move(onFinish));
}
