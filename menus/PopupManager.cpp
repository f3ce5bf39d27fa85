// SPDX-License-Identifier: MIT
#include "menus/PopupManager.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/HeroStatusData.h"
#include "menus/BasePopup.h"
#include "menus/CollectionDetailHeaderBoard.h"
#include "menus/HeroDoll.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupHeader.h"
#include "menus/PopupResultDetail.h"
#include "save/PlayerRecords.h"
#include "save/ShareData.h"
#include "save/SystemSaveData.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

// Runs one popup at a time: the openers prepare the header and the body's request fields, and
// OpenPopup then opens the body at once or queues it behind the one on screen. Update drives the
// change with two countdowns, narrowing the group to nothing, finishing the old body, then
// starting the queued one and widening again. mCurrentPopup stays set until the closing ends, and
// mNextPopup holds a single waiting body, so the latest request wins. InitProcess may run frames
// after an opener has returned, so the request fields have to hold until then.
const HeroStatusData* PopupManager::CurrentStatus() const { return CONTEXT->Records().Session().mHeroStatusData.get(); }

void PopupManager::BindScreen(const ScreenBinder& b) { b.BindReferences(*this); }

void PopupManager::Start() { SetPopupEnable(false); }

void PopupManager::Update(float deltaTime) {
    if (mCloseCount > 0.0f) {
        // Closing goes first: a close asked for while opening takes over.
        mCloseCount -= deltaTime;
        if (mCloseCount <= 0.0f) {
            mCloseCount = 0.0f;
            // An opening cut short leaves time on its counter; clearing it keeps the widening from
            // running on after the group is off.
            mOpenCount = 0.0f;
            if (mCurrentPopup) {
                // The general list can be both the closing and the next popup, so it must be
                // finished and switched off before InitProcess runs on the same object.
                mCurrentPopup->FinishProcess();
                mCurrentPopup->GetObject()->SetActive(false);
            }
            mCurrentPopup = nullptr;
            if (mNextPopup) {
                BasePopup* next = mNextPopup;
                mNextPopup = nullptr;
                OpenPopupNow(next);
            } else {
                SetPopupEnable(false);
            }
        }
        // With half of CLOSE_TIME left the width is 0.5. If a queued popup was opened just above,
        // the count is 0 and this repeats the zero width set by OpenPopupNow; its widening starts
        // at the next Update.
        SetGroupScaleX(mCloseCount / CLOSE_TIME);
        return;
    }
    if (mOpenCount > 0.0f) {
        // The clamp makes a long frame end at exactly full width: a quarter of OPEN_TIME left
        // gives 0.75, none left gives 1.
        mOpenCount = std::max(0.0f, mOpenCount - deltaTime);
        SetGroupScaleX(1.0f - mOpenCount / OPEN_TIME);
    }
}

void PopupManager::SetGroupScaleX(float scaleX) {
    const engine::Vec3& s = ALL_GROUP->GetLocalScale();
    ALL_GROUP->SetLocalScale(scaleX, s.y, s.z);
}

// With nothing shown, InitProcess runs inside this call. Otherwise the request waits for the
// close, and a further request during that close replaces it and restarts the countdown.
void PopupManager::OpenPopup(BasePopup* popup) {
    if (!popup) return;
    if (!mCurrentPopup) {
        OpenPopupNow(popup);
    } else {
        mNextPopup = popup;
        mCloseCount = CLOSE_TIME;
    }
}

void PopupManager::OpenPopupNow(BasePopup* popup) {
    popup->InitProcess();
    popup->GetObject()->SetActive(true);
    mCurrentPopup = popup;
    mOpenCount = OPEN_TIME;
    // Zero width is set before the group is enabled, so the first opening does not start at the
    // width the scene was built with.
    SetGroupScaleX(0.0f);
    SetPopupEnable(true);
}

void PopupManager::ClosePopup() {
    // A waiting popup is dropped too, so a close asked for after an open ends with the group
    // hidden.
    mNextPopup = nullptr;
    // Nothing shown: nothing to close.
    if (!mCurrentPopup) return;
    mCloseCount = CLOSE_TIME;
}

