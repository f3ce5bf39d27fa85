/*
 * Remembers whether the tips board is open and counts review board requests, in statics that last
 * until Reset. Board indexes are ignored, and ShowInterstitial reports false, so callers proceed
 * as if no advertisement was shown.
 */
#include "battle/WorldUiLink.h"

namespace {
bool gTipsOpen = false;
int gReviewOpenCount = 0;
} // namespace

void WorldUiLink::OpenTipsBoard(int) { gTipsOpen = true; }
void WorldUiLink::CloseTipsBoard() { gTipsOpen = false; }
bool WorldUiLink::IsOpenTipsBoard() { return gTipsOpen; }
void WorldUiLink::OpenReviewBoard() { ++gReviewOpenCount; }
int WorldUiLink::GetReviewBoardOpenCount() { return gReviewOpenCount; }
bool WorldUiLink::ShowInterstitial() { return false; }
void WorldUiLink::RequestInterstitial(int) {}
void WorldUiLink::ResetProgressLog() {}
void WorldUiLink::Reset() {
    gTipsOpen = false;
    gReviewOpenCount = 0;
}
