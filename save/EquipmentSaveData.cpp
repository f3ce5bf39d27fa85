// SPDX-License-Identifier: MIT
#include "save/EquipmentSaveData.h"

#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/RingParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"

#include "engine/DebugLog.h"
#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/HelmetId.h"
#include "ids/RingId.h"
#include "ids/ShieldId.h"
#include "ids/WeaponId.h"
#include "save/SaveArrayUtil.h"
#include "save/SaveRepairLog.h"

#include <algorithm>

namespace {
// An identifier of num or more is read as 0, so DataValue2Param never passes a catalog a number at
// or past its part's NUM.
int IdOrZero(int value, int num) {
    int id = EquipmentSaveData::DataValue2Id(value);
    return id >= num ? 0 : id;
}
// In C++ the result of % keeps the sign of the dividend, so 1000 is added and the remainder taken
// again: -1 becomes 999. Values wrap instead of stopping at the limit: 1000 becomes 0.
int Mod1000(int v) {
    return ((v % 1000) + 1000) % 1000;
}
} // namespace

void EquipmentSaveData::InitEquipmentSaveData() {
    mMaxDataNum = 1;
    mDataValueArray.clear();
    // Needs the size of 1 set above: SetDataValue first grows the array to that size and drops a
    // write past its end.
    SetDataValue(0, BARE_DATA_VALUE);
}

void EquipmentSaveData::CheckDataValueArray() {
    // The size can come from a save file. A negative one would turn huge in the cast to size_t,
    // and a very large one would ask for as much memory.
    int need = std::clamp(mMaxDataNum, 0, MAX_BOX_SIZE);
    SaveArrayUtil::Grow(mDataValueArray, static_cast<size_t>(need), 0);
}

// Counts up to the first empty position, the bare entry included: {bare, piece, 0, 0} gives 2. A
// piece behind a gap is not counted; DeleteDataValue leaves no gap.
int EquipmentSaveData::CountDataNum() {
    CheckDataValueArray();
    size_t limit = std::min(mDataValueArray.size(), static_cast<size_t>(std::max(mMaxDataNum, 0)));
    for (size_t i = 0; i < limit; ++i) {
        if (mDataValueArray[i] <= 0) return static_cast<int>(i);
    }
    return static_cast<int>(mDataValueArray.size());
}

