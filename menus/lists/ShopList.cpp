// SPDX-License-Identifier: MIT
// The shop: one row a part, opening the pieces that part's shop makes, and
// one for the extensions, opening their book.
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"

namespace {

// A part's shop, or the extension shop for ZERO.
void InitShopRow(PopupGeneralButton& row, bool eng, EquipPartId::ID part) {
    row.InitRow(PopupGeneralButton::SHOP_SELECT,
                part == EquipPartId::ZERO ? (eng ? "Extension" : "拡張機能") : EquipPartId::GetName(part, eng), "");
    row.SetEquipPartId(part);
    row.SetIndex(part);
    row.SetIconImage(part);
}

void Build(PopupGeneralButtonList& list) {
    const bool eng = list.Records().IsEnglish();
    int index = 0;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) InitShopRow(*list.GetOrCreateBtn(index++), eng, part);
    InitShopRow(*list.GetOrCreateBtn(index++), eng, EquipPartId::ZERO);
    list.StartComparison();
    list.BACK_BTN->InitButton(true);
    list.LayoutRows();
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    if (row.GetEquipPartId() == EquipPartId::ZERO) list.Routes().OpenPopupSelectCollectionDetail(CollectionTypeId::EXTENSION, true);
    else list.Routes().OpenPopupSelectCreate(row.GetEquipPartId(), true);
}

} // namespace

extern const PopupListKind ShopList{.build = Build, .press = Press, .back = listrows::ClosePopup, .dressHeroOnClose = true};
