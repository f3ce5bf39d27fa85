// SPDX-License-Identifier: MIT
// Hoppers: small hops on the spot, then a big jump towards the hero; some shoot as they land or when hit.
#include "monsters/MonsterSimple.h"

#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "monsters/kinds/MonsterRoutineTable.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

// mSimpleActionCntTmp1 counts the small hops left before a big jump. mSimpleActionOptInt has two
// uses: the strength in jump case 2 and the countdown to CYCLOPS's bolt.
template <>
void MonsterSimple::KindInit<MonsterActionTypeId::RABBY>() {
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    ChangeState(PONYON);
    mSimpleActionOptInt = mStatus.mActionTypeOpt4;
}

// Each landing leads to one decision here: another small hop while the count lasts, otherwise a
// big jump of the sort mActionTypeOpt1 names. The choice is stored in mSimpleActionCntTmp2 and
// mSimpleActionVectorTmp1.x, which then carry the flight until the next landing.
template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::RABBY>(float deltaTime) {
    if (IsJumping()) {
        // Only a big jump sets the flag to 1, so small hops stay on the spot although they store a
        // speed too.
        if (mSimpleActionCntTmp2 == 1) MoveBy(FacingSign() * mSimpleActionVectorTmp1.x, deltaTime);
        return;
    }
    const float opt3 = static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f;
    if (mSimpleActionCntTmp1 >= 1) {
        // A small hop on the spot.
        --mSimpleActionCntTmp1;
        mSimpleActionVectorTmp1.x = mStatus.mMoveSpeed;
        DoJump(opt3);
        mSimpleActionCntTmp2 = 0;
        ChangePose(2);
        // The count is already lowered, so this is the last small hop but one: starting from 3,
        // the second hop shoots. With fewer than 2 hops it never does.
        if (mSimpleActionCntTmp1 == 1 && Id() == MonsterId::OCTOPOT)
            Shoot(BulletId::WATERBOM, ElementId::WATER, GetPosX() + FacingSign() * 0.07f, GetPosY() + 0.01f,
                  FacingSign() * 0.45f, 0.45f, true, 0.0f, 1.0f);
        return;
    }
    // A big jump.
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    // Facing is settled before the switch, as the cases measure their direction from it.
    LookTargetHero();
    switch (mStatus.mActionTypeOpt1) {
    case 0: {
        ChangePose(2);
        float f = 1.0f;
        MonsterId::ID id = Id();
        // Fits the jump to the distance: 0.5 away gives 0.5 * 0.8 + 0.4 = 0.8, standing on the
        // hero gives 0.4, and anything from 1.1 on gives 1.28. The factor scales speed and jump
        // power together, so a near hero gets a lower and shorter jump.
        if (id == MonsterId::SLIMEKING || id == MonsterId::ICEDRAKE || id == MonsterId::YETI)
            f = std::min(CalcDistanceXToTargetHero(), 1.1f) * 0.8f + 0.4f;
        else if (id == MonsterId::KINGMUSH)
            f = Rnd().GetFloatRand(0.5f, 1.0f);
        mSimpleActionVectorTmp1.x = f * mStatus.mMoveSpeed;
        DoJump(f * mStatus.mJumpPower);
        mSimpleActionCntTmp2 = 1;
        break;
    }
    case 1:
        mSimpleActionVectorTmp1.x = mStatus.mMoveSpeed;
        // Within 0.2 of the hero it makes the full jump; farther off it closes in with hops of the
        // small jump's power, which do travel because the flag is set to 1 below.
        if (CalcDistanceXToTargetHero() < 0.2f) {
            ChangePose(2);
            DoJump(mStatus.mJumpPower);
        } else {
            DoJump(opt3);
        }
        mSimpleActionCntTmp2 = 1;
        break;
    case 2: {
        const float n = static_cast<float>(mSimpleActionOptInt);
        const float ratio = GetPosRatioX();
        // Having just turned to the hero, -1 means jumping away from him. Near either edge there
        // is no room for that, so it jumps towards him.
        const float g = ratio > 0.2f && ratio < 0.8f ? -1.0f : 1.0f;
        // With n at 3 the speed is up to twice the move speed and the jump power is doubled; with
        // n at 1 it goes straight up at plain power.
        mSimpleActionVectorTmp1.x = g * mStatus.mMoveSpeed * (n - 1.0f) * Rnd().GetFloatRand(0.5f, 1.0f);
        DoJump(mStatus.mJumpPower * ((n - 1.0f) * 0.5f + 1.0f));
        mSimpleActionCntTmp2 = 1;
        ChangePose(2);
        break;
    }
    default: break;
    }
}

