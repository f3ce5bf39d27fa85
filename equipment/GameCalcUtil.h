// SPDX-License-Identifier: MIT
#pragma once
#include "ids/SkillId.h"

class EquipmentParamData;
class EquipmentStatusData;

// Small shared formulas of the hero's numbers: weight ratio, sell price,
// the random option of new pieces and its decoding, the colosseum check.
class GameCalcUtil {
public:
    // value1 + (value2 - value1) x ratio.
    static float CalcMiddleValue(float value1, float value2, float ratio) { return value1 + (value2 - value1) * ratio; }
    // (weight - 400) / 1000, clamped to 0 .. 1.
    static float CalcWeightRatio(int weight);
    // Catalog price x level / 2.
    static int CalcEquipmentSellPrice(const EquipmentStatusData& status);
    // A new option: skill x 10 + a roll digit; weapons only get skills that suit them.
    static int CreateEquipmentRandomOpt(const EquipmentParamData& entry);
    // ratio x 100 rounded up; 99 when that gives 100 for a ratio below 1.
    static int CreateIntRatio(float ratio);
    static SkillId::ID CalcOptionSkillId(int opt);
    // 1 point for roll 0..5, 2 for 6..8, 3 for 9; 0 without a skill.
    static int CalcOptionSkillPoint(int opt);
    static int CreateColosseumCheckData(int time, int score);
};
