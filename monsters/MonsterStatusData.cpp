#include "monsters/MonsterStatusData.h"

#include "frame/GameConst.h"

void MonsterStatusData::InitMonsterStatusData(MonsterId::ID id, int level, bool bossFlg) {
    mMonsterId = id;
    mLevel = level < 0 ? 0 : level;
    mBossFlg = bossFlg;
    mMaxHp = (40 + mLevel * 12) * (bossFlg ? 3 : 1);
    mNowHp = mPrevHp = mMaxHp;
    mDamagePower = 0; // dummies do not hit back
    // A weakness per kind so that elemental weapons show their bonus.
    mWeakElementId = static_cast<ElementId::ID>(static_cast<int>(id) % ElementId::NUM);
    mGravity = GameConst::GRAVITY;
}
