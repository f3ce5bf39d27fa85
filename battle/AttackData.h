#pragma once
#include "frame/ids/ElementId.h"
#include "frame/ids/SoundId.h"

// The attack numbers of one world object.
class AttackData {
public:
    bool mThroughFlg = false;
    bool mJumpAttackBonusFlg = false;
    float mMotionRatio = 0.0f;
    int mDamageValue = 0;
    ElementId::ID mElementId = ElementId::NORMAL;
    int mElementValue = 0;
    float mCriticalRatio = 0.0f;
    SoundId::ID mHitSoundId = SoundId::SE_DAMAGE;
};
