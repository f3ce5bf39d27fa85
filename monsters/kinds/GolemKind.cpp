// SPDX-License-Identifier: MIT
// Rollers: hop towards the hero and now and then curl up and roll; some shoot on landing.
#include "monsters/MonsterSimple.h"

#include "monsters/kinds/MonsterRoutineTable.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

// mSimpleActionOptInt counts the ground starts left before a roll, and mSimpleActionOptFloat is
// the sideways speed of a hop.
template <>
void MonsterSimple::KindInit<MonsterActionTypeId::GOLEM>() {
    LookTargetHero();
    mSimpleActionOptInt = Rnd().GetIntRand(0, mStatus.mActionTypeOpt2);
    mSimpleActionOptFloat = 0.0f;
}

// The pose doubles as the mode: 3 is a hop and 4 to 7 are the frames of a roll. In the air it
// selects the movement; on the ground the countdown chooses which of the two to start, so changing
// a pose in mid-air also changes how the monster moves.
template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::GOLEM>(float deltaTime) {
    if (IsPoseCountOver()) {
        float speed = static_cast<float>(mStatus.mActionTypeOpt4) * 0.1f;
        // An option of 20 gives a rate of 2 and halves the interval; 0 keeps the plain interval
        // and avoids dividing by zero.
        SetSimplePoseCount(speed > 0.0f ? mStatus.mInterval / speed : mStatus.mInterval);
        if (mPose >= 4 && mPose <= 7) ChangePose(mPose == 7 ? 4 : mPose + 1);
    }
    if (IsJumping()) {
        if (mPose == 3) {
            // Zero, and so straight up, unless BEHEMOTH's landing has set a drift.
            MoveBy(mSimpleActionOptFloat, deltaTime);
        } else if (mPose >= 4 && mPose <= 7) {
            MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
            BounceAtEdges();
        }
        return;
    }
    // Tested before the decrement: a stored 3 gives two hops and then a roll. The extra 1 in the
    // reload below therefore makes the drawn number equal to the hops in between.
    const bool fired = mSimpleActionOptInt <= 1;
    --mSimpleActionOptInt;
    if (fired) {
        // A roll.
        mSimpleActionOptInt = Rnd().GetIntRand(mStatus.mActionTypeOpt1, mStatus.mActionTypeOpt2 + 1) + 1;
        ChangePose(4);
        DoJump(mStatus.mJumpPower * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f);
        return;
    }
    // A hop.
    LookTargetHero();
    ChangePose(3);
    DoJump(mStatus.mJumpPower);
    const float fs = FacingSign();
    if (Id() == MonsterId::CACTUSKING) {
        Shoot(BulletId::SPROUT, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, true, 0.1f, 1.0f);
    } else if (Id() == MonsterId::BEHEMOTH) {
        Shoot(BulletId::FIREBALL, ElementId::NORMAL, GetPosX() + fs * 0.08f, GetPosY() + 0.08f,
              fs * Rnd().GetFloatRand(0.0f, 0.25f), Rnd().GetFloatRand(1.0f, 1.5f), true, 0.1f, 1.0f);
    }
}

// What each monster of the type does of its own as it lands.

// Stands, and drifts sideways a random bit in its next hop.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::BEHEMOTH>(float jumpMoveY) {
    ChangePose(1);
    ChangeState(PONYON);
    // Has to follow the reset in KindLanding, which would otherwise wipe it. The factor of 0.05
    // turns a draw of -6 into a speed of -0.3.
    mSimpleActionOptFloat = static_cast<float>(Rnd().GetIntRand(-6, 7)) * 0.05f;
}

// Mostly bounces on out of a roll, sprouting from a hard landing.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::CACTUSKING>(float jumpMoveY) {
    // The pose stays above 3 on a bounce, so KindUpdate goes on rolling and the hop countdown is
    // not touched.
    if (mPose > 3 && Rnd().GetRand() < 0.8f) {
        if (jumpMoveY < -0.75f)
            Shoot(BulletId::SPROUT, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, true, 0.1f, 1.0f);
        // The landing speed is negative, so the minus sign sends it up again with a fifth less:
        // -1.0 becomes a jump of 0.8.
        DoJump(-0.8f * jumpMoveY);
    } else {
        ChangePose(1);
        ChangeState(PONYON);
    }
}

// A roll ends in a burst of stones.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::GOLEM>(float jumpMoveY) {
    // Must be tested before the pose is set to 1 below, as the pose is the only sign that this was
    // a roll.
    if (mPose > 3) {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_BLOW);
        Shoot(BulletId::STONEBOM, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, false, 0.1f, 1.0f);
    }
    ChangePose(1);
    ChangeState(PONYON);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::GOLEM>(float jumpMoveY, bool damageFlg) {
    // A landing from damage keeps the pose and the drift and runs none of the monsters' own
    // routines.
    if (damageFlg) return;
    mSimpleActionOptFloat = 0.0f;
    using Routine = void (MonsterSimple::*)(float);
    // Built once, on the first landing. A monster without a line here gets a null routine and does
    // nothing more. The specialisations have to be declared before the table names them.
    static const std::pair<MonsterId::ID, Routine> kLandings[] = {
        {MonsterId::BEHEMOTH, &MonsterSimple::MonsterLandingOf<MonsterId::BEHEMOTH>},
        {MonsterId::CACTUSKING, &MonsterSimple::MonsterLandingOf<MonsterId::CACTUSKING>},
        {MonsterId::GOLEM, &MonsterSimple::MonsterLandingOf<MonsterId::GOLEM>},
    };
    if (const Routine own = MonsterRoutineOf(kLandings, Id())) (this->*own)(jumpMoveY);
}

// Only GOLEM answers a hit, with a stone thrown up and to the side it is facing away from.
template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::GOLEM>() {
    if (Id() == MonsterId::GOLEM)
        Shoot(BulletId::STONEBOM, ElementId::NORMAL, GetPosX(), GetPosY(), -FacingSign() * 0.4f, 1.0f, false, 0.1f,
              1.0f);
}
