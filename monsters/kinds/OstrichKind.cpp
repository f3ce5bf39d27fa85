// SPDX-License-Identifier: MIT
// Runners: run to and fro and leap at the hero from the right distance; some shoot as they land.
#include "monsters/MonsterSimple.h"

#include "battle/UnitHero.h"
#include "engine/Input.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::OSTRICH>() {
    LookTargetHero();
    // A random start keeps a group of runners from leaping in step.
    mSimpleActionCntTmp1 = Rnd().GetIntRand(1, mStatus.mActionTypeOpt4);
    // Extra running speed, which the SANDWORM landing raises and KindUpdate wears off.
    mSimpleActionOptFloat = 0.0f;
}

// On the ground it picks the running pose and decides whether to leap; the movement at the end
// applies on the ground and in the air alike, so a leap keeps the running speed.
template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::OSTRICH>(float deltaTime) {
    if (!IsJumping()) {
        bool periodic = false;
        if (IsPoseCountOver()) {
            SetSimplePoseCount(mStatus.mInterval * 2.0f);
            // A counter below 1 is left alone, so loading an mActionTypeOpt4 of 0 ends the timed
            // leaps and leaves those by distance. With 3, every third period on the ground leaps.
            if (mSimpleActionCntTmp1 >= 1) {
                const int was = mSimpleActionCntTmp1--;
                if (was == 1) {
                    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt4;
                    periodic = true;
                }
            }
        }
        // Multiplying by 3.99 keeps a full ratio of 1.0 at 3 instead of 4. Step 3 then reuses pose
        // 1, which gives the cycle 0, 1, 2, 1; a ratio of 0.8 makes 3.19, so step 3 and pose 1.
        int pose = mSimplePoseCountMax > 0.0f
                       ? static_cast<int>(mSimplePoseCountNow / mSimplePoseCountMax * 3.99f)
                       : 0;
        if (pose == 3) pose = 1;
        if (pose != mPose) ChangePose(pose);
        Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
        BounceAtEdges();
        // The options count steps of 0.02, so 10 and 20 mean a leap from 0.2 to 0.4 away, both
        // ends included. A timed leap ignores distance and facing.
        const float range = CalcDistanceXToTargetHero() / 0.02f;
        if (periodic || (IsLookTargetHero() && range >= static_cast<float>(mStatus.mActionTypeOpt2) &&
                         range <= static_cast<float>(mStatus.mActionTypeOpt3))) {
            ChangePose(2);
            DoJump(mStatus.mJumpPower);
        }
    }
    MoveBy(FacingSign() * (mStatus.mMoveSpeed + mSimpleActionOptFloat), deltaTime);
    const float frame = engine::Time::DeltaTime();
    // Wears off by 1 per unit of engine time, not by the deltaTime passed in, and stops at zero
    // without changing sign: a boost of 0.8 is gone after 0.8.
    if (mSimpleActionOptFloat > 0.0f) mSimpleActionOptFloat = std::max(0.0f, mSimpleActionOptFloat - frame);
    else if (mSimpleActionOptFloat < 0.0f) mSimpleActionOptFloat = std::min(0.0f, mSimpleActionOptFloat + frame);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::OSTRICH>(float jumpMoveY, bool damageFlg) {
    if (damageFlg) return;
    // Taken before any turn below. MANEATER turns first and so reads the sign again, while
    // SANDWORM uses this one only when it already faces the hero.
    const float fs = FacingSign();
    const float x = GetPosX(), y = GetPosY();
    if (Id() == MonsterId::MANEATER) {
        LookTargetHero();
        ChangeState(PONYON);
        const float f = FacingSign();
        // Three answers by situation: needles from the ground on both sides when the hero is
        // within 0.5, an aimed shot if he is farther off and in the air, and a lobbed seed if he
        // is on the ground.
        if (CalcDistanceXToTargetHero() < 0.5f) {
            for (float dx : {-0.36f, -0.12f, 0.12f, 0.36f})
                Shoot(BulletId::NEEDLE_SHOT, ElementId::EARTH, x + dx, 0.0f, 0.0f, 1.0f, false, 0.0f, 1.0f);
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_SLASH);
        } else if (TARGET_HERO->IsJumping()) {
            ShootAimed(BulletId::NEEDLE_SHOT_3, ElementId::LEAF, x + f * 0.03f, y, 0.04f, true, 0.1f, 1.0f);
        } else {
            Shoot(BulletId::SEED, ElementId::LEAF, x + f * 0.03f, y, f * 0.4f, 0.7f, true, 0.1f, 1.0f);
        }
    } else if (Id() == MonsterId::SANDWORM) {
        if (IsLookTargetHero()) {
            Shoot(BulletId::STONEBOM, ElementId::EARTH, x + fs * 0.09f, y, fs * 1.0f, 0.5f, true, 0.0f, 1.0f);
            ChangeState(PONYON);
        } else {
            LookTargetHero();
            // Facing away, it spends the landing on turning and then runs faster for a while
            // instead of shooting.
            mSimpleActionOptFloat = 0.8f;
        }
    }
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::OSTRICH>() {
    if (Id() == MonsterId::MANEATER)
        Shoot(BulletId::SEED, ElementId::LEAF, GetPosX(), GetPosY() + 0.04f, -FacingSign() * 0.2f, 1.0f, true, 0.1f,
              1.0f);
}
