// SPDX-License-Identifier: MIT
#pragma once
#include "ids/ElementId.h"
#include "ids/SoundId.h"

class HeroStatusData;
class MonsterStatusData;

// The attack numbers of one world object and the damage they deal.
class AttackData {
public:
    bool mThroughFlg = false;
    bool mJumpAttackBonusFlg = false;
    float mMotionRatio = 0.0f;
    int mDamageValue = 0;
    ElementId::ID mElementId = ElementId::NORMAL;
    int mElementValue = 0;
    float mCriticalRatio = 0.0f;
    SoundId::ID mHitSoundId = SoundId::SE_ZERO;

    static constexpr float JUMP_ATTACK_BONUS_RATIO = 1.2f;

    void InitAttackData();
    void InitAttackData(bool throughFlg, float motionRatio, int dmgValue, ElementId::ID elementId, int elementValue,
                        float criticalRatio, SoundId::ID hitSoundId);
    void InitAttackData(const HeroStatusData& status);
    void InitAttackData(const MonsterStatusData& status);

    bool HasDamage() const { return !mThroughFlg && mMotionRatio > 0.0f; }
    // motion x attack (x 1.2 with the jump bonus), rounded.
    int CalcNormalDamageValue() const;
    // motion x element value, rounded.
    int CalcElementDamageValue() const;
    // A fresh draw on every call.
    bool IsCritical() const;
};
