// SPDX-License-Identifier: MIT
#include "menus/HouseAdBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/CollectionTextMaster.h"
#include "menus/PopupManager.h"
#include "save/PlayerRecords.h"
#include "services/AdMobManager.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <cmath>

// Runs the house cards on countdowns that Update ticks down; for the interstitial and the video a
// count above 0 is itself the "showing" state. The banner needs LoadBanner first, and each
// interstitial needs its own RequestInterstitial, while a video needs no request. Timeout and
// button end a card through the same method, which hides it and then hands control to the stored
// callback. The cards draw their texts from one shared tip index. The destructor takes the board
// back out of AdMobManager.
HouseAdBoard::~HouseAdBoard() { AdMobManager::Instance().ForgetProvider(this); }

void HouseAdBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Interstitial/BtnCloseHouseAd", this, &HouseAdBoard::BtnCloseHouseAd);
    b.Button("Video/BtnSkipVideo", this, &HouseAdBoard::BtnSkipVideo);
}

std::string HouseAdBoard::NextTip() {
    const bool eng = CONTEXT->Eng();
    std::string tip = CollectionTextMaster::GetTipsText(mTipIndex, eng);
    // An empty text means the index ran past the last tip. With tips 0 to 2, index 3 returns tip 0
    // and leaves the index at 1.
    if (tip.empty()) {
        mTipIndex = 0;
        tip = CollectionTextMaster::GetTipsText(0, eng);
    }
    ++mTipIndex;
    return tip;
}

void HouseAdBoard::Update(float deltaTime) {
    const bool eng = CONTEXT->Eng();
    if (mBannerLoaded) {
        // The strip steps aside for the popups, the cards and the tips.
        const bool covered = (POPUP_MANAGER->IsOpenPopup()) || IsShowingVideo() ||
                             IsShowingInterstitial() || TIPS_BOARD->IsActiveInHierarchy();
        // Worked out anew on every tick, so the strip returns by itself once nothing covers it.
        BANNER->SetActive(mBannerShown && !covered);
        mBannerTipCount -= deltaTime;
        if (mBannerTipCount <= 0.0f) {
            mBannerTipCount = BANNER_TIP_TIME;
            TXT_BANNER->SetText(NextTip());
        }
    }
    if (mInterstitialCount > 0.0f) {
        mInterstitialCount -= deltaTime;
        // Rounded up, so 5.2 s left reads 6 and 0 appears only at the end. The clamp keeps a long
        // frame from showing a negative number.
        const int left = static_cast<int>(std::ceil(std::max(0.0f, mInterstitialCount)));
        TXT_INTERSTITIAL_COUNT->SetText(eng ? "Closes in " + std::to_string(left) + " s"
                                            : "あと" + std::to_string(left) + "秒で閉じます");
        if (mInterstitialCount <= 0.0f) CloseInterstitial();
    }
    if (mVideoCount > 0.0f) {
        mVideoCount -= deltaTime;
        const int left = static_cast<int>(std::ceil(std::max(0.0f, mVideoCount)));
        TXT_VIDEO_COUNT->SetText(std::to_string(left));
        if (mVideoCount <= 0.0f) EndVideo(RESULT_COMPLETED);
    }
}

void HouseAdBoard::LoadBanner(bool) {
    mBannerLoaded = true;
    mBannerShown = true;
    // A count of 0 makes the next Update set the first tip at once instead of after 12 s.
    mBannerTipCount = 0.0f;
}

void HouseAdBoard::ShowBanner() { mBannerShown = true; }

void HouseAdBoard::HideBanner() {
    mBannerShown = false;
    // Switched off here too, because Update leaves the strip alone until a banner is loaded.
    BANNER->SetActive(false);
}

void HouseAdBoard::ShowInterstitial(std::function<void()> onClosed) {
    // Without a loaded card the call does nothing and onClosed is not run, so callers ask
    // IsLoadedInterstitial first.
    if (!mInterstitialLoaded) return;
    mInterstitialLoaded = false;
    mOnInterstitialClosed = std::move(onClosed);
    mInterstitialCount = INTERSTITIAL_TIME;
    TXT_INTERSTITIAL_TIP->SetText(NextTip());
    INTERSTITIAL->SetActive(true);
}

void HouseAdBoard::CloseInterstitial() {
    // Zeroed before the callback runs, so the callback already sees IsShowingInterstitial as
    // false.
    mInterstitialCount = 0.0f;
    INTERSTITIAL->SetActive(false);
    if (auto done = std::move(mOnInterstitialClosed)) done();
    mOnInterstitialClosed = nullptr;
}

void HouseAdBoard::BtnCloseHouseAd() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseInterstitial();
}

bool HouseAdBoard::IsRewardedReady(const std::string&) const { return !IsShowingVideo(); }

bool HouseAdBoard::ShowRewarded(const std::string&, std::function<void(int)> onFinish) {
    // A second request is turned away with false, which keeps the running video's callback from
    // being replaced; the new onFinish is not called.
    if (IsShowingVideo()) return false;
    mOnVideoFinish = std::move(onFinish);
    mVideoCount = VIDEO_TIME;
    TXT_VIDEO_COUNT->SetText(std::to_string(static_cast<int>(VIDEO_TIME)));
    TXT_VIDEO_TIP->SetText(NextTip());
    VIDEO->SetActive(true);
    // The card lies over every popup.
    GetObject()->SetAsLastSibling();
    return true;
}

void HouseAdBoard::BtnSkipVideo() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    EndVideo(RESULT_SKIPPED);
}

void HouseAdBoard::EndVideo(int result) {
    mVideoCount = 0.0f;
    VIDEO->SetActive(false);
    // Taken out and cleared before the call, so a callback may start another rewarded video
    // without its new callback being wiped.
    auto done = std::move(mOnVideoFinish);
    mOnVideoFinish = nullptr;
    if (done) done(result);
}
