// SPDX-License-Identifier: MIT
// Eyeballs: bob and keep their distance from the hero, shooting.
#include "monsters/MonsterSimple.h"

#include "ids/RandomManager.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::EYEBALL>() {
    // 1 means sinking and 0 rising.
    mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 0 : 1;
    mSimpleActionCntTmp2 = mStatus.mActionTypeOpt4;
    // The distance to keep from the hero, varied per monster: an option of 25 gives 0.5, spread
    // between about 0.3 and 0.7.
    mSimpleActionOptFloat = static_cast<float>(mStatus.mActionTypeOpt2) * 0.02f + Rnd().GetFloatRand(-0.2f, 0.2f);
    LookTargetHero();
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::EYEBALL>(float deltaTime) {
    if (!IsJumping()) DoJump(mStatus.mJumpPower);
    // Pose 1, set when shooting, lasts only as long as the GUWA state does.
    if (GetState() != GUWA && mPose != 0) ChangePose(0);
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        LookTargetHero();
        // Periods that end while still rising do not count towards the next shot. With
        // mActionTypeOpt4 at 3, every third counted period shoots.
        if (GetJumpMoveY() <= 0.0f) {
            const int was = mSimpleActionCntTmp2--;
            if (was <= 1) {
                mSimpleActionCntTmp2 = mStatus.mActionTypeOpt4;
                ShootAimed(static_cast<BulletId::ID>(mStatus.mActionTypeOpt3), ElementId::NORMAL, GetPosX(), GetPosY(),
                           0.0f, true, 0.1f, 1.0f);
                ChangeState(GUWA);
                ChangePose(1);
            }
        }
    }
    // The sine is 0 at both ends of the period and 1 halfway, where the body is 0.9 wide and 1.1
    // high, so the scale does not jump when the period restarts.
    const float b = 0.1f * std::sin(CalcSimplePoseRatio() * kPi);
    SetBodyScale(1.0f - b, 1.0f + b);
    const float v = static_cast<float>(mStatus.mActionTypeOpt1) * 0.01f * deltaTime;
    if (mSimpleActionCntTmp1 != 0) {
        AddPosY(-v, true);
        if (GetPosY() <= 0.05f) {
            // Clamping as the direction turns keeps the bob within 0.05 and 0.4, however large the
            // step was.
            SetPosY(0.05f);
            mSimpleActionCntTmp1 = 0;
        }
    } else {
        AddPosY(v, true);
        if (GetPosY() >= 0.4f) {
            SetPosY(0.4f);
            mSimpleActionCntTmp1 = 1;
        }
    }
    const float c = std::fabs(GetPosX() - HeroX());
    const float keep = mSimpleActionOptFloat;
    const float fs = FacingSign();
    // The band of 0.1 below the kept distance has no movement, which stops jitter. With 0.5 to
    // keep, it approaches at 0.6, stands at 0.45 and backs off at 0.3. A kept distance of 0.1 or
    // less never backs off.
    if (c > keep) {
        MoveBy(fs * mStatus.mMoveSpeed, deltaTime);
    } else if (c < keep - 0.1f) {
        const float ratio = GetPosRatioX();
        // Close to an edge with the hero within 0.1, backing off could pin it there, so it moves
        // towards the middle whichever way it faces.
        if (c < 0.1f && ratio < 0.2f) MoveBy(mStatus.mMoveSpeed, deltaTime);
        else if (c < 0.1f && ratio > 0.8f) MoveBy(-mStatus.mMoveSpeed, deltaTime);
        else MoveBy(-fs * mStatus.mMoveSpeed, deltaTime);
    }
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::EYEBALL>(float jumpMoveY, bool damageFlg) {
    if (!damageFlg) ChangeState(PONYON);
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::EYEBALL>() {}
