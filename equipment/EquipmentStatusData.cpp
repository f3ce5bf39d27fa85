// SPDX-License-Identifier: MIT
#include "equipment/EquipmentStatusData.h"

#include "equipment/ArmorParamMaster.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/WeaponParamMaster.h"
#include "save/EquipmentSaveData.h"

// Keeps the unpacked form of an owned piece in step with its data value. InitEquipmentStatusData
// derives level, option and catalog rows from the value, while SetLevel and SetOpt change one
// field and write it back into the value. The default piece goes through the same path, so mParam
// is set before any getter or SetDataValue dereferences it. The rows are only pointed to, not
// owned.
EquipmentStatusData::EquipmentStatusData() { InitEquipmentStatusData(EquipPartId::ARMOR, 1000000000); }

void EquipmentStatusData::InitEquipmentStatusData(EquipPartId::ID part, int dataValue) {
    mDataValue = dataValue;
    mLevel = EquipmentSaveData::DataValue2Level(dataValue);
    mOpt = EquipmentSaveData::DataValue2Opt(dataValue);
    mParam = &EquipmentSaveData::DataValue2Param(part, dataValue);
    // Cleared first, so an object reused for another part does not keep the weapon row of its last
    // piece.
    mWeaponParam = nullptr;
    if (mParam->GetPartId() == EquipPartId::WEAPON)
        mWeaponParam = &WeaponParamMaster::GetParam(EquipmentSaveData::DataValue2WeaponId(dataValue));
}

void EquipmentStatusData::SetDataValue(int dataValue) { InitEquipmentStatusData(mParam->GetPartId(), dataValue); }

void EquipmentStatusData::SetLevel(int level) {
    if (level >= 1000) level = 999;
    mLevel = level;
    mDataValue = EquipmentSaveData::CreateNewLevelDataValue(mDataValue, level);
}

void EquipmentStatusData::SetOpt(int opt) {
    // Wraps into 0 .. 999, negatives included: 1053 becomes 53 and -1 becomes 999.
    mOpt = ((opt % 1000) + 1000) % 1000;
    mDataValue = EquipmentSaveData::CreateNewOptDataValue(mDataValue, opt);
}

SkillId::ID EquipmentStatusData::GetOptSkillId() const { return GameCalcUtil::CalcOptionSkillId(mOpt); }

int EquipmentStatusData::GetOptSkillPoint() const { return GameCalcUtil::CalcOptionSkillPoint(mOpt); }

int EquipmentStatusData::ScaleByLevel(int value, int level) {
    // Level 1 gives factor 1.0, the plain catalog value. At level 2 a value of 33 becomes 39.6,
    // and adding 0.5 before the cast cuts it off makes 40.
    return static_cast<int>((0.8f + 0.2f * static_cast<float>(level)) * static_cast<float>(value) + 0.5f);
}

int EquipmentStatusData::CalcHpPower() const { return ScaleByLevel(mParam->GetHpPower(), mLevel); }

int EquipmentStatusData::CalcAttackPower() const { return ScaleByLevel(mParam->GetAttackPower(), mLevel); }

int EquipmentStatusData::CalcElementPower() const {
    return mWeaponParam ? ScaleByLevel(mWeaponParam->GetElementPower(), mLevel) : 0;
}

std::string EquipmentStatusData::CreateNameLevelStr(bool eng) const {
    std::string s = mParam->GetName(eng);
    // Identifiers 0 and 1 show the name alone.
    if (mParam->GetEquipmentId() >= 2) s += " Lv" + std::to_string(mLevel);
    return s;
}
