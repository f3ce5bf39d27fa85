// SPDX-License-Identifier: MIT
// Chargers: walk to and fro and charge the hero when near; some breathe fire as they walk.
#include "monsters/MonsterSimple.h"

#include "battle/UnitHero.h"
#include "ids/RandomManager.h"

namespace {
// Drives monsters that walk between the edges and charge. mSimpleActionOptFloat is both the charge
// speed and the mode: above 0 the update charges, otherwise it walks and, when the pose timer runs
// out, decides what comes next. mSimpleActionOptBool makes a charge run backwards. A charge opens
// with a jump, slows down on the ground and ends at an edge, at speed 0 or on a landing with
// damageFlg set.
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::VOLGANUS>() {
    LookTargetHero();
    mSimpleActionOptFloat = 0.0f;
    mSimpleActionOptBool = false;
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::VOLGANUS>(float deltaTime) {
    // The timer value is taken once at the start, so the tests below judge the same moment even
    // after a new count has been set.
    const float p = mSimplePoseCountNow;
    const float fs = FacingSign();
    if (mSimpleActionOptFloat > 0.0f) {
        // Charging.
        MoveBy((mSimpleActionOptBool ? -1.0f : 1.0f) * fs * mSimpleActionOptFloat, deltaTime);
        bool ended = false;
        if (!IsJumping()) {
            if (GetPosRatioX() <= 0.0f || GetPosRatioX() >= 1.0f) {
                mSimpleActionOptFloat = 0.0f;
                ended = true;
            } else {
                // Only ground time slows the charge: at a speed of 1.2 with mActionTypeOpt4 at 8,
                // each unit of deltaTime takes off 0.8, so it lasts 1.5 units after landing unless
                // an edge stops it first.
                mSimpleActionOptFloat -= static_cast<float>(mStatus.mActionTypeOpt4) * 0.1f * deltaTime;
                if (mSimpleActionOptFloat > 0.0f) {
                    if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
                    return;
                }
                ended = true;
            }
        }
        if (ended) {
            ChangePose(0);
            if (Id() == MonsterId::VOLGANUS) {
                LookTargetHero();
                ChangeState(PONYON);
            }
        }
        if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
        return;
    }
    if (IsJumping()) {
        if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
        return;
    }
    // Walking.
    MoveBy(fs * mStatus.mMoveSpeed, deltaTime);
    BounceAtEdges();
    Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
    // Everything below happens once per mInterval, when the pose count has run out; moving,
    // bouncing and squashing go on in between.
    if (p > 0.0f) return;
    const bool heroOnGround = !TARGET_HERO->IsJumping();
    if (heroOnGround && IsLookTargetHero() &&
        CalcDistanceXToTargetHero() <= static_cast<float>(mStatus.mActionTypeOpt2) * 0.02f) {
        ChangePose(3);
        DoJump(mStatus.mJumpPower);
        mSimpleActionOptBool = false;
        // With mActionTypeOpt3 at 30 the charge starts at three times the walking speed. Setting
        // it above 0 is what switches the next update to charging.
        mSimpleActionOptFloat = mStatus.mMoveSpeed * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f;
        if (Id() == MonsterId::VOLGANUS)
            Shoot(BulletId::EXPLOSION, ElementId::NORMAL, GetPosX() - FacingSign() * 0.03f, GetPosY(), 0.0f, 0.0f, true,
                  0.1f, 1.0f);
    } else {
        ChangePose(mPose == 0 ? 1 : 0);
        // Poses 0 and 1 alternate, so this branch comes up at every second step of an unbroken
        // walk.
        if (mPose == 1) {
            if (Id() == MonsterId::VOLGANUS) {
                float b = -FacingSign() * Rnd().GetFloatRand(0.2f, 0.6f);
                Shoot(BulletId::FIREBALL, ElementId::NORMAL, GetPosX() - FacingSign() * 0.03f, GetPosY() + 0.06f, b,
                      0.5f, true, 0.1f, 0.6f);
            } else if (Id() == MonsterId::BATTLECRAB && Rnd().GetRand() < 0.33f) {
                LookTargetHero();
                ChangePose(3);
                DoJump(mStatus.mJumpPower);
                float r = Rnd().GetRand();
                // The one draw r settles both the direction and the shot: below 0.33 the crab
                // backs away from the hero it has just faced and shoots, otherwise it charges
                // forward without a shot.
                mSimpleActionOptBool = r < 0.33f;
                mSimpleActionOptFloat =
                    mStatus.mMoveSpeed * 0.5f * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f;
                if (r < 0.33f) {
                    const float f = FacingSign();
                    Shoot(BulletId::WATERBOM, ElementId::WATER, GetPosX() + f * 0.08f, GetPosY() + 0.04f, f * 0.6f,
                          0.3f, true, 0.0f, 1.0f);
                }
            }
        }
    }
    SetSimplePoseCount(mStatus.mInterval);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::VOLGANUS>(float jumpMoveY, bool damageFlg) {
    // Landing from the opening jump must leave a running charge alone, so PONYON is entered only
    // when no charge is left.
    if (damageFlg) mSimpleActionOptFloat = 0.0f;
    else if (!(mSimpleActionOptFloat > 0.0f)) ChangeState(PONYON);
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::VOLGANUS>() {}
