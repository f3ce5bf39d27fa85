#pragma once

// Small shared formulas of the hero's numbers.
class GameCalcUtil {
public:
    // value1 + (value2 - value1) x ratio.
    static float CalcMiddleValue(float value1, float value2, float ratio) { return value1 + (value2 - value1) * ratio; }
};