// Takes the lowest empty position. With the bare entry at 0, the first piece of a new box lands at
// 1, the index that Global's constructor then puts into set 0.
int EquipmentSaveData::AddDataValue(int dataValue) {
    CheckDataValueArray();
    for (size_t i = 0; i < mDataValueArray.size(); ++i) {
        if (mDataValueArray[i] <= 0) {
            mDataValueArray[i] = dataValue;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void EquipmentSaveData::SetDataValue(int position, int dataValue) {
    CheckDataValueArray();
    if (position < 0 || static_cast<size_t>(position) >= mDataValueArray.size()) return;
    mDataValueArray[position] = dataValue;
}

int EquipmentSaveData::GetDataValue(int position) {
    CheckDataValueArray();
    if (position < 0 || static_cast<size_t>(position) >= mDataValueArray.size()) return 0;
    return mDataValueArray[position];
}

void EquipmentSaveData::LogList(const char* when) const {
    std::string text = std::string("equipment list ") + when + ":";
    for (size_t i = 0; i < mDataValueArray.size(); ++i) {
        text.push_back('\n');
        text.append(std::to_string(i)).append(" : ").append(std::to_string(mDataValueArray[i]));
    }
    engine::DebugLog::Write(text);
}

// Position 0 is refused, which keeps the bare entry. The 0 pushed at the end keeps the length:
// deleting 1 from {bare, A, B, C} leaves {bare, B, C, 0}. Indexes held by equipment sets are not
// adjusted here.
void EquipmentSaveData::DeleteDataValue(int position) {
    CheckDataValueArray();
    if (position < 1 || static_cast<size_t>(position) >= mDataValueArray.size()) return;
    LogList("before delete");
    mDataValueArray.erase(mDataValueArray.begin() + position);
    mDataValueArray.push_back(0);
    LogList("after delete");
}

int EquipmentSaveData::DataValue2Level(int value) { return SaveArrayUtil::PackedGroup(value, 1); }
int EquipmentSaveData::DataValue2Opt(int value) { return SaveArrayUtil::PackedGroup(value, 2); }
int EquipmentSaveData::DataValue2Id(int value) { return SaveArrayUtil::PackedGroup(value, 0); }
int EquipmentSaveData::DataValue2WeaponId(int value) { return IdOrZero(value, WeaponId::NUM); }
int EquipmentSaveData::DataValue2ShieldId(int value) { return IdOrZero(value, ShieldId::NUM); }
int EquipmentSaveData::DataValue2HelmetId(int value) { return IdOrZero(value, HelmetId::NUM); }
int EquipmentSaveData::DataValue2ArmorId(int value) { return IdOrZero(value, ArmorId::NUM); }
int EquipmentSaveData::DataValue2BootsId(int value) { return IdOrZero(value, BootsId::NUM); }
int EquipmentSaveData::DataValue2RingId(int value) { return IdOrZero(value, RingId::NUM); }

// Each field is cut to three digits so that none spills into its neighbour: 12, 5, 3 give
// 1012005003. The largest result, 1999999999, still fits a 32-bit int.
int EquipmentSaveData::CreateDataValue(int id, int level, int opt) {
    return SaveArrayUtil::Pack(Mod1000(id), Mod1000(level), Mod1000(opt));
}

// The identifier and option are carried over: 1012005003 raised to level 6 gives 1012006003.
int EquipmentSaveData::CreateNewLevelDataValue(int oldValue, int newLevel) {
    return CreateDataValue(DataValue2Id(oldValue), newLevel, DataValue2Opt(oldValue));
}

int EquipmentSaveData::CreateNewOptDataValue(int oldValue, int newOpt) {
    return CreateDataValue(DataValue2Id(oldValue), DataValue2Level(oldValue), newOpt);
}

const EquipmentParamData& EquipmentSaveData::DataValue2Param(int part, int value) {
    switch (part) {
    case EquipPartId::HELMET: return HelmetParamMaster::GetParam(DataValue2HelmetId(value));
    case EquipPartId::ARMOR: return ArmorParamMaster::GetParam(DataValue2ArmorId(value));
    case EquipPartId::WEAPON: return WeaponParamMaster::GetParam(DataValue2WeaponId(value));
    case EquipPartId::SHIELD: return ShieldParamMaster::GetParam(DataValue2ShieldId(value));
    case EquipPartId::BOOTS: return BootsParamMaster::GetParam(DataValue2BootsId(value));
    case EquipPartId::RING: return RingParamMaster::GetParam(DataValue2RingId(value));
    default: return ArmorParamMaster::GetParam(0);
    }
}

void EquipmentSaveData::ClampLoadedValues(int part, SaveRepairLog& log) {
    if (mDataValueArray.empty()) return; // made with the bare entry when first used
    if (mDataValueArray[0] != BARE_DATA_VALUE) {
        log.Note("mDataValueArray[0]", std::to_string(mDataValueArray[0]) + " repaired to the bare entry");
        mDataValueArray[0] = BARE_DATA_VALUE;
    }
    for (size_t i = 1; i < mDataValueArray.size(); ++i) {
        int value = mDataValueArray[i];
        // Empty positions stay empty, as AddDataValue looks for them. An identifier past the
        // part's range has been folded to 0 by now and is looked up as row 0.
        if (value <= 0 || DataValue2Param(part, value).GetEquipmentId() != 0) continue;
        log.Note("mDataValueArray[" + std::to_string(i) + "]",
                 std::to_string(value) + " names no piece of part " + std::to_string(part) + "; repaired to the bare entry");
        mDataValueArray[i] = BARE_DATA_VALUE;
    }
}
