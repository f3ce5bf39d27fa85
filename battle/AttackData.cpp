// SPDX-License-Identifier: MIT
#include "battle/AttackData.h"

#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "bestiary/MonsterStatusData.h"
#include "ids/RandomManager.h"

// Fills an attack's numbers from a hero, a monster or explicit values, and turns them into damage.
// The status overloads go through the full one with a motion ratio of 0, so HasDamage stays false
// until a ratio is set.
void AttackData::InitAttackData() { *this = AttackData(); }

void AttackData::InitAttackData(bool throughFlg, float motionRatio, int dmgValue, ElementId::ID elementId,
                                int elementValue, float criticalRatio, SoundId::ID hitSoundId) {
    mThroughFlg = throughFlg;
    // Reset on every fill, so the jump bonus must be set afterwards.
    mJumpAttackBonusFlg = false;
    mMotionRatio = motionRatio;
    mDamageValue = dmgValue;
    mElementId = elementId;
    mElementValue = elementValue;
    mCriticalRatio = criticalRatio;
    mHitSoundId = hitSoundId;
}

void AttackData::InitAttackData(const HeroStatusData& status) {
    InitAttackData(false, 0.0f, status.mAttackPower, status.mElementId, status.mElementPower, status.mCriticalRatio,
                   WeaponParamMaster::GetParam(status.GetWeaponId()).GetHitSoundId());
}

void AttackData::InitAttackData(const MonsterStatusData& status) {
    InitAttackData(false, 0.0f, status.mDamagePower, ElementId::NORMAL, 0, 0.0f, SoundId::SE_DAMAGE);
}

int AttackData::CalcNormalDamageValue() const {
    float bonus = mJumpAttackBonusFlg ? JUMP_ATTACK_BONUS_RATIO : 1.0f;
    // Adding 0.5 before the cut rounds positive values: 0.5 x 33 x 1.2 = 19.8 gives 20.
    return static_cast<int>(mMotionRatio * static_cast<float>(mDamageValue) * bonus + 0.5f);
}

int AttackData::CalcElementDamageValue() const {
    // The jump bonus does not raise element damage.
    return static_cast<int>(mMotionRatio * static_cast<float>(mElementValue) + 0.5f);
}

bool AttackData::IsCritical() const { return RandomManager::Instance().GetRand() < mCriticalRatio; }
