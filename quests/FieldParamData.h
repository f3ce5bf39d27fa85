// SPDX-License-Identifier: MIT
#pragma once

#include "ids/ColorId.h"

// One field (scenery) of the background. Two packed numbers, a guard digit 1
// and nine digits each:
//   mLandWallColoruplowViewup  LL WW UU DD V   land, wall, sky top and bottom colours, view tens
//   mDeco4Viewlow              A B C D v        four decoration indexes (2 digits each), view units
class FieldParamData {
public:
    FieldParamData(int landWallColoruplowViewup, int deco4Viewlow);

    int GetLandIndex() const;
    int GetWallIndex() const;
    ColorId::ID GetBackUpColorId() const;
    ColorId::ID GetBackLowColorId() const;
    // A with probability 0.4, B 0.3, C 0.2, D 0.1.
    int GetLotteryDecoIndex() const;
    // 0 = no distant view.
    int GetViewIndex() const;

    int mLandWallColoruplowViewup;
    int mDeco4Viewlow;
};