// What each monster of the type does of its own as it lands from a big jump.

template <>
void MonsterSimple::MonsterLandingOf<MonsterId::KINGMUSH>(float jumpMoveY) {
    Shoot(BulletId::SMOKE_SHOT, ElementId::DARK, GetPosX() - FacingSign() * 0.08f, GetPosY() + 0.05f, 0.0f, 1.0f, false,
          0.1f, 0.5f);
}

template <>
void MonsterSimple::MonsterLandingOf<MonsterId::DROPEYE>(float jumpMoveY) {
    // The landing speed is negative, so only a fall faster than 0.8 splashes: -0.9 does and -0.8
    // does not.
    if (jumpMoveY < -0.8f)
        Shoot(BulletId::WATER_BLAST, ElementId::WATER, GetPosX() - FacingSign() * 0.01f, GetPosY(), 0.0f, -1.0f, true,
              0.1f, 1.0f);
}

// Starts 0.18 behind the monster at ground height and heads forwards, so it passes beneath the
// monster.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::LEAFY>(float jumpMoveY) {
    const float fs = FacingSign();
    Shoot(BulletId::SPROUT, ElementId::LEAF, GetPosX() - fs * 0.18f, 0.0f, fs * 0.6f, 1.0f, true, 0.1f, 1.0f);
}

template <>
void MonsterSimple::MonsterLandingOf<MonsterId::ROOTEYE>(float jumpMoveY) {
    // Leaving early skips the sound as well as the shot after a soft landing.
    if (jumpMoveY >= -0.8f) return;
    const float fs = FacingSign();
    Shoot(BulletId::NEEDLE_SHOT_3, ElementId::EARTH, GetPosX() + fs * 0.06f, 0.0f, fs * 0.6f, 1.0f, false, 0.0f, 1.0f);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_SLASH);
}

template <>
void MonsterSimple::MonsterLandingOf<MonsterId::VOLTER>(float jumpMoveY) {
    if (jumpMoveY < -0.6f)
        Shoot(BulletId::THUNDER_BOLT, ElementId::EARTH, GetPosX(), 0.0f, 0.0f, 0.0f, true, 0.0f, 1.0f);
}

// No speed is tested, so the pair of blasts, one on each side, follows small hops too.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::ICEDRAKE>(float jumpMoveY) {
    const float x = GetPosX();
    Shoot(BulletId::BLAST_S, ElementId::ICE, x - 0.08f, 0.0f, 0.0f, 0.0f, false, 0.1f, 1.0f);
    Shoot(BulletId::BLAST_S, ElementId::ICE, x + 0.08f, 0.0f, 0.0f, 0.0f, false, 0.1f, 1.0f);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_ICE);
}

// Every few landings a bolt at the hero, a flash in between.
template <>
void MonsterSimple::MonsterLandingOf<MonsterId::CYCLOPS>(float jumpMoveY) {
    ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
    // Returns before the countdown is touched, so when no bullet is free the turn is kept for the
    // next landing.
    if (!b) return;
    const float fs = FacingSign();
    const float x = GetPosX(), y = GetPosY();
    // With mActionTypeOpt4 at 3, two landings flash and the third throws the bolt; at 1 or less
    // every landing throws it.
    if (--mSimpleActionOptInt <= 0) {
        mSimpleActionOptInt = mStatus.mActionTypeOpt4;
        // The angle is worked out for a start 0.03 above the monster, the same offset as in the
        // call below; change both together or the aim is off.
        float th = CalcShootRadToTargetHero(0.03f);
        b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::THUNDER, mStatus.mDamagePower, 1.0f, ElementId::ELEC, 0, x,
                      y + 0.03f, std::cos(th), std::sin(th), IsLeft(), true, 0.1f, 1.0f);
    } else {
        b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::BRIGHT_BLAST, mStatus.mDamagePower, 1.0f, ElementId::LIGHT,
                      0, x + fs * 0.01f, y + 0.08f, fs, 0.0f, IsLeft(), true, 0.0f, 1.0f);
    }
}

