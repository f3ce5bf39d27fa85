// SPDX-License-Identifier: MIT
#include "bestiary/MonsterStatusData.h"

#include "ids/GameConst.h"
#include "bestiary/MonsterParamMaster.h"

MonsterStatusData::MonsterStatusData() { InitMonsterStatusData(MonsterId::ZERO, 1, false); }

void MonsterStatusData::InitMonsterStatusData(MonsterId::ID id, int level, bool bossFlg) {
    const MonsterParamData& param = MonsterParamMaster::GetParam(id);
    mParam = &param;
    mBossFlg = bossFlg;
    mLevel = level;

    // Level 1 gives the row's values; each further level adds a fifth.
    // Level 0 (the town's practice monster) gives a factor of 0.
    const float f = level >= 1 ? level * 0.2f + 0.8f : 0.0f;
    const float bossRatio = bossFlg ? 5.0f : 1.0f;
    int hp = static_cast<int>(bossRatio * (f * static_cast<float>(param.GetHp())) + 0.5f);
    // A monster without HP would die at once; it becomes unbreakable instead.
    if (hp <= 0) hp = GameConst::MAX_INT_VALUE;
    mMaxHp = hp;
    mNowHp = hp;
    mPrevHp = hp;
    mDamagePower = static_cast<int>(f * static_cast<float>(param.GetAtk()) + 0.5f);

    mActionTypeId = param.GetActionTypeId();
    mActionTypeOpt1 = param.GetActionTypeOpt1();
    mActionTypeOpt2 = param.GetActionTypeOpt2();
    mActionTypeOpt3 = param.GetActionTypeOpt3();
    mActionTypeOpt4 = param.GetActionTypeOpt4();

    mMoveSpeed = 2.0f * param.GetMoveSpeedRatio();
    mJumpPower = 2.0f * param.GetJumpPowerRatio();
    mGravity = 5.0f * param.GetGravityRatio();
    mInterval = param.GetInterval();

    mFlyFlg = MonsterActionTypeId::IsFly(mActionTypeId);
    mWeakElementId = param.GetWeakElementId();
}

float MonsterStatusData::CalcHpRatio() const {
    if (mMaxHp <= 0) return 0.0f;
    return static_cast<float>(mNowHp) / static_cast<float>(mMaxHp);
}
