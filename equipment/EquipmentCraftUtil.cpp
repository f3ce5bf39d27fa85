// SPDX-License-Identifier: MIT
#include "equipment/EquipmentCraftUtil.h"

#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/HeroStatusData.h"
#include "equipment/RingParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/MaterialId.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"

#include <memory>

// Makes and upgrades equipment and sells extensions, working on the saved records reached through
// Global. The list methods turn catalog rows into offers whose data value packs id, level and
// option, and an upgrade offer's value is what UpgradeEquipment takes as its target. Each action
// tests everything first, changes the records next and then reserves the save files it touched, so
// a refusal leaves coins, materials and boxes as they were. The result code tells the caller why
// an action was refused and also picks the sound.
const char* EquipmentCraftUtil::BOX_FULL_STR_ENG = "The box is full.\r\nDo you want to expand it?";
const char* EquipmentCraftUtil::BOX_FULL_STR_JPN = "装備ボックスがいっぱいです。\r\nボックスサイズを拡張しますか？";
const char* EquipmentCraftUtil::BEYOND_LEVEL_STR_ENG = "It is beyond upgradeable level.\r\nDo you want to expand it?";
const char* EquipmentCraftUtil::BEYOND_LEVEL_STR_JPN = "強化可能レベルを超えています。\r\n装備強化レベルを拡張しますか？";

namespace {
template <class Master>
void CollectRows(std::vector<const EquipmentParamData*>& out) {
    // Counts rows in map order, so the rows that cannot be made must come first in the catalog.
    // The collected pointers refer to the catalog's own rows and are not the caller's to delete.
    int skip = Master::GetUnproducibleItemNum();
    for (const auto& entry : Master::GetParamMap()) {
        if (skip > 0) {
            --skip;
            continue;
        }
        out.push_back(&entry.second);
    }
}

// The cast to the part's own id type selects the matching SetCreateFlg overload. The returned flag
// decides in ReserveMade whether the record file needs saving.
bool SetCreated(RecordSaveData& r, EquipPartId::ID part, int id) {
    switch (part) {
    case EquipPartId::WEAPON: return r.SetCreateFlg(static_cast<WeaponId::ID>(id), true);
    case EquipPartId::SHIELD: return r.SetCreateFlg(static_cast<ShieldId::ID>(id), true);
    case EquipPartId::HELMET: return r.SetCreateFlg(static_cast<HelmetId::ID>(id), true);
    case EquipPartId::ARMOR: return r.SetCreateFlg(static_cast<ArmorId::ID>(id), true);
    case EquipPartId::BOOTS: return r.SetCreateFlg(static_cast<BootsId::ID>(id), true);
    case EquipPartId::RING: return r.SetCreateFlg(static_cast<RingId::ID>(id), true);
    default: return false;
    }
}

// Creates the shared status on first use, so callers can rely on getting an object.
HeroStatusData& SharedStatus(Global& g) {
    auto& p = g.GetShareData().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return *p;
}

void WearAt(Global& g, EquipPartId::ID part, int position) {
    PlayerSaveData& player = g.GetPlayerSD();
    player.SetEquipSetIndexes(player.mEquipSetIndex, part, position);
    g.GetShareData().SetSaveReserveFlg(SaveFileId::PLAYER, true);
    // Must follow the change of the set, because the status is rebuilt from the set's index and
    // would otherwise still show the old piece.
    SharedStatus(g).InitHeroStatusData(player.mEquipSetIndex, g);
}

// Marks the files as changed but writes nothing; the caller decides whether to save at once.
void ReserveMade(Global& g, EquipPartId::ID part, int id) {
    ShareData& s = g.GetShareData();
    if (SetCreated(g.GetRecordSD(), part, id)) s.SetSaveReserveFlg(SaveFileId::RECORD, true);
    s.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    s.SetSaveReserveFlg(SaveFileId::EQUIPMENT, true);
    s.SetEquipmentEditFlg(part, true);
}

int UpgradeLevel(Global& g) { return g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND); }
} // namespace

