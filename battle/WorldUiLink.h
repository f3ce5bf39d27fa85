#pragma once

// The boards and services the battle world opens around a quest: the tips
// board, the review board, the interstitial advertisement, the progress log
// and the name board.
//
// This first form only counts what was asked for; the menus and services
// take these calls over.
class WorldUiLink {
public:
    static void OpenTipsBoard(int index);
    static void CloseTipsBoard();
    static bool IsOpenTipsBoard();
    static void OpenReviewBoard();
    static int GetReviewBoardOpenCount();
    // Shows a loaded interstitial; false when none is loaded or it failed.
    static bool ShowInterstitial();
    static void RequestInterstitial(int throughCount);
    static void ResetProgressLog();
    static void Reset();
};
