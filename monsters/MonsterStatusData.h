#pragma once
#include "frame/ids/ElementId.h"
#include "frame/ids/MonsterId.h"

// A monster's working status, refilled whenever the monster starts.
//
// This first form gives every kind the numbers of a training dummy that grow
// with the level; the monster catalog replaces them.
class MonsterStatusData {
public:
    MonsterId::ID mMonsterId = MonsterId::ZERO;
    int mLevel = 1;
    bool mBossFlg = false;
    int mMaxHp = 1;
    int mNowHp = 1;
    int mPrevHp = 1;
    int mDamagePower = 0;
    ElementId::ID mWeakElementId = ElementId::NORMAL;
    float mGravity = 2.5f;

    void InitMonsterStatusData(MonsterId::ID id, int level, bool bossFlg);
    float CalcHpRatio() const { return mMaxHp > 0 ? static_cast<float>(mNowHp) / static_cast<float>(mMaxHp) : 0.0f; }
};