std::vector<const EquipmentParamData*> EquipmentCraftUtil::GetProducibleRows(EquipPartId::ID part) {
    std::vector<const EquipmentParamData*> rows;
    switch (part) {
    case EquipPartId::WEAPON: CollectRows<WeaponParamMaster>(rows); break;
    case EquipPartId::SHIELD: CollectRows<ShieldParamMaster>(rows); break;
    case EquipPartId::HELMET: CollectRows<HelmetParamMaster>(rows); break;
    case EquipPartId::ARMOR: CollectRows<ArmorParamMaster>(rows); break;
    case EquipPartId::BOOTS: CollectRows<BootsParamMaster>(rows); break;
    case EquipPartId::RING: CollectRows<RingParamMaster>(rows); break;
    default: break;
    }
    return rows;
}

// Reads without changing anything. The price is passed in because an upgrade may cost a multiple
// of the row's own price.
bool EquipmentCraftUtil::CheckRecipe(const EquipmentParamData& row, int price) {
    MaterialSaveData& m = Global::Instance().GetMaterialSD();
    if (m.GetCoinNum() < price) return false;
    for (int slot = 0; slot < 3; ++slot) {
        MaterialId::ID id = row.GetNeedMaterialId(slot);
        if (id == MaterialId::ZERO) continue;
        if (m.GetHasNum(id) < row.GetNeedMaterialNum(slot)) return false;
    }
    return true;
}

// Does no test of its own, so CheckRecipe must have passed with the same row and price beforehand.
void EquipmentCraftUtil::PayRecipe(const EquipmentParamData& row, int price) {
    MaterialSaveData& m = Global::Instance().GetMaterialSD();
    m.UseNum(MaterialId::COIN, price);
    for (int slot = 0; slot < 3; ++slot) {
        MaterialId::ID id = row.GetNeedMaterialId(slot);
        if (id != MaterialId::ZERO) m.UseNum(id, row.GetNeedMaterialNum(slot));
    }
}

bool EquipmentCraftUtil::IsReferenceableEquipment(const EquipmentParamData& row) {
    return Global::Instance().GetMaterialSD().IsReferenceableEquipment(row);
}

std::vector<EquipmentCraftUtil::Offer> EquipmentCraftUtil::CreateCreateList(EquipPartId::ID part, bool eng) {
    std::vector<Offer> list;
    for (const EquipmentParamData* row : GetProducibleRows(part)) {
        // Pieces with a source are made by upgrading and belong in CreateUpgradeList. Rows that
        // cannot be referenced yet are dropped here, which is why each offer is flagged true.
        if (row->GetFromEquipmentId() != 0 || !IsReferenceableEquipment(*row)) continue;
        list.push_back({EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), 1, 0), true, row->GetName(eng)});
    }
    return list;
}

int EquipmentCraftUtil::CalcLevelUpTarget(int dataValue) {
    Global& g = Global::Instance();
    int level = EquipmentSaveData::DataValue2Level(dataValue);
    int u = UpgradeLevel(g);
    int top = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND).mMaxLevel;
    // At the last extension with the level used up, the value comes back unchanged, which
    // UpgradeEquipment refuses as NOT_POSSIBLE. With a limit of 10 out of 20, a level 10 piece
    // gets target 11 instead, which leads to BEYOND_LEVEL if the recipe can be paid.
    if (level >= u && u >= top) return dataValue;
    return EquipmentSaveData::CreateNewLevelDataValue(dataValue, level + 1);
}

