// SPDX-License-Identifier: MIT
// The index of the books: one row a book with how much of it is filled.
#include "bestiary/MonsterParamMaster.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/ExtensionParamMaster.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/ExtensionSaveData.h"
#include "save/PlayerRecords.h"
#include "save/RecordSaveData.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"

namespace {

// A book's name and its completion: pieces ever made, monsters killed, extension levels bought.
void InitBookRow(PopupGeneralButton& row, const PlayerRecords& records, CollectionTypeId::ID typeId) {
    const RecordSaveData& record = records.Record();
    // Both counts start at 0, so a type that none of the branches below handles still gets a row,
    // with 0 of 0 as its ratio.
    int got = 0;
    int all = 0;
    // The offset from WEAPON indexes the parts' order array, so WEAPON reads entry 0 and the next
    // type entry 1. The types WEAPON to RING must stay contiguous and in the array's order, or a
    // book would show another part's counts.
    if (typeId >= CollectionTypeId::WEAPON && typeId <= CollectionTypeId::RING) {
        // The books of the six parts come in the parts' order.
        const EquipPartId::ID part = EquipPartId::EQUIP_PART_ORDER_ARRAY[static_cast<size_t>(typeId - CollectionTypeId::WEAPON)];
        got = record.CountCreatedEquipment(part);
        // The total comes from the same producible rows that the part's book pages through, so the
        // ratio here and the length of that book agree.
        all = static_cast<int>(EquipmentCraftUtil::GetProducibleRows(part).size());
    } else if (typeId == CollectionTypeId::MONSTER) {
        got = record.CountCollectMonsterNum();
        all = MonsterParamMaster::GetVisibleMonsterNum();
    } else if (typeId == CollectionTypeId::EXTENSION) {
        got = records.Extensions().CalcTotalLevel();
        all = ExtensionParamMaster::CalcTotalLevel();
    }
    row.InitRow(PopupGeneralButton::COLLECTION_SELECT, CollectionTypeId::GetName(typeId, records.IsEnglish()),
                MyStringUtil::CreateIntRatioStr(got, all));
    // Press reads this type back from the row to know which book to open.
    row.SetCollectionTypeId(typeId);
    row.SetIconImage();
}

void Build(PopupGeneralButtonList& list) {
    int index = 0;
    // The loop steps through the raw enum values, both ends included, so a type placed between
    // WEAPON and EXTENSION gets a row by itself but needs its own branch in InitBookRow to be
    // counted.
    for (int type = CollectionTypeId::WEAPON; type <= CollectionTypeId::EXTENSION; ++type)
        InitBookRow(*list.GetOrCreateBtn(index++), list.Records(), static_cast<CollectionTypeId::ID>(type));
    list.BACK_BTN->InitButton(true);
    // This list opens no board, so it lays out its rows itself.
    list.LayoutRows();
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    // The shop list makes the same call with true for the extension book. Here the book is opened
    // from the index.
    list.Routes().OpenPopupSelectCollectionDetail(row.GetCollectionTypeId(), false);
}

} // namespace

extern const PopupListKind CollectionIndexList{.build = Build, .press = Press, .back = listrows::ClosePopup};
