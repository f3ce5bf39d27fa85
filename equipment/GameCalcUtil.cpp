// SPDX-License-Identifier: MIT
#include "equipment/GameCalcUtil.h"

#include "equipment/EquipmentStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/WeaponTypeId.h"
#include "save/ColosseumCheckValue.h"
#include "ids/RandomManager.h"

#include <algorithm>
#include <cmath>

// Holds the stateless formulas for weight, sale prices, random options and displayed percentages.
// A rolled option packs a skill and a last digit into one number, which CalcOptionSkillId and
// CalcOptionSkillPoint later take apart, so the three must agree on that layout.
float GameCalcUtil::CalcWeightRatio(int weight) {
    // Weight 400 or less gives 0, 900 gives 0.5, and 1400 or more gives 1.
    return std::clamp((static_cast<float>(weight) - 400.0f) / 1000.0f, 0.0f, 1.0f);
}

int GameCalcUtil::CalcEquipmentSellPrice(const EquipmentStatusData& status) {
    // Multiplying before halving loses at most half a coin: 101 at level 3 gives 151, where
    // halving first would give 150.
    return status.GetParam().GetPrice() * status.GetLevel() / 2;
}

namespace {
// Skills tied to a weapon type or an element suit only matching weapons; those not listed suit
// every weapon.
bool SuitsWeapon(int skill, const WeaponParamData& w) {
    WeaponTypeId::ID type = w.GetWeaponTypeId();
    switch (skill) {
    case SkillId::ELMUP: return w.GetElementId() != ElementId::NORMAL;
    case SkillId::SWORDUP: return type == WeaponTypeId::SWORD;
    case SkillId::KNIFEUP: return type == WeaponTypeId::KNIFE;
    case SkillId::SPEARUP: return type == WeaponTypeId::SPEAR;
    case SkillId::HAMMERUP: return type == WeaponTypeId::HAMMER;
    case SkillId::WANDUP: return type == WeaponTypeId::WAND;
    case SkillId::BOWUP:
    case SkillId::BARROW:
    case SkillId::PARROW:
    case SkillId::MARROW: return type == WeaponTypeId::BOW;
    case SkillId::BLOWUP: return type != WeaponTypeId::BOW;
    default: return true;
    }
}
} // namespace

int GameCalcUtil::CreateEquipmentRandomOpt(const EquipmentParamData& entry) {
    RandomManager& r = RandomManager::Instance();
    int skill = r.GetIntRand(1, 26);
    if (entry.GetPartId() == EquipPartId::WEAPON) {
        const WeaponParamData& w = WeaponParamMaster::GetParam(entry.GetEquipmentId());
        if (!SuitsWeapon(skill, w)) {
            static const int REPLACE[4] = {SkillId::HPUP, SkillId::ATKUP, SkillId::CRITUP, SkillId::RCVUP};
            // The replacements are not listed in SuitsWeapon, so they fit any weapon and need no
            // second check. The upper bound of GetIntRand must be exclusive here, as index 4 lies
            // outside the array.
            skill = REPLACE[r.GetIntRand(0, 4)];
        }
    }
    // Skill 14 with a last digit of 7 is stored as 147.
    return (skill % 100) * 10 + r.GetIntRand(0, 10);
}

int GameCalcUtil::CreateIntRatio(float ratio) {
    int v = static_cast<int>(std::ceil(ratio * 100.0f));
    // Rounding up shows a tiny positive ratio as 1, but would also turn 0.995 into 100; 100 is
    // kept for a full ratio, so that becomes 99.
    if (v == 100 && ratio < 1.0f) v = 99;
    return v;
}

SkillId::ID GameCalcUtil::CalcOptionSkillId(int opt) {
    // Options below 10 hold skill 0 and so give ZERO here and no points below.
    int s = (opt / 10) % 100;
    return s >= 1 && s < SkillId::NUM ? static_cast<SkillId::ID>(s) : SkillId::ZERO;
}

int GameCalcUtil::CalcOptionSkillPoint(int opt) {
    int s = (opt / 10) % 100;
    if (s < 1 || s > 25) return 0;
    int roll = opt % 10;
    // The last digit sets the points: 0 to 5 give 1, 6 to 8 give 2 and 9 gives 3, so option 147 is
    // worth 2.
    return roll <= 5 ? 1 : roll <= 8 ? 2 : 3;
}

int GameCalcUtil::CreateColosseumCheckData(int time, int score) { return CreateColosseumCheckValue(time, score); }
