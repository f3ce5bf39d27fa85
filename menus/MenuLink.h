// SPDX-License-Identifier: MIT
#pragma once
#include "battle/WorldMenus.h"
#include "engine/Component.h"

// Carries the world's calls to the screens: the world speaks to the WorldMenus interface, and each
// override hands its call to one of the boards or, for the interstitials, to the ad manager.
// BuildMenusScene fills the pointers once the screens are built and then gives this object to the
// world. The forwarding calls use the pointers unchecked, so the wiring must come before the
// world's first call.
class MenuBoard;
class PopupManager;
class ProgressLogInfo;
class ReviewBoard;
class TipsBoard;

// The screens as the quest world sees them: forwards the world's calls to
// the menu board, the popups and the boards it opens.
class MenuLink : public engine::Component, public WorldMenus {
    ENGINE_COMPONENT(MenuLink)
public:
    MenuBoard* MENU_BOARD = nullptr;
    PopupManager* POPUP_MANAGER = nullptr;
    ProgressLogInfo* PROGRESS_LOG_INFO = nullptr;
    TipsBoard* TIPS_BOARD = nullptr;
    ReviewBoard* REVIEW_BOARD = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(MENU_BOARD));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(PROGRESS_LOG_INFO));
        v(ENGINE_REF(TIPS_BOARD));
        v(ENGINE_REF(REVIEW_BOARD));
    }

    void SetMenuPauseFlg(bool pauseFlg) override;
    void OpenMenuBoard(bool instant) override;
    void CloseMenuBoard(bool instant) override;
    bool IsMenuPausing() const override;
    bool IsOpenPopup() const override;
    void ClosePopup() override;
    void OpenPopupResult() override;
    void OpenTipsBoard(int tipsIndex) override;
    void CloseTipsBoard() override;
    void OpenReviewBoard() override;
    void InitProgressLogInfo() override;
    bool ShowInterstitial() override;
    // Drops throughCount when an interstitial is already loaded.
    void RequestInterstitial(int throughCount) override;
};
