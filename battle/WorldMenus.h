// SPDX-License-Identifier: MIT
#pragma once

// What the quest world asks of the screens around it: the menu board (the
// pause menu during a quest), the popups, the tips and review boards, the
// quest's counters and the interstitial advertisement. The screens
// implement it; a world without screens (tools, tests) runs with none.
class WorldMenus {
public:
    virtual ~WorldMenus() = default;

    // Menu board.
    virtual void SetMenuPauseFlg(bool pauseFlg) = 0;
    virtual void OpenMenuBoard(bool instant) = 0;
    virtual void CloseMenuBoard(bool instant) = 0;
    // During a quest: the board is open or animating, so play stands still.
    virtual bool IsMenuPausing() const = 0;
    // Popups.
    virtual bool IsOpenPopup() const = 0;
    virtual void ClosePopup() = 0;
    virtual void OpenPopupResult() = 0;
    // Boards shown when a world is set up.
    virtual void OpenTipsBoard(int tipsIndex) = 0;
    virtual void CloseTipsBoard() = 0;
    virtual void OpenReviewBoard() = 0;
    // The quest's running counters start again.
    virtual void InitProgressLogInfo() = 0;
    // Shows a loaded interstitial; false when none is loaded or it failed.
    virtual bool ShowInterstitial() = 0;
    virtual void RequestInterstitial(int throughCount) = 0;
};