std::vector<EquipmentCraftUtil::Offer> EquipmentCraftUtil::CreateUpgradeList(EquipPartId::ID part, int position, bool eng) {
    std::vector<Offer> list;
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    // No box for the part or an empty position gives an empty list, not even the level-up offer.
    if (!box || box->GetDataValue(position) <= 0) return list;
    EquipmentStatusData owned;
    owned.InitEquipmentStatusData(part, box->GetDataValue(position));
    int level = owned.GetLevel();
    std::string label = owned.GetParam().GetName(eng);
    if (level < UpgradeLevel(g))
        label += " Lv" + std::to_string(level) + " → Lv" + std::to_string(level + 1);
    else
        label += " Lv Max";
    // The level-up is the first offer, ahead of any change into another piece, and stays in the
    // list even at the highest level.
    list.push_back({CalcLevelUpTarget(owned.GetDataValue()), true, label});
    for (const EquipmentParamData* row : GetProducibleRows(part)) {
        if (!row->CheckFromEquipment(owned.GetEquipmentId())) continue;
        // The new piece keeps the old level. Option 1 is a marker that tells UpgradeEquipment to
        // roll a random option. Unlike in the create list, rows that cannot be referenced stay in,
        // flagged false.
        list.push_back({EquipmentSaveData::CreateDataValue(row->GetEquipmentId(), level, 1), IsReferenceableEquipment(*row),
                        row->GetName(eng)});
    }
    return list;
}

int EquipmentCraftUtil::CalcUpgradePrice(int owned, EquipPartId::ID part, int target) {
    const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(part, target);
    int price = row.GetPrice();
    // Turning into another piece costs the new row's price times its level, so price 100 at level
    // 5 is 500. A plain level-up costs the price once.
    if (EquipmentSaveData::DataValue2Id(target) != EquipmentSaveData::DataValue2Id(owned))
        price *= EquipmentSaveData::DataValue2Level(target);
    return price;
}

EquipmentCraftUtil::Result EquipmentCraftUtil::CreateEquipment(EquipPartId::ID part, int id, bool equip, int* outPosition) {
    // Set before any test, so the caller reads -1 whenever the piece was not made.
    if (outPosition) *outPosition = -1;
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box) return NOT_POSSIBLE;
    const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(part, EquipmentSaveData::CreateDataValue(id, 1, 0));
    // Comparing ids catches a look-up that answered with a different row than the one asked for;
    // ids 0 and 1 are refused outright.
    if (row.GetEquipmentId() != id || id <= 1) return NOT_POSSIBLE;
    if (!CheckRecipe(row, row.GetPrice())) return LACKING;
    int opt = GameCalcUtil::CreateEquipmentRandomOpt(row);
    // The remainder keeps the option below 1000 before it is packed with id and level.
    int value = EquipmentSaveData::CreateDataValue(row.GetEquipmentId(), 1, opt % 1000);
    // Placed in the box before paying, so a full box costs the player nothing.
    int position = box->AddDataValue(value);
    if (position < 0) return BOX_FULL;
    PayRecipe(row, row.GetPrice());
    ReserveMade(g, part, row.GetEquipmentId());
    // Wearing comes before the save, so the changed set is written together with the new piece.
    if (equip) WearAt(g, part, position);
    g.SaveAllSD();
    if (outPosition) *outPosition = position;
    return DONE;
}

EquipmentCraftUtil::Result EquipmentCraftUtil::UpgradeEquipment(EquipPartId::ID part, int position, int target, bool equip) {
    Global& g = Global::Instance();
    EquipmentSaveData* box = g.GetEquipmentSD(part);
    if (!box || position < 1) return NOT_POSSIBLE;
    int owned = box->GetDataValue(position);
    // Equal values are what CalcLevelUpTarget hands back when no higher level exists.
    if (owned <= 0 || target == owned) return NOT_POSSIBLE;
    const EquipmentParamData& row = EquipmentSaveData::DataValue2Param(part, target);
    int price = CalcUpgradePrice(owned, part, target);
    // Tested before the level limit, so a player short of both is told about the missing materials
    // or coins.
    if (!CheckRecipe(row, price)) return LACKING;
    if (UpgradeLevel(g) < EquipmentSaveData::DataValue2Level(target)) return BEYOND_LEVEL;
    // Remembered now because the next line replaces the marker in the target, and the save at the
    // end still depends on it.
    bool rolled = EquipmentSaveData::DataValue2Opt(target) == 1;
    if (rolled) target = EquipmentSaveData::CreateNewOptDataValue(target, GameCalcUtil::CreateEquipmentRandomOpt(row));
    // Overwrites the old piece in place, so equipment sets that point to this position now wear
    // the new one.
    box->SetDataValue(position, target);
    PayRecipe(row, price);
    ReserveMade(g, part, row.GetEquipmentId());
    PlayerSaveData& player = g.GetPlayerSD();
    // A piece already worn in the current set is put on again even without the equip flag, so the
    // hero's status takes in its new values.
    if (equip || player.GetIndexAtCurrentEquipSet(part) == position) WearAt(g, part, position);
    // A rolled option is written out at once; a plain level-up just leaves the save files
    // reserved.
    if (rolled) g.SaveAllSD();
    return DONE;
}

