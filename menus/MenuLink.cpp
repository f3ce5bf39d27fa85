// SPDX-License-Identifier: MIT
#include "menus/MenuLink.h"

#include "menus/MenuBoard.h"
#include "menus/PopupManager.h"
#include "menus/ProgressLogInfo.h"
#include "menus/ReviewBoard.h"
#include "menus/TipsBoard.h"
#include "ids/GameConst.h"
#include "services/AdMobManager.h"

void MenuLink::SetMenuPauseFlg(bool pauseFlg) { MENU_BOARD->SetPauseFlg(pauseFlg); }
void MenuLink::OpenMenuBoard(bool instant) { MENU_BOARD->OpenMenuBoard(instant); }
void MenuLink::CloseMenuBoard(bool instant) { MENU_BOARD->CloseMenuBoard(instant); }
bool MenuLink::IsMenuPausing() const { return MENU_BOARD->IsPausing(); }
bool MenuLink::IsOpenPopup() const { return POPUP_MANAGER->IsOpenPopup(); }
void MenuLink::ClosePopup() { POPUP_MANAGER->ClosePopup(); }
void MenuLink::OpenPopupResult() { POPUP_MANAGER->OpenPopupResult(); }
void MenuLink::OpenTipsBoard(int tipsIndex) { TIPS_BOARD->OpenTipsBoard(tipsIndex); }
void MenuLink::CloseTipsBoard() { TIPS_BOARD->CloseTipsBoard(); }
void MenuLink::OpenReviewBoard() { REVIEW_BOARD->OpenReviewBoard(); }
void MenuLink::InitProgressLogInfo() { PROGRESS_LOG_INFO->InitProgressLogInfo(); }
// The world asks first to show (a loaded one, on its turn) and, when that
// showed nothing, to request: only a missing interstitial is requested, so
// the chances counted down on a loaded one are kept.
bool MenuLink::ShowInterstitial() {
    AdMobManager& ads = AdMobManager::Instance();
    if (!ads.IsLoadedInterstitial()) return false;
    const bool shown = ads.ShowInterstitial();
    if (shown) ads.SetInterstitialThroughCount(GameConst::AD_INTERSTITIAL_INTERVAL);
    return shown;
}
void MenuLink::RequestInterstitial(int throughCount) {
    AdMobManager& ads = AdMobManager::Instance();
    if (!ads.IsLoadedInterstitial()) ads.LoadInterstitial(throughCount);
}
