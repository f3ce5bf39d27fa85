// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentParamData.h"
#include "equipment/WeaponParamData.h"
#include "ids/EquipPartId.h"
#include "ids/SkillId.h"

#include <string>

// One owned piece unpacked from its data value: level, option, its catalog
// row and, for a weapon, the weapon row. Menus and the hero status work
// with this form; the boxes keep only the data value.
class EquipmentStatusData {
public:
    EquipmentStatusData();

    int mDataValue = 1000000000;
    int mLevel = 0;
    int mOpt = 0;
    const EquipmentParamData* mParam = nullptr;
    // The same row as a weapon row when the part is WEAPON, else nullptr.
    const WeaponParamData* mWeaponParam = nullptr;

    void InitEquipmentStatusData(EquipPartId::ID part, int dataValue);
    int GetDataValue() const { return mDataValue; }
    // Re-initialises with the current row's part.
    void SetDataValue(int dataValue);
    EquipPartId::ID GetPartId() const { return mParam->GetPartId(); }
    const EquipmentParamData& GetParam() const { return *mParam; }
    const WeaponParamData* GetWeaponParam() const { return mWeaponParam; }
    int GetEquipmentId() const { return mParam->GetEquipmentId(); }

    // 1000 or more becomes 999.
    void SetLevel(int level);
    int GetLevel() const { return mLevel; }
    void SetOpt(int opt);
    int GetOpt() const { return mOpt; }
    SkillId::ID GetOptSkillId() const;
    int GetOptSkillPoint() const;

    // Catalog values scaled by level: (0.8 + 0.2 x level) x value, rounded.
    int CalcHpPower() const;
    int CalcAttackPower() const;
    int CalcElementPower() const;
    // The name, then " Lv" and the level for identifiers 2 and above.
    std::string CreateNameLevelStr(bool eng) const;

    static int ScaleByLevel(int value, int level);
};
