// SPDX-License-Identifier: MIT
// The pieces a part's shop makes: a piece's board (with its price and the
// comparison in the header) opens under it.
#include "equipment/EquipmentCraftUtil.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/PopupListKind.h"
#include "save/PlayerRecords.h"

namespace {

void InitOfferRow(PopupGeneralButton& row, const PlayerRecords& records, bool eng, EquipPartId::ID part, int dataValue) {
    row.SetEquipPartId(part);
    EquipmentStatusData& piece = row.EquipmentStatus();
    piece.InitEquipmentStatusData(part, dataValue);
    row.InitRow(PopupGeneralButton::CREATE_SELECT, piece.GetParam().GetName(eng), "");
    // New: never made yet.
    row.SetIconImage(piece.GetParam(), !records.IsCreated(part, piece.GetEquipmentId()), false);
}

void Build(PopupGeneralButtonList& list) {
    const bool eng = list.Records().IsEnglish();
    const EquipPartId::ID part = list.TMP_EQUIP_PART;
    int index = 0;
    for (const EquipmentCraftUtil::Offer& offer : EquipmentCraftUtil::CreateCreateList(part, eng))
        InitOfferRow(*list.GetOrCreateBtn(index++), list.Records(), eng, part, offer.mDataValue);
    list.StartComparison();
    list.BACK_BTN->InitButton(false);
    list.OpenCreateDetailBoard(nullptr, false);
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) { list.OpenCreateDetailBoard(&row, true); }

// Back to the shop, or to the part's pieces when opened from them.
void Back(PopupGeneralButtonList& list) {
    if (list.TMP_BACK == PopupGeneralButtonList::SELECT_SHOP) list.Routes().OpenPopupSelectShop();
    else list.Routes().OpenPopupSelectEquipment(list.TMP_EQUIP_PART);
}

} // namespace

extern const PopupListKind CreateList{.build = Build, .press = Press, .back = Back};
