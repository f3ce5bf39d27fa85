// SPDX-License-Identifier: MIT
// A part's book, ten pieces a page: every piece the shops can make, named
// once it was ever made ("???" before); a made piece's board opens under it.
#include "equipment/EquipmentCraftUtil.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/EquipmentSaveData.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"

namespace {

// A book row stands for the piece as it is made: level 1, no option.
void InitPieceRow(PopupGeneralButton& row, const PlayerRecords& records, bool eng, int no, EquipPartId::ID part,
                  int dataValue) {
    row.SetEquipPartId(part);
    row.SetIndex(no);
    EquipmentStatusData& piece = row.EquipmentStatus();
    piece.InitEquipmentStatusData(part, dataValue);
    std::string left = listrows::D2(no) + " ";
    if (records.IsCreated(part, piece.GetEquipmentId())) {
        left += piece.GetParam().GetName(eng);
        row.SetIconImage(piece.GetParam(), false, false);
    } else {
        left += listrows::UnknownName(eng);
        // An uncreated piece's row holds the weapon of data value 0.
        piece.InitEquipmentStatusData(EquipPartId::WEAPON, 0);
        row.SetIconImage();
    }
    row.InitRow(PopupGeneralButton::COLLECTION_EQUIPMENT, left, "");
}

void ShowPage(PopupGeneralButtonList& list, int pageIndex) {
    list.SetCurrentPageIndex(pageIndex);
    const bool eng = list.Records().IsEnglish();
    const EquipPartId::ID part = list.TMP_EQUIP_PART;
    const std::vector<const EquipmentParamData*> rows = EquipmentCraftUtil::GetProducibleRows(part);
    const int first = listrows::PageFirst(pageIndex);
    int k = 0;
    for (int i = first; i < static_cast<int>(rows.size()) && k < PopupGeneralButtonList::COLLECTION_ITEM_NUM_IN_PAGE; ++i, ++k) {
        const int dataValue = EquipmentSaveData::CreateDataValue(rows[static_cast<size_t>(i)]->GetEquipmentId(), 1, 0);
        InitPieceRow(*list.GetOrCreateBtn(k), list.Records(), eng, first + k + 1, part, dataValue);
    }
    list.HideRowsFrom(k);
    list.BACK_BTN->InitButton(false);
    list.OpenCollectionDetailBoard(nullptr, false);
}

void Build(PopupGeneralButtonList& list) { ShowPage(list, 0); }

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    if (row.GetEquipmentStatus().GetEquipmentId() <= 0) AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
    else list.OpenCollectionDetailBoard(&row, true);
}

// The producible rows are the catalog less its unproducible head.
int CountRows(EquipPartId::ID part) { return static_cast<int>(EquipmentCraftUtil::GetProducibleRows(part).size()); }

} // namespace

extern const PopupListKind EquipmentBookList{
    .build = Build, .press = Press, .back = listrows::BackFromBook, .showPage = ShowPage, .countBookRows = CountRows};
