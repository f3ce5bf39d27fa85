// SPDX-License-Identifier: MIT
// Slimes: hop about, turn at the walls and at the end of their run, tackle.
#include "monsters/MonsterSimple.h"

#include "ids/RandomManager.h"

namespace {
// Runs the slimes' start, update and landing through MonsterSimple's Kind specialisations. On the
// ground the update works the pose timer and starts a jump near the edge ahead or when the action
// ratio is 0. The landing then picks a tackle (pose 3) or a turn and resets the action count for
// the next run. mPose carries that choice back to the update, which moves a tackling slime by its
// own speed.
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::SLIME>() {
    SetSimpleActionCount(static_cast<float>(mStatus.mActionTypeOpt2) * 0.1f);
    SetLeftFlg(Rnd().GetRand() < 0.5f, true);
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::SLIME>(float deltaTime) {
    const float fs = FacingSign();
    if (!IsJumping()) {
        if (IsPoseCountOver()) {
            if (mPose == 3) ChangeState(PONYON); // the tackle ends
            SetSimplePoseCount(mStatus.mInterval);
            ChangePose(mPose == 0 ? 1 : 0);
        }
        if (mPose == 3) MoveBy(fs * static_cast<float>(mStatus.mActionTypeOpt4) * 0.02f, deltaTime);
        else Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
        float ahead = IsLeft() ? GetDistanceByLeftEdge() : GetDistanceByRightEdge();
        if (ahead < 0.1f || CalcSimpleActionRatio() == 0.0f) {
            if (mStatus.mJumpPower > 0.0f) {
                ChangePose(0);
                DoJump(mStatus.mJumpPower);
            } else if (!IsLookTargetHero()) {
                LookTargetHero();
                ChangeState(PONYON);
            }
        }
    }
    // FacingSign() is read again instead of using fs, because LookTargetHero may just have turned
    // the slime.
    if (mPose != 3) MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::SLIME>(float jumpMoveY, bool damageFlg) {
    if (damageFlg) return;
    const float dist = CalcDistanceXToTargetHero();
    // With mActionTypeOpt3 at 5 the tackle gets a pose count of 0.5; at 0 or below the slime turns
    // instead.
    if (IsLookTargetHero() && dist > 0.08f && mStatus.mActionTypeOpt3 > 0) {
        ChangePose(3);
        SetSimplePoseCount(static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f);
        if (Id() == MonsterId::GOBLINMAGE)
            Shoot(BulletId::FIRESHOT, ElementId::NORMAL, GetPosX(), GetPosY(), FacingSign() * 0.5f, 0.0f, true, 0.1f,
                  1.0f);
    } else {
        ChangePose(1);
        if (dist > 0.08f) LookTargetHero();
        else SetLeftFlg(!IsLeft(), false);
    }
    // A tackle that moves puts off PONYON until KindUpdate finds its pose count over; other
    // landings enter it here.
    if (mPose != 3 || mStatus.mActionTypeOpt4 <= 0) {
        ChangeState(PONYON);
        if (Id() == MonsterId::GOBLIN)
            Shoot(BulletId::BANANA, ElementId::NORMAL, GetPosX(), GetPosY(), -FacingSign() * 0.5f, 1.0f, true, 0.1f,
                  1.0f);
    }
    ResetSimpleActionCount();
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::SLIME>() {}
