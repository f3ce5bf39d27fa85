// SPDX-License-Identifier: MIT
// The equipment sets: choosing a row makes its set current and opens its
// board of six pieces under it.
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/PlayerRecords.h"
#include "save/PlayerSaveData.h"
#include "save/ShareData.h"

namespace {

void InitSetRow(PopupGeneralButton& row, const PlayerRecords& records, int setIdx) {
    const bool eng = records.IsEnglish();
    row.InitRow(PopupGeneralButton::EQUIP_SET_SELECT, (eng ? "Set." : "装備セット No.") + std::to_string(setIdx + 1), "");
    row.SetIndex(setIdx);
    // The first set wears the collaboration's helmet when there is one.
    const CollaboId::ID collabo = records.Session().mCollaboId;
    if (setIdx == 0 && collabo != CollaboId::ZERO) row.SetCollaboIconImage(collabo);
    else row.SetIconImage();
}

void Build(PopupGeneralButtonList& list) {
    const PlayerRecords& records = list.Records();
    const PlayerSaveData& player = records.Player();
    PopupGeneralButton* current = nullptr;
    for (int set = 0; set < player.mMaxEquipSetNum; ++set) {
        PopupGeneralButton* row = list.GetOrCreateBtn(set);
        InitSetRow(*row, records, set);
        if (set == player.mEquipSetIndex) current = row;
    }
    list.BACK_BTN->InitButton(true);
    list.OpenEquipSetDetailBoard(current, false);
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) { list.OpenEquipSetDetailBoard(&row, true); }

} // namespace

extern const PopupListKind EquipSetList{
    .build = Build, .press = Press, .back = listrows::ClosePopup, .dressHeroOnClose = true};
