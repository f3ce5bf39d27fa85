// SPDX-License-Identifier: MIT
#pragma once

#include "ids/ElementId.h"
#include "ids/MonsterActionTypeId.h"
#include "ids/MonsterId.h"

class MonsterParamData;

// The working status of one monster, computed from its catalog row, its level
// and whether it was created as a boss. HP and attack grow by a fifth of the
// row's values per level above 1; a boss has five times the HP.
class MonsterStatusData {
public:
    MonsterStatusData();

    void InitMonsterStatusData(MonsterId::ID id, int level, bool bossFlg);
    // mNowHp / mMaxHp; 0 when mMaxHp is 0 or less.
    float CalcHpRatio() const;

    bool mBossFlg = false;
    int mLevel = 1;
    int mMaxHp = 0;
    int mNowHp = 0;
    int mPrevHp = 0;
    int mDamagePower = 0;
    MonsterActionTypeId::ID mActionTypeId = MonsterActionTypeId::ZERO;
    int mActionTypeOpt1 = 0;
    int mActionTypeOpt2 = 0;
    int mActionTypeOpt3 = 0;
    int mActionTypeOpt4 = 0;
    float mMoveSpeed = 0.0f;
    float mJumpPower = 0.0f;
    float mGravity = 0.0f;
    float mInterval = 0.0f;
    bool mFlyFlg = false;
    ElementId::ID mWeakElementId = ElementId::NORMAL;
    // The catalog row; owned by the catalog, which lives to the end of the process.
    const MonsterParamData* mParam = nullptr;
};