void PopupManager::SetPopupEnable(bool flg) {
    IMG_BACK->GetObject()->SetActive(flg);
    ALL_GROUP->SetActive(flg);
    // Enabling must leave the bodies alone, because OpenPopupNow has just activated the one to
    // show.
    if (flg) return;
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (BasePopup* body : {POPUP_OPTION, static_cast<BasePopup*>(POPUP_RESULT_DETAIL),
                            static_cast<BasePopup*>(POPUP_GENERAL_BTN_LIST), POPUP_RANKING_LIST})
        body->GetObject()->SetActive(false);
}

void PopupManager::BtnBack() {
    if (!mCurrentPopup) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    mCurrentPopup->BtnBack();
}

void PopupManager::OpenPopupList(int listType) {
    // Must be written before OpenPopup, which may initialise the list at once.
    POPUP_GENERAL_BTN_LIST->TMP_TYPE = static_cast<PopupGeneralButtonList::LIST_TYPE>(listType);
    OpenPopup(POPUP_GENERAL_BTN_LIST);
}

void PopupManager::OpenPopupData() {
    // The header switches right away, even when the body still has to wait for the old popup to
    // close.
    POPUP_HEADER->OpenHeroEquipInfo(CurrentStatus(), nullptr);
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::INFORMATION;
    OpenPopup(POPUP_RESULT_DETAIL);
}

void PopupManager::OpenPopupCredit() {
    POPUP_HEADER->OpenCreditHeaderBoard();
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::CREDIT;
    OpenPopup(POPUP_RESULT_DETAIL);
}

void PopupManager::OpenPopupOption() {
    POPUP_HEADER->OpenOptionBoard();
    OpenPopup(POPUP_OPTION);
}

void PopupManager::OpenPopupRankingList(bool useCache) {
    POPUP_HEADER->OpenRankingHeaderBoard(useCache);
    OpenPopup(POPUP_RANKING_LIST);
}

void PopupManager::OpenPopupResult() {
    POPUP_HEADER->OpenQuestResultBoard();
    POPUP_RESULT_DETAIL->TMP_TYPE = PopupResultDetail::QUEST_RESULT;
    OpenPopup(POPUP_RESULT_DETAIL);
}

void PopupManager::OpenPopupSelectQuestRank() {
    const bool eng = CONTEXT->Eng();
    POPUP_HEADER->OpenKingsSerifBoard(eng ? "Do you have a minute? Challenge the quest?"
                                          : CONTEXT->Records().System().mPlayerName + "よ、今日も抜群に暇そうじゃのう。よきよき。");
    OpenPopupList(PopupGeneralButtonList::SELECT_QUEST_RANK);
}

void PopupManager::OpenPopupSelectQuestStage(int rank) {
    // No header board is chosen here, so the one already up stays through this call.
    POPUP_GENERAL_BTN_LIST->TMP_RANK = rank;
    OpenPopupList(PopupGeneralButtonList::SELECT_QUEST_STAGE);
}

void PopupManager::OpenPopupSelectEquipSet() {
    POPUP_HEADER->OpenHeroEquipInfo(CurrentStatus(), nullptr);
    OpenPopupList(PopupGeneralButtonList::SELECT_EQUIP_SET);
}

void PopupManager::OpenPopupSelectEquipment(EquipPartId::ID partId) {
    POPUP_HEADER->OpenHeroEquipInfo(CurrentStatus(), nullptr);
    POPUP_GENERAL_BTN_LIST->TMP_EQUIP_PART = partId;
    OpenPopupList(PopupGeneralButtonList::SELECT_EQUIPMENT);
}

