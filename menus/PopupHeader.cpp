#include "menus/PopupHeader.h"

#include "menus/QuestResultBoard.h"

// A first form that records the board shown; the boards come with the popup
// framework.

void PopupHeader::RemapReferences(const engine::CloneMap& map) {
    POPUP_MANAGER = map.Map(POPUP_MANAGER);
    BTN_BACK = map.Map(BTN_BACK);
    KINGS_SERIF_BOARD = map.Map(KINGS_SERIF_BOARD);
    QUEST_RESULT_BOARD = map.Map(QUEST_RESULT_BOARD);
}

void PopupHeader::OpenBoard(BOARD_TYPE bType) { mBoardType = bType; }
void PopupHeader::OpenKingsSerifBoard(const std::string&) { OpenBoard(KINGS_SERIF); }
void PopupHeader::OpenShopInteriorBoard() { OpenBoard(SHOP_INTERIOR); }
void PopupHeader::OpenHeroEquipInfo(const HeroStatusData*, const HeroStatusData*) { OpenBoard(HERO_EQUIP_INFO); }
void PopupHeader::OpenQuestResultBoard() {
    if (QUEST_RESULT_BOARD) QUEST_RESULT_BOARD->InitQuestResultBoard();
    OpenBoard(QUEST_RESULT);
}
void PopupHeader::OpenOptionBoard() { OpenBoard(OPTION); }
void PopupHeader::OpenRankingHeaderBoard(bool) { OpenBoard(RANKING); }
void PopupHeader::OpenCreditHeaderBoard() { OpenBoard(CREDIT); }
void PopupHeader::OpenCollectionIndexHeaderBoard() { OpenBoard(COLLECTION_INDEX); }
void PopupHeader::OpenCollectionDetailHeaderBoard(CollectionTypeId::ID) { OpenBoard(COLLECTION_DETAIL); }
