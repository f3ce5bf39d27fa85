// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"
#include "services/AdProvider.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class UiText;
} // namespace engine
class PopupManager;

// The desktop's own advertising: house cards with the game's art and tips.
// The banner is a strip at the bottom that lets every touch through and
// steps aside while a popup, a card or the tips board is shown; the interstitial is a card that closes
// itself; the rewarded "video" is a card with a countdown and a skip. None
// of them pauses or blocks play.
class HouseAdBoard : public engine::Component, public BackKeyCard, public AdProvider, public UsesScreenContext {
    ENGINE_COMPONENT(HouseAdBoard)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsShowingVideo() || IsShowingInterstitial(); }
    void CloseCardByBackKey() override {
        if (IsShowingVideo()) BtnSkipVideo();
        else BtnCloseHouseAd();
    }
    static constexpr float INTERSTITIAL_TIME = 6.0f;
    static constexpr float VIDEO_TIME = 5.0f;
    static constexpr float BANNER_TIP_TIME = 12.0f;
    // The results a finished video reports.
    static constexpr int RESULT_COMPLETED = 1;
    static constexpr int RESULT_SKIPPED = 0;

    PopupManager* POPUP_MANAGER = nullptr;
    // The town's tips board, over which the strip would lie.
    engine::SceneObject* TIPS_BOARD = nullptr;
    engine::SceneObject* BANNER = nullptr;
    engine::UiText* TXT_BANNER = nullptr;
    engine::SceneObject* INTERSTITIAL = nullptr;
    engine::UiText* TXT_INTERSTITIAL_TIP = nullptr;
    engine::UiText* TXT_INTERSTITIAL_COUNT = nullptr;
    engine::SceneObject* VIDEO = nullptr;
    engine::UiText* TXT_VIDEO_COUNT = nullptr;
    engine::UiText* TXT_VIDEO_TIP = nullptr;

    HouseAdBoard() { SetTicked(true); }
    ~HouseAdBoard() override;
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(TIPS_BOARD));
        v(ENGINE_REF(BANNER), "Banner");
        v(ENGINE_REF(TXT_BANNER), "Banner/TxtBanner");
        v(ENGINE_REF(INTERSTITIAL), "Interstitial");
        v(ENGINE_REF(TXT_INTERSTITIAL_TIP), "Interstitial/TxtTip");
        v(ENGINE_REF(TXT_INTERSTITIAL_COUNT), "Interstitial/TxtCount");
        v(ENGINE_REF(VIDEO), "Video");
        v(ENGINE_REF(TXT_VIDEO_COUNT), "Video/TxtCount");
        v(ENGINE_REF(TXT_VIDEO_TIP), "Video/TxtTip");
    }
    // Parts by path: "Banner/TxtBanner", "Interstitial/TxtTip",
    // "Interstitial/TxtCount", "Interstitial/BtnCloseHouseAd", "Video/TxtCount",
    // "Video/TxtTip", "Video/BtnSkipVideo".
    void BindScreen(const class ScreenBinder& b);
    void Update(float deltaTime) override;

    void LoadBanner(bool adaptive) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool HasBanner() const override { return mBannerLoaded; }
    void RequestInterstitial() override { mInterstitialLoaded = true; }
    bool IsLoadedInterstitial() const override { return mInterstitialLoaded; }
    void ShowInterstitial(std::function<void()> onClosed) override;
    bool IsRewardedReady(const std::string& placementId) const override;
    bool ShowRewarded(const std::string& placementId, std::function<void(int)> onFinish) override;

    void BtnCloseHouseAd();
    void BtnSkipVideo();
    bool IsShowingVideo() const { return mVideoCount > 0.0f; }
    bool IsShowingInterstitial() const { return mInterstitialCount > 0.0f; }

private:
    void EndVideo(int result);
    void CloseInterstitial();
    std::string NextTip();
    bool mBannerLoaded = false;
    bool mBannerShown = false;
    bool mInterstitialLoaded = false;
    float mInterstitialCount = 0.0f;
    float mVideoCount = 0.0f;
    float mBannerTipCount = 0.0f;
    int mTipIndex = 0;
    std::function<void()> mOnInterstitialClosed;
    std::function<void(int)> mOnVideoFinish;
};
