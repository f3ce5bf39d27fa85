// SPDX-License-Identifier: MIT
#pragma once

class BaseObj;

// Distances and aiming angles between two field objects.
class BattleCalcUtil {
public:
    static float CalcPosDiffX(const BaseObj* baseObj, const BaseObj* targetObj, bool abs);
    static float CalcShootRad(const BaseObj* fromObj, float fromOffsetY, const BaseObj* targetObj, float targetOffsetY);
    static float CalcShootDeg(const BaseObj* fromObj, float fromOffsetY, const BaseObj* targetObj, float targetOffsetY);
};
