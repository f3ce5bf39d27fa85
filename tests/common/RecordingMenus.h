// SPDX-License-Identifier: MIT
#pragma once
// Stands in for the screens around the quest world and notes what the
// world asked of them.
#include "battle/WorldMenus.h"

// Keeps requests as public flags and counters for a test to read or preset, and answers the pause
// and popup queries from those same flags.
struct RecordingMenus : WorldMenus {
    bool pauseFlg = false, menuOpen = false, popupOpen = false, tipsOpen = false;
    int resultOpenCount = 0, reviewOpenCount = 0, progressResets = 0;

    void SetMenuPauseFlg(bool flg) override { pauseFlg = flg; }
    void OpenMenuBoard(bool) override { menuOpen = true; }
    void CloseMenuBoard(bool) override { menuOpen = false; }
    // A pause flag set while the board is closed does not count.
    bool IsMenuPausing() const override { return pauseFlg && menuOpen; }
    bool IsOpenPopup() const override { return popupOpen; }
    void ClosePopup() override { popupOpen = false; }
    // Only counted: popupOpen is left alone, so this call does not make IsOpenPopup true.
    void OpenPopupResult() override { ++resultOpenCount; }
    void OpenTipsBoard(int) override { tipsOpen = true; }
    void CloseTipsBoard() override { tipsOpen = false; }
    void OpenReviewBoard() override { ++reviewOpenCount; }
    void InitProgressLogInfo() override { ++progressResets; }
    bool ShowInterstitial() override { return false; }
    void RequestInterstitial(int) override {}
    // Assigning a fresh object restores the initialisers above, so a field added later is reset
    // too.
    void Reset() { *this = RecordingMenus(); }
};
