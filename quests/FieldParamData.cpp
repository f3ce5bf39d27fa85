// SPDX-License-Identifier: MIT
#include "quests/FieldParamData.h"

#include "ids/PackedDigits.h"
#include "ids/RandomManager.h"

// Unpacks a field's land, wall, colours, decoration and view from the decimal digits of two
// integers. Nothing is decoded in advance: each getter reads its own digits when called.
FieldParamData::FieldParamData(int landWallColoruplowViewup, int deco4Viewlow)
    : mLandWallColoruplowViewup(landWallColoruplowViewup), mDeco4Viewlow(deco4Viewlow) {}

int FieldParamData::GetLandIndex() const { return PackedDigits(mLandWallColoruplowViewup, 7, 2); }
int FieldParamData::GetWallIndex() const { return PackedDigits(mLandWallColoruplowViewup, 5, 2); }
ColorId::ID FieldParamData::GetBackUpColorId() const {
    return static_cast<ColorId::ID>(PackedDigits(mLandWallColoruplowViewup, 3, 2));
}
ColorId::ID FieldParamData::GetBackLowColorId() const {
    return static_cast<ColorId::ID>(PackedDigits(mLandWallColoruplowViewup, 1, 2));
}

// Draws anew on each call, so the result can differ between calls. The four indexes take shares of
// 0.4, 0.3, 0.2 and 0.1.
int FieldParamData::GetLotteryDecoIndex() const {
    const float r = RandomManager::Instance().GetRand();
    if (r < 0.4f) return PackedDigits(mDeco4Viewlow, 7, 2);
    if (r < 0.7f) return PackedDigits(mDeco4Viewlow, 5, 2);
    if (r < 0.9f) return PackedDigits(mDeco4Viewlow, 3, 2);
    return PackedDigits(mDeco4Viewlow, 1, 2);
}

// The tens and units digits sit in different numbers: 3 and 7 give 37.
int FieldParamData::GetViewIndex() const {
    return PackedDigits(mLandWallColoruplowViewup, 0, 1) * 10 + PackedDigits(mDeco4Viewlow, 0, 1);
}
