// SPDX-License-Identifier: MIT
// Bluegills: cruise at a chosen height and bounce off the walls.
#include "monsters/MonsterSimple.h"

#include "ids/RandomManager.h"

#include <algorithm>

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

void MonsterSimple::PickBluegillCruise() {
    const int j = Rnd().GetIntRand(0, std::max(1, mStatus.mActionTypeOpt4));
    const float jitter = static_cast<float>(j) * 0.01f;
    mSimpleActionVectorTmp1.x = mStatus.mMoveSpeed * (Rnd().GetRand() < 0.5f ? 1.0f - jitter : 1.0f + jitter);
    const int lo = mStatus.mActionTypeOpt2, hi = std::max(mStatus.mActionTypeOpt2 + 1, mStatus.mActionTypeOpt3);
    mSimpleActionVectorTmp1.y = static_cast<float>(Rnd().GetIntRand(lo, hi)) * 0.01f;
}

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::BLUEGILL>() {
    LookTargetHero();
    PickBluegillCruise();
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::BLUEGILL>(float deltaTime) {
    // The pose flips and its timer restarts by the time left as the frame's
    // move begins, so a leap does not lose the period's end.
    const bool periodOver = IsPoseCountOver();
    if (!IsJumping()) {
        ChangePose(0);
        DoJump(mStatus.mJumpPower * Rnd().GetFloatRand(0.5f, 1.0f));
    }
    const float fs = FacingSign();
    if (GetJumpMoveY() > 0.0f) {
        MoveBy(fs * mSimpleActionVectorTmp1.x, deltaTime);
        return;
    }
    if (periodOver) ChangePose(1 - mPose);
    Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
    const float h = mSimpleActionVectorTmp1.y;
    const float y = GetPosY();
    if (y > h) SetPosY(std::max(h, y - (y - h) * deltaTime));
    else if (y < h) SetPosY(std::min(h, y + (h - y) * deltaTime));
    MoveBy(FacingSign() * mSimpleActionVectorTmp1.x, deltaTime);
    BounceAtEdges();
    if (periodOver) SetSimplePoseCount(mStatus.mInterval);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::BLUEGILL>(float jumpMoveY, bool damageFlg) {
    if (damageFlg) PickBluegillCruise();
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::BLUEGILL>() {}
