// SPDX-License-Identifier: MIT
// Bees: bob between two heights and dash at the hero.
#include "monsters/MonsterSimple.h"

#include "ids/RandomManager.h"

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::BEE>() {
    // The sign is the bobbing direction, 1 for up and -1 for down.
    mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 1 : -1;
    // A zero velocity in mSimpleActionVectorTmp2 is what marks "not dashing" for KindUpdate, so
    // the two vectors are cleared together here and on landing.
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptBool = false;
    mSimpleActionOptInt = 0;
    LookTargetHero();
}

// Runs one of three motions, picked by mSimpleActionVectorTmp2: a sideways dash when x is set, a
// vertical dash when only y is set, and bobbing when both are zero. BeePeriodStep may set that
// vector on a period end, in which case the dash begins in the same call.
template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::BEE>(float deltaTime) {
    if (!IsJumping()) {
        mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 1 : -1;
        DoJump(mStatus.mJumpPower * Rnd().GetFloatRand(0.5f, 1.0f));
    }
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        // During a dash the timer still restarts, but the pose is left alone and no new attack can
        // begin.
        if (mSimpleActionVectorTmp2 == engine::Vec2{0, 0}) {
            ChangePose(mPose == 0 ? 1 : 0);
            BeePeriodStep();
        }
    }
    if (mSimpleActionVectorTmp2.x != 0.0f) {
        StepDashX(deltaTime);
    } else if (mSimpleActionVectorTmp2.y == 0.0f) {
        // Sideways flight waits until the upward part of the jump is spent; the bobbing below does
        // not.
        if (GetJumpMoveY() <= 0.0f) MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
        BounceAtEdges();
        Squash(0.1f);
        const float v = static_cast<float>(mStatus.mActionTypeOpt1) * 0.05f * deltaTime;
        // Heights are in hundredths: options 20 and 40 bob between 0.20 and 0.40.
        const float low = static_cast<float>(mStatus.mActionTypeOpt2) * 0.01f;
        const float high = static_cast<float>(mStatus.mActionTypeOpt3) * 0.01f;
        if (mSimpleActionCntTmp1 > 0) {
            AddPosY(v, true);
            if (GetPosY() >= high) {
                // With equal heights the direction becomes 0, which neither branch handles, so the
                // bee hovers there until a new jump picks a direction again.
                mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2 == mStatus.mActionTypeOpt3 ? 0 : -1;
                // Set once a KILLERBEE has dashed; from then on it turns to the hero at the top of
                // each bob.
                if (mSimpleActionOptBool) LookTargetHero();
            }
        } else if (mSimpleActionCntTmp1 < 0) {
            AddPosY(-v, true);
            if (GetPosY() <= low) {
                mSimpleActionCntTmp1 = 1;
                // The direction has just flipped, so this gives at most one shot per bob.
                if (Id() == MonsterId::BUTTERFLY && GetJumpMoveY() <= 0.0f)
                    Shoot(BulletId::BLASTSHOT, ElementId::NORMAL, GetPosX(), GetPosY() + 0.06f, 0.0f, -1.0f, true,
                          0.1f, 0.5f);
            }
        }
        return;
    }
    StepDashY(deltaTime);
}

// Called once per pose period while no dash is under way. The counting monsters share
// mSimpleActionOptInt, which KindInit sets to 0, so their first period already counts as expired.
// In these cases the counter is reloaded before the other conditions are tested, so a turn that
// fails them is skipped, not postponed.
void MonsterSimple::BeePeriodStep() {
    const bool notRising = GetJumpMoveY() <= 0.0f;
    const float fs = FacingSign();
    switch (Id()) {
    case MonsterId::FLUFFY: {
        const int was = mSimpleActionOptInt--;
        if (was > 1) break;
        mSimpleActionOptInt = 10;
        if (mStatus.mLevel < 10 || !notRising) break;
        if (IsLookTargetHero()) {
            ShootAimed(BulletId::BLASTSHOT, ElementId::NORMAL, GetPosX(), GetPosY() + 0.01f, -0.03f, true, 0.02f,
                       0.5f);
            ChangePose(0);
            ChangeState(GUWA);
        } else {
            LookTargetHero();
            // Having only turned this time, it comes back in five periods instead of ten.
            mSimpleActionOptInt = 5;
        }
        break;
    }
    case MonsterId::PHOENIX: {
        const int was = mSimpleActionOptInt--;
        if (was > 1) break;
        mSimpleActionOptInt = Rnd().GetIntRand(20, 25);
        if (notRising)
            Shoot(BulletId::FIREBIT, ElementId::FIRE, GetPosX() - fs * 0.02f, GetPosY() - 0.04f, 0.0f, -1.0f, true,
                  0.1f, 0.5f);
        break;
    }
    case MonsterId::GASCLOUD: {
        const int was = mSimpleActionOptInt--;
        if (was > 1) break;
        mSimpleActionOptInt = Rnd().GetIntRand(10, 15);
        if (notRising) {
            Shoot(BulletId::EXPLOSION, ElementId::FIRE, GetPosX() + fs * 0.1f, GetPosY(), 0.0f, 0.0f, true, 0.1f, 0.5f);
            // The next period's flip in KindUpdate turns any nonzero pose back to 0, which ends
            // this one.
            ChangePose(3);
            ChangeState(GUWA);
        }
        break;
    }
    case MonsterId::KILLERBEE:
        if (notRising && IsLookTargetHero() && CalcDistanceYToTargetHero() < 0.08f) {
            mSimpleActionOptBool = true;
            // The target lies 0.2 beyond the hero in the facing direction, so the dash carries
            // through him. A nonzero x velocity is what hands control to StepDashX.
            mSimpleActionVectorTmp1 = {HeroX() + fs * 0.2f, HeroY()};
            mSimpleActionVectorTmp2 = {fs * static_cast<float>(mStatus.mActionTypeOpt4) * 0.02f, 0.0f};
            ChangePose(3);
            // Squash is not called by KindUpdate during a dash, so the body is put back to full
            // size first.
            SetBodyScale(1.0f, 1.0f);
        }
        break;
    case MonsterId::EYECATCHER:
        // Dives only from at least the lower bobbing height and when almost above the hero; the
        // target is the ground straight below, and x stays 0 so that StepDashY takes over.
        if (GetPosY() >= static_cast<float>(mStatus.mActionTypeOpt2) * 0.01f && CalcDistanceXToTargetHero() < 0.1f) {
            mSimpleActionVectorTmp1 = {GetPosX(), 0.0f};
            mSimpleActionVectorTmp2 = {0.0f, -static_cast<float>(mStatus.mActionTypeOpt4) * 0.02f};
            ChangePose(3);
            SetBodyScale(1.0f, 1.0f);
        }
        break;
    default: break;
    }
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::BEE>(float jumpMoveY, bool damageFlg) {
    // A dash ends on the ground.
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::BEE>() {}
