#include "menus/PopupManager.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/BasePopup.h"
#include "menus/PopupHeader.h"
#include "menus/PopupResultDetail.h"
#include "menus/QuestResultBoard.h"
#include "ui/AudioManager.h"

// A first form: bodies open and close at once; the animation, the header
// boards and the list kinds come with the popup framework.

void PopupManager::RemapReferences(const engine::CloneMap& map) {
    IMG_BACK = map.Map(IMG_BACK);
    ALL_GROUP = map.Map(ALL_GROUP);
    POPUP_HEADER = map.Map(POPUP_HEADER);
    POPUP_OPTION = map.Map(POPUP_OPTION);
    POPUP_RESULT_DETAIL = map.Map(POPUP_RESULT_DETAIL);
    POPUP_GENERAL_BTN_LIST = map.Map(POPUP_GENERAL_BTN_LIST);
    POPUP_RANKING_LIST = map.Map(POPUP_RANKING_LIST);
}

void PopupManager::Start() { SetPopupEnable(false); }
void PopupManager::Update(float) {}

void PopupManager::OpenPopup(BasePopup* popup) {
    if (!mCurrentPopup) OpenPopupNow(popup);
    else {
        mNextPopup = popup;
        mCloseCount = CLOSE_TIME;
    }
}

void PopupManager::OpenPopupNow(BasePopup* popup) {
    if (!popup) return;
    popup->InitProcess();
    popup->GetObject()->SetActive(true);
    mCurrentPopup = popup;
    mOpenCount = OPEN_TIME;
    SetPopupEnable(true);
}

void PopupManager::ClosePopup() {
    mNextPopup = nullptr;
    if (mCurrentPopup) {
        mCurrentPopup->FinishProcess();
        mCurrentPopup->GetObject()->SetActive(false);
    }
    mCurrentPopup = nullptr;
    SetPopupEnable(false);
}

void PopupManager::SetPopupEnable(bool flg) {
    if (IMG_BACK) IMG_BACK->GetObject()->SetActive(flg);
    if (ALL_GROUP) ALL_GROUP->SetActive(flg);
}

void PopupManager::BtnBack() {
    if (!mCurrentPopup) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    mCurrentPopup->BtnBack();
}

namespace {
// Shows the header's result board only for a quest result.
void ShowResultBoard(PopupHeader* header, bool show) {
    if (header && header->QUEST_RESULT_BOARD) header->QUEST_RESULT_BOARD->GetObject()->SetActive(show);
}
} // namespace

void PopupManager::OpenPopupData() {
    ShowResultBoard(POPUP_HEADER, false);
    if (POPUP_HEADER) POPUP_HEADER->OpenBoard(PopupHeader::ZERO);
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::INFORMATION;
    OpenPopup(POPUP_RESULT_DETAIL);
}
void PopupManager::OpenPopupCredit() {
    ShowResultBoard(POPUP_HEADER, false);
    if (POPUP_HEADER) POPUP_HEADER->OpenCreditHeaderBoard();
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::CREDIT;
    OpenPopup(POPUP_RESULT_DETAIL);
}
void PopupManager::OpenPopupOption() {}
void PopupManager::OpenPopupRankingList(bool) {}
void PopupManager::OpenPopupResult() {
    if (POPUP_HEADER) POPUP_HEADER->OpenQuestResultBoard();
    ShowResultBoard(POPUP_HEADER, true);
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::QUEST_RESULT;
    OpenPopup(POPUP_RESULT_DETAIL);
}
void PopupManager::OpenPopupSelectQuestRank() {}
void PopupManager::OpenPopupSelectQuestStage(int) {}
void PopupManager::OpenPopupSelectEquipSet() {}
void PopupManager::OpenPopupSelectEquipment(EquipPartId::ID) {}
void PopupManager::OpenPopupSelectCreate(EquipPartId::ID, bool) {}
void PopupManager::OpenPopupSelectUpgrade(EquipPartId::ID, int) {}
void PopupManager::OpenPopupSelectShop() {}
void PopupManager::OpenPopupSelectCollection() {}
void PopupManager::OpenPopupSelectCollectionDetail(CollectionTypeId::ID, bool) {}
