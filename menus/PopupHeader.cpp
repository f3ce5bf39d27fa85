// SPDX-License-Identifier: MIT
#include "menus/PopupHeader.h"

#include "engine/SceneObject.h"
#include "menus/HeroEquipInfoBoard.h"
#include "menus/KingsSerifBoard.h"
#include "menus/CreditHeaderBoard.h"
#include "menus/CollectionDetailHeaderBoard.h"
#include "menus/CollectionIndexHeaderBoard.h"
#include "menus/OptionHeaderBoard.h"
#include "menus/PopupRoutes.h"
#include "menus/QuestResultBoard.h"
#include "menus/ShopInteriorBoard.h"
#include "menus/RankingHeaderBoard.h"
#include "ui/ScreenBinder.h"

// Switches the strip over the popups between its boards. Each opener has its board filled first,
// then OpenBoard makes that board's object the active one and records its type. The openers touch
// no popup body, and a back press goes to the popup manager, which passes it to the popup shown.
// The references must be bound before the first opener runs, since every switch goes through all
// the board pointers.
void PopupHeader::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("BtnBack", this, &PopupHeader::BtnBack);
}

engine::SceneObject* PopupHeader::GetBoardObject(BOARD_TYPE bType) const {
    switch (bType) {
    case KINGS_SERIF: return KINGS_SERIF_BOARD->GetObject();
    case SHOP_INTERIOR: return SHOP_INTERIOR_BOARD->GetObject();
    case HERO_EQUIP_INFO: return HERO_EQUIP_INFO_BOARD->GetObject();
    case QUEST_RESULT: return QUEST_RESULT_BOARD->GetObject();
    case OPTION: return OPTION_HEADER_BOARD->GetObject();
    case RANKING: return RANKING_HEADER_BOARD->GetObject();
    case CREDIT: return CREDIT_HEADER_BOARD->GetObject();
    case COLLECTION_INDEX: return COLLECTION_INDEX_HEADER_BOARD->GetObject();
    case COLLECTION_DETAIL: return COLLECTION_DETAIL_HEADER_BOARD->GetObject();
    default: return nullptr;
    }
}

void PopupHeader::OpenBoard(BOARD_TYPE bType) {
    mBoardType = bType;
    // The loop runs over the enum's values 1 to 9, so the types must stay consecutive with
    // COLLECTION_DETAIL last, and each needs its case in GetBoardObject, whose default null would
    // be dereferenced here. With RANKING (6), board 6 goes on and the other eight go off.
    for (int t = KINGS_SERIF; t <= COLLECTION_DETAIL; ++t)
        GetBoardObject(static_cast<BOARD_TYPE>(t))->SetActive(t == bType);
    // Set at every switch, so the button comes back when another board replaces the quest result.
    BTN_BACK->SetActive(bType != QUEST_RESULT);
}

void PopupHeader::BtnBack() { POPUP_MANAGER->BtnBack(); }

void PopupHeader::OpenKingsSerifBoard(const std::string& serif) {
    KINGS_SERIF_BOARD->InitKingsSerifBoard(serif);
    OpenBoard(KINGS_SERIF);
}
void PopupHeader::OpenShopInteriorBoard() {
    SHOP_INTERIOR_BOARD->InitShopInteriorBoard();
    OpenBoard(SHOP_INTERIOR);
}
void PopupHeader::OpenHeroEquipInfo(const HeroStatusData* nowSt, const HeroStatusData* nextSt) {
    // The popup manager's own openers pass a null nextSt, as they have no candidate status to
    // compare.
    HERO_EQUIP_INFO_BOARD->InitHeroEquipInfoBoard(nowSt, nextSt);
    OpenBoard(HERO_EQUIP_INFO);
}
void PopupHeader::OpenQuestResultBoard() {
    QUEST_RESULT_BOARD->InitQuestResultBoard();
    OpenBoard(QUEST_RESULT);
}
void PopupHeader::OpenOptionBoard() {
    OPTION_HEADER_BOARD->InitOptionHeaderBoard();
    OpenBoard(OPTION);
}
void PopupHeader::OpenRankingHeaderBoard(bool useCache) {
    RANKING_HEADER_BOARD->InitRankingHeaderBoard(useCache);
    OpenBoard(RANKING);
}
void PopupHeader::OpenCreditHeaderBoard() {
    CREDIT_HEADER_BOARD->InitCreditHeaderBoard();
    OpenBoard(CREDIT);
}
void PopupHeader::OpenCollectionIndexHeaderBoard() {
    COLLECTION_INDEX_HEADER_BOARD->InitCollectionIndexHeaderBoard();
    OpenBoard(COLLECTION_INDEX);
}
void PopupHeader::OpenCollectionDetailHeaderBoard(CollectionTypeId::ID typeId) {
    COLLECTION_DETAIL_HEADER_BOARD->InitCollectionDetailHeaderBoard(typeId);
    OpenBoard(COLLECTION_DETAIL);
}
