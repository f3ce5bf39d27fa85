// SPDX-License-Identifier: MIT
// The monsters' book, ten a page: a monster named once killed ("???"
// before), its icon in colour once killed often enough to show its status;
// a killed monster's board opens under it.
#include "bestiary/MonsterParamMaster.h"
#include "menus/CollectionDetailBoard.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/PlayerRecords.h"
#include "save/RecordSaveData.h"
#include "ui/AudioManager.h"

namespace {

void InitMonsterRow(PopupGeneralButton& row, const PlayerRecords& records, int no, MonsterId::ID id) {
    const bool eng = records.IsEnglish();
    // This is the number in the book, counted from 1 over the visible monsters, and not the
    // monster's id.
    row.SetIndex(no);
    const int kills = records.Record().GetKillNum(id);
    std::string left = listrows::D2(no) + " ";
    if (kills > 0) {
        const MonsterParamData& param = MonsterParamMaster::GetParam(id);
        // The parameter pointer also marks the monster as revealed: Press opens a board only when
        // it is set.
        row.SetMonsterParam(&param);
        left += param.GetName(eng);
        // One kill reveals the name, but the flag for the coloured icon needs
        // UNLOCK_STATUS_KILL_NUM kills, the board's own threshold.
        row.SetIconImage(param, kills >= CollectionDetailBoard::UNLOCK_STATUS_KILL_NUM);
    } else {
        // The button may still carry a monster from another page. Without this reset, a press on
        // an unknown row would open that monster's board.
        row.SetMonsterParam(nullptr);
        left += listrows::UnknownName(eng);
        row.SetIconImage();
    }
    row.InitRow(PopupGeneralButton::COLLECTION_MONSTER, left, "");
}

void ShowPage(PopupGeneralButtonList& list, int pageIndex) {
    list.SetCurrentPageIndex(pageIndex);
    const int first = listrows::PageFirst(pageIndex);
    int i = 0;
    int k = 0;
    for (const auto& entry : MonsterParamMaster::GetParamMap()) {
        // Entries are counted in map order, hidden ones first, so the hidden monsters have to
        // stand at the head of the map for this skip to leave out the right ones.
        if (i++ < MonsterParamMaster::GetHiddenMonsterNum() + first) continue;
        if (k >= PopupGeneralButtonList::COLLECTION_ITEM_NUM_IN_PAGE) break;
        // The number continues across pages: the third row of page index 1 gets 10 + 2 + 1 = 13.
        // The row is k in the page, so k is raised only after both uses.
        InitMonsterRow(*list.GetOrCreateBtn(k), list.Records(), first + k + 1, entry.second.GetMonsterId());
        ++k;
    }
    // A short last page fills fewer than ten rows, and the buttons left over from a fuller page
    // are hidden here.
    list.HideRowsFrom(k);
    list.BACK_BTN->InitButton(false);
    list.OpenCollectionDetailBoard(nullptr, false);
}

void Build(PopupGeneralButtonList& list) { ShowPage(list, 0); }

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    // An unknown monster answers with the refusal sound and leaves the board as it is.
    if (!row.GetMonsterParam()) AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
    else list.OpenCollectionDetailBoard(&row, true);
}

// The count ignores the part and leaves out the same hidden monsters as ShowPage, so that the
// number of pages matches the rows it can fill.
int CountRows(EquipPartId::ID) {
    return MonsterParamMaster::GetParamMap().Count() - MonsterParamMaster::GetHiddenMonsterNum();
}

} // namespace

extern const PopupListKind MonsterBookList{
    .build = Build, .press = Press, .back = listrows::BackFromBook, .showPage = ShowPage, .countBookRows = CountRows};
