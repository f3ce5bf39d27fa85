// SPDX-License-Identifier: MIT
#include "battle/BattleCalcUtil.h"

#include "battle/BaseObj.h"

#include <cmath>

// Measures from the first object towards the second, so a signed x difference is positive when the
// target stands to the right. Angles start at 0 for straight right and grow upwards.
float BattleCalcUtil::CalcPosDiffX(const BaseObj* baseObj, const BaseObj* targetObj, bool abs) {
    float d = targetObj->GetPosX() - baseObj->GetPosX();
    return abs ? std::fabs(d) : d;
}

float BattleCalcUtil::CalcShootRad(const BaseObj* fromObj, float fromOffsetY, const BaseObj* targetObj,
                                   float targetOffsetY) {
    // atan2 keeps the quadrant: a target 1 to the left at equal height gives pi, or 180 degrees.
    return std::atan2((targetObj->GetPosY() + targetOffsetY) - (fromObj->GetPosY() + fromOffsetY),
                      targetObj->GetPosX() - fromObj->GetPosX());
}

float BattleCalcUtil::CalcShootDeg(const BaseObj* fromObj, float fromOffsetY, const BaseObj* targetObj,
                                   float targetOffsetY) {
    return CalcShootRad(fromObj, fromOffsetY, targetObj, targetOffsetY) * 57.29578f;
}