// Runs the monster's own routine after every landing without damage, small hops included, as
// mSimpleActionCntTmp2 is not looked at. Routines meant for hard landings therefore test the speed
// themselves.
template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::RABBY>(float jumpMoveY, bool damageFlg) {
    if (damageFlg) return;
    using Routine = void (MonsterSimple::*)(float);
    static const std::pair<MonsterId::ID, Routine> kLandings[] = {
        {MonsterId::KINGMUSH, &MonsterSimple::MonsterLandingOf<MonsterId::KINGMUSH>},
        {MonsterId::DROPEYE, &MonsterSimple::MonsterLandingOf<MonsterId::DROPEYE>},
        {MonsterId::LEAFY, &MonsterSimple::MonsterLandingOf<MonsterId::LEAFY>},
        {MonsterId::ROOTEYE, &MonsterSimple::MonsterLandingOf<MonsterId::ROOTEYE>},
        {MonsterId::VOLTER, &MonsterSimple::MonsterLandingOf<MonsterId::VOLTER>},
        {MonsterId::ICEDRAKE, &MonsterSimple::MonsterLandingOf<MonsterId::ICEDRAKE>},
        {MonsterId::CYCLOPS, &MonsterSimple::MonsterLandingOf<MonsterId::CYCLOPS>},
    };
    if (const Routine own = MonsterRoutineOf(kLandings, Id())) (this->*own)(jumpMoveY);
    // Poses 0 and 1 alternate from landing to landing, and the jumping pose 2 goes to 1. The far
    // hop of case 1 sets no pose, which is where the alternation shows.
    ChangePose(mPose < 2 ? 1 - mPose : 1);
    ChangeState(PONYON);
}

// What each monster of the type does of its own when hit.

template <>
void MonsterSimple::MonsterHitOf<MonsterId::MANDRAGORA>() {
    Shoot(BulletId::MULTI_SHOT_5, ElementId::LEAF, GetPosX() - FacingSign() * 0.04f, GetPosY() + 0.03f, 0.0f, 1.0f, true,
          0.0f, 1.0f);
}

template <>
void MonsterSimple::MonsterHitOf<MonsterId::ACORNY>() {
    Shoot(BulletId::SEED, ElementId::NORMAL, GetPosX(), GetPosY() + 0.1f, FacingSign() * 0.3f, 1.0f, true, 0.0f, 1.0f);
}

template <>
void MonsterSimple::MonsterHitOf<MonsterId::SLIMEKING>() {
    // The level is tested first, so below 8 no random number is drawn; from 8 on about half the
    // hits answer.
    if (mStatus.mLevel >= 8 && Rnd().GetRand() < 0.5f)
        Shoot(BulletId::WATERBOM, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, 1.0f, true, 0.1f, 1.0f);
}

// Looks up the answer to a hit in the same way as the landings; a monster that is not in the table
// does nothing.
template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::RABBY>() {
    using Routine = void (MonsterSimple::*)();
    static const std::pair<MonsterId::ID, Routine> kHits[] = {
        {MonsterId::MANDRAGORA, &MonsterSimple::MonsterHitOf<MonsterId::MANDRAGORA>},
        {MonsterId::ACORNY, &MonsterSimple::MonsterHitOf<MonsterId::ACORNY>},
        {MonsterId::SLIMEKING, &MonsterSimple::MonsterHitOf<MonsterId::SLIMEKING>},
    };
    if (const Routine own = MonsterRoutineOf(kHits, Id())) (this->*own)();
}