void PopupManager::OpenPopupSelectCreate(EquipPartId::ID partId, bool backToShop) {
    POPUP_HEADER->OpenHeroEquipInfo(CurrentStatus(), nullptr);
    POPUP_GENERAL_BTN_LIST->TMP_EQUIP_PART = partId;
    // Written in both cases because the list object is reused: a SELECT_SHOP from an earlier visit
    // would otherwise remain.
    POPUP_GENERAL_BTN_LIST->TMP_BACK = backToShop ? PopupGeneralButtonList::SELECT_SHOP : PopupGeneralButtonList::ZERO;
    OpenPopupList(PopupGeneralButtonList::SELECT_CREATE);
}

void PopupManager::OpenPopupSelectUpgrade(EquipPartId::ID partId, int equipmentIndex) {
    POPUP_HEADER->OpenHeroEquipInfo(CurrentStatus(), nullptr);
    POPUP_GENERAL_BTN_LIST->TMP_EQUIP_PART = partId;
    POPUP_GENERAL_BTN_LIST->TMP_EQUIPMENT_INDEX = equipmentIndex;
    OpenPopupList(PopupGeneralButtonList::SELECT_UPGRADE);
}

void PopupManager::OpenPopupSelectShop() {
    POPUP_HEADER->OpenShopInteriorBoard();
    OpenPopupList(PopupGeneralButtonList::SELECT_SHOP);
}

void PopupManager::OpenPopupSelectCollection() {
    POPUP_HEADER->OpenCollectionIndexHeaderBoard();
    OpenPopupList(PopupGeneralButtonList::SELECT_COLLECTION);
}

void PopupManager::OpenPopupSelectCollectionDetail(CollectionTypeId::ID typeId, bool backToShop) {
    PopupGeneralButtonList* list = POPUP_GENERAL_BTN_LIST;
    list->TMP_BACK = backToShop ? PopupGeneralButtonList::SELECT_SHOP : PopupGeneralButtonList::ZERO;
    // The six equipment types share this kind and differ by part, so HELMET gives
    // COLLECTION_EQUIPMENT with part HELMET. MONSTER and EXTENSION replace the kind and leave the
    // part as it was.
    PopupGeneralButtonList::LIST_TYPE kind = PopupGeneralButtonList::COLLECTION_EQUIPMENT;
    switch (typeId) {
    case CollectionTypeId::WEAPON: list->TMP_EQUIP_PART = EquipPartId::WEAPON; break;
    case CollectionTypeId::SHIELD: list->TMP_EQUIP_PART = EquipPartId::SHIELD; break;
    case CollectionTypeId::HELMET: list->TMP_EQUIP_PART = EquipPartId::HELMET; break;
    case CollectionTypeId::ARMOR: list->TMP_EQUIP_PART = EquipPartId::ARMOR; break;
    case CollectionTypeId::BOOTS: list->TMP_EQUIP_PART = EquipPartId::BOOTS; break;
    case CollectionTypeId::RING: list->TMP_EQUIP_PART = EquipPartId::RING; break;
    case CollectionTypeId::MONSTER: kind = PopupGeneralButtonList::COLLECTION_MONSTER; break;
    case CollectionTypeId::EXTENSION: kind = PopupGeneralButtonList::COLLECTION_EXTENSION; break;
    default: break;
    }
    OpenPopupList(kind);
    // Comes after OpenPopupList, unlike in the other openers, because the opening book's page
    // count is worked out from TMP_TYPE, which that call sets; earlier, it would be counted for
    // the previous kind.
    POPUP_HEADER->OpenCollectionDetailHeaderBoard(typeId);
}

void PopupManager::ShowKingsSerif(const std::string& serif) { POPUP_HEADER->OpenKingsSerifBoard(serif); }

void PopupManager::ShowHeroEquipInfo(const HeroStatusData* nowSt, const HeroStatusData* nextSt) {
    POPUP_HEADER->OpenHeroEquipInfo(nowSt, nextSt);
}

void PopupManager::DressCollectionDoll(const HeroStatusData* status) {
    // Changes neither the header board nor the popup, so the doll is seen only while its own board
    // is up.
    POPUP_HEADER->COLLECTION_DETAIL_HEADER_BOARD->HERO_DOLL->InitHeroDoll(status);
}
