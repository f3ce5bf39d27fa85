// SPDX-License-Identifier: MIT
// A piece's upgrades: its level-up first, then the pieces it can become
// (those not yet revealed shown black as "???"); an upgrade's board opens
// under it.
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/ExtensionParamMaster.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"

namespace {

// levelUp: the owned piece's level-up row; its piece is the piece after the
// level-up (unless nothing is left to buy).
void InitUpgradeRow(PopupGeneralButton& row, const PlayerRecords& records, EquipPartId::ID part, int dataValue, bool levelUp) {
    row.SetEquipPartId(part);
    // This reference points into the row, so the second InitEquipmentStatusData below changes the
    // piece that the row itself holds. The name and level are copied first and still describe the
    // owned piece.
    EquipmentStatusData& piece = row.EquipmentStatus();
    piece.InitEquipmentStatusData(part, dataValue);
    const std::string name = piece.GetParam().GetName(records.IsEnglish());
    const int level = piece.GetLevel();
    std::string left = name + " Lv" + std::to_string(level);
    if (levelUp) {
        const int cap = records.Extensions().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
        const int top = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND).mMaxLevel;
        // The cap is the player's present level of the extension, the top is the highest level it
        // can reach. With cap 5, a level 3 piece reads "Lv3 → Lv4" and a level 5 piece reads "Lv
        // Max".
        left = level < cap ? name + " Lv" + std::to_string(level) + " → Lv" + std::to_string(level + 1) : name + " Lv Max";
        // With level 5, cap 5 and top 8 the row still holds the level 6 piece although its text
        // says "Lv Max"; with cap and top both 5 it keeps the owned piece.
        if (level < cap || cap < top)
            piece.InitEquipmentStatusData(part, EquipmentSaveData::CreateNewLevelDataValue(dataValue, level + 1));
    }
    row.InitRow(PopupGeneralButton::UPGRADE_SELECT, left, "");
    row.SetIconImage(piece.GetParam(), !records.IsCreated(part, piece.GetEquipmentId()), false);
}

void InitUnknownRow(PopupGeneralButton& row, bool eng, EquipPartId::ID part, int dataValue) {
    row.SetEquipPartId(part);
    row.EquipmentStatus().InitEquipmentStatusData(part, dataValue);
    row.InitRow(PopupGeneralButton::UNKNOWN_EQUIPMENT, listrows::UnknownName(eng), "");
    row.SetIconImage(row.GetEquipmentStatus().GetParam(), false, true);
}

void Build(PopupGeneralButtonList& list) {
    const PlayerRecords& records = list.Records();
    const EquipPartId::ID part = list.TMP_EQUIP_PART;
    const int equipmentIndex = list.TMP_EQUIPMENT_INDEX;
    // One number tells both whether the piece is owned (above 0) and which piece at which level it
    // is. When it is not owned, no rows are filled and the board is opened with a null row.
    const int owned = records.BoxValue(part, equipmentIndex);
    PopupGeneralButton* first = nullptr;
    if (owned > 0) {
        first = list.GetOrCreateBtn(0);
        InitUpgradeRow(*first, records, part, owned, true);
        const std::vector<EquipmentCraftUtil::Offer> offers =
            EquipmentCraftUtil::CreateUpgradeList(part, equipmentIndex, records.IsEnglish());
        // Offer 0 is skipped because row 0 is already the level-up row. An empty offer list simply
        // runs no round.
        for (size_t i = 1; i < offers.size(); ++i) {
            PopupGeneralButton& row = *list.GetOrCreateBtn(static_cast<int>(i));
            if (offers[i].mRevealed) InitUpgradeRow(row, records, part, offers[i].mDataValue, false);
            else InitUnknownRow(row, records.IsEnglish(), part, offers[i].mDataValue);
        }
    }
    list.StartComparison();
    list.BACK_BTN->InitButton(false);
    list.OpenUpgradeDetailBoard(first, false);
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    if (row.GetPgbType() == PopupGeneralButton::UNKNOWN_EQUIPMENT) AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
    else list.OpenUpgradeDetailBoard(&row, true);
}

void Back(PopupGeneralButtonList& list) { list.Routes().OpenPopupSelectEquipment(list.TMP_EQUIP_PART); }

} // namespace

// A const object at namespace scope is private to its file by default; extern lets other files
// link to it.
extern const PopupListKind UpgradeList{.build = Build, .press = Press, .back = Back};
