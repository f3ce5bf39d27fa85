// SPDX-License-Identifier: MIT
// Bats: steer towards a point above the hero.
#include "monsters/MonsterSimple.h"


#include <algorithm>

// Keeps a bat airborne and accelerates it each update towards a target read from the hero only
// when a pose period ends, so in between it flies at where the hero was and can overshoot.
// mSimpleActionVectorTmp1 holds that target and mSimpleActionVectorTmp2 the velocity. The same
// period end drives BatCountdown, which times the shots of two of the monsters.
template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::BAT>(float deltaTime) {
    if (!IsJumping()) DoJump(mStatus.mJumpPower);
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        ChangePose(1 - mPose);
        SetLeftFlg(mSimpleActionVectorTmp2.x < 0.0f, false);
        mSimpleActionVectorTmp1 = {HeroX(), HeroY() + static_cast<float>(mStatus.mActionTypeOpt2) * 0.01f};
        BatCountdown();
    }
    Squash(0.1f);
    const float top = mStatus.mMoveSpeed;
    // With a move speed of 0.5, an option of 10 and a step of 0.02, each axis gains 0.5 * 10 * 0.1
    // * 0.02 = 0.01 per update, up to the move speed.
    const float a = mStatus.mMoveSpeed * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f * deltaTime;
    engine::Vec2& v = mSimpleActionVectorTmp2;
    if (mSimpleActionVectorTmp1.x < GetPosX()) v.x = std::max(v.x - a, -top);
    else v.x = std::min(v.x + a, top);
    if (mSimpleActionVectorTmp1.y < GetPosY()) v.y = std::max(v.y - a, -top);
    else v.y = std::min(v.y + a, top);
    MoveBy(v.x, deltaTime);
    MoveByY(v.y, deltaTime);
}

void MonsterSimple::BatCountdown() {
    const MonsterId::ID id = Id();
    if (id != MonsterId::EVILEYE && id != MonsterId::FLAME) return;
    // A count of 1 fires, while 0 or less only reloads, so a counter that starts at zero spends
    // its first period without a shot. With mActionTypeOpt1 at 5, EVILEYE reloads 10 and fires on
    // the tenth period, or loses that turn if it is facing away.
    const int was = mSimpleActionCntTmp1--;
    if (was > 1) return;
    if (id == MonsterId::EVILEYE) {
        mSimpleActionCntTmp1 = 2 * mStatus.mActionTypeOpt1;
        if (was == 1 && IsLookTargetHero()) {
            ShootAimed(static_cast<BulletId::ID>(mStatus.mActionTypeOpt4), ElementId::NORMAL, GetPosX(), GetPosY(),
                       0.0f, true, 0.1f, 1.0f);
            ChangeState(GUWA);
        }
    } else {
        mSimpleActionCntTmp1 = 15;
        if (was == 1) {
            Shoot(BulletId::FIREBALL, ElementId::FIRE, GetPosX(), GetPosY() - 0.04f, 0.0f, -1.0f, true, 0.1f, 0.5f);
            ChangeState(GUWA);
        }
    }
}

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::BAT>() {}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::BAT>(float jumpMoveY, bool damageFlg) {
    if (!damageFlg) ChangeState(PONYON);
}

// Empty, but it has to exist because KindOf takes its address.
template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::BAT>() {}
