// SPDX-License-Identifier: MIT
// A part's pieces: a row to make a new one while the box has room, then the
// pieces owned; a piece's board opens under it.
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"

namespace {

void InitCreateRow(PopupGeneralButton& row, bool eng, EquipPartId::ID part) {
    row.InitRow(PopupGeneralButton::EQUIPMENT_CREATE, eng ? "Create" : "新規生産", "");
    // The press on this row passes the part on to the create list, so it has to be set although
    // the row holds no piece.
    row.SetEquipPartId(part);
    row.SetIconImage();
}

void InitPieceRow(PopupGeneralButton& row, bool eng, EquipPartId::ID part, int dataValue, int index) {
    row.SetEquipPartId(part);
    // The index is the piece's place in the box, not its place in the list: while the create row
    // is shown, the piece at box index 0 sits on button 1.
    row.SetIndex(index);
    // This is the row's own piece, filled in place. The name, level and icon below are read from
    // it, so it must be initialised first.
    EquipmentStatusData& piece = row.EquipmentStatus();
    piece.InitEquipmentStatusData(part, dataValue);
    std::string left = listrows::D2(index + 1) + " " + piece.GetParam().GetName(eng);
    // A level is shown only from equipment id 2 up and not on rings. A piece with a lower id, and
    // any ring, shows just its number and name.
    if (piece.GetEquipmentId() >= 2 && part != EquipPartId::RING) left += " Lv" + std::to_string(piece.GetLevel());
    row.InitRow(PopupGeneralButton::EQUIPMENT_SELECT, left, "");
    row.SetIconImage(piece.GetParam(), false, false);
}

void Build(PopupGeneralButtonList& list) {
    const PlayerRecords& records = list.Records();
    const EquipPartId::ID part = list.TMP_EQUIP_PART;
    const bool eng = records.IsEnglish();
    int index = 0;
    const int count = records.BoxCount(part);
    // With a full box the create row is left out and the pieces start on the first button. The
    // shared index keeps the buttons without a gap in both cases.
    if (count < records.BoxCapacity(part)) InitCreateRow(*list.GetOrCreateBtn(index++), eng, part);
    for (int i = 0; i < count; ++i)
        InitPieceRow(*list.GetOrCreateBtn(index++), eng, part, records.BoxValue(part, i), i);
    list.StartComparison();
    list.BACK_BTN->InitButton(false);
    // A null row opens the list with no piece chosen.
    list.OpenEquipmentDetailBoard(nullptr, false);
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    // The create row shares this handler with the pieces but was given no piece, so it has to
    // leave before the board is opened on it.
    if (row.GetPgbType() == PopupGeneralButton::EQUIPMENT_CREATE) {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
        // The shop list passes true here. The create list's back button returns to this part's
        // pieces unless its TMP_BACK says it came from the shop.
        list.Routes().OpenPopupSelectCreate(row.GetEquipPartId(), false);
        return;
    }
    list.OpenEquipmentDetailBoard(&row, true);
}

void Back(PopupGeneralButtonList& list) { list.Routes().OpenPopupSelectEquipSet(); }

} // namespace

extern const PopupListKind EquipmentList{.build = Build, .press = Press, .back = Back};
