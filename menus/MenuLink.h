// SPDX-License-Identifier: MIT
#pragma once
#include "battle/WorldMenus.h"
#include "engine/Component.h"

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

    void RemapReferences(const engine::CloneMap& map) override;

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
    void RequestInterstitial(int throughCount) override;
};