// Changes nothing: DONE here means the extension could be bought now. NOT_POSSIBLE covers ids
// outside the set as well as extensions at their highest level.
EquipmentCraftUtil::Result EquipmentCraftUtil::CheckExtension(ExtensionId::ID id) {
    if (id <= ExtensionId::ZERO || id >= ExtensionId::NUM) return NOT_POSSIBLE;
    Global& g = Global::Instance();
    const ExtensionParamData& x = ExtensionParamMaster::GetParam(id);
    int level = g.GetExtensionSD().GetLevel(id);
    if (level >= x.mMaxLevel) return NOT_POSSIBLE;
    // The price is that of the level to be reached, so an extension at level 3 is priced as level
    // 4.
    if (g.GetMaterialSD().GetCoinNum() < x.CalcExtendPrice(level + 1)) return LACKING;
    return DONE;
}

EquipmentCraftUtil::Result EquipmentCraftUtil::BuyExtension(ExtensionId::ID id) {
    const Result check = CheckExtension(id);
    if (check != DONE) return check;
    Global& g = Global::Instance();
    const ExtensionParamData& x = ExtensionParamMaster::GetParam(id);
    int level = g.GetExtensionSD().GetLevel(id);
    int price = x.CalcExtendPrice(level + 1);
    g.GetMaterialSD().UseNum(MaterialId::COIN, price);
    g.GetExtensionSD().SetLevel(id, level + 1);
    ShareData& s = g.GetShareData();
    if (id == ExtensionId::EQUIPSETEXTEND) {
        // The new level is itself the number of sets. It has to be stored before the array check,
        // which works on the player's record.
        g.GetPlayerSD().mMaxEquipSetNum = level + 1;
        g.GetPlayerSD().CheckEquipSetArray();
        s.SetSaveReserveFlg(SaveFileId::PLAYER, true);
    } else if (id == ExtensionId::EQUIPBOXEXTEND) {
        // Walks the part ids from HELMET to RING in number order and passes over any without a
        // box. Each box gets the new level as its limit, then has its array checked.
        for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) {
            EquipmentSaveData* box = g.GetEquipmentSD(p);
            if (!box) continue;
            box->mMaxDataNum = level + 1;
            box->CheckDataValueArray();
        }
    }
    // The upgrade limit needs no branch above, because UpgradeLevel reads the extension's level
    // directly. Coins and the level changed in every case, so both files are reserved.
    s.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    s.SetSaveReserveFlg(SaveFileId::EXTENSION, true);
    return DONE;
}

// A craft that is not possible gives SE_ZERO, while missing materials, a full box or a level
// beyond the limit give the refusal sound.
SoundId::ID EquipmentCraftUtil::GetCraftSe(Result result) {
    switch (result) {
    case DONE: return SoundId::SE_CREATE;
    case NOT_POSSIBLE: return SoundId::SE_ZERO;
    default: return SoundId::SE_NG;
    }
}

// Here NOT_POSSIBLE gives the refusal sound too, unlike in GetCraftSe.
SoundId::ID EquipmentCraftUtil::GetExtensionSe(Result result) {
    return result == DONE ? SoundId::SE_STAR : SoundId::SE_NG;
}
