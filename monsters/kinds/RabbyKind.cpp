// Hoppers: small hops on the spot, then a big jump towards the hero; some shoot as they land or when hit.
#include "monsters/MonsterSimple.h"

#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "save/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::RABBY>() {
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    ChangeState(PONYON);
    mSimpleActionOptInt = mStatus.mActionTypeOpt4;
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::RABBY>(float deltaTime) {
    if (IsJumping()) {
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
        if (mSimpleActionCntTmp1 == 1 && Id() == MonsterId::OCTOPOT)
            Shoot(BulletId::WATERBOM, ElementId::WATER, GetPosX() + FacingSign() * 0.07f, GetPosY() + 0.01f,
                  FacingSign() * 0.45f, 0.45f, true, 0.0f, 1.0f);
        return;
    }
    // A big jump.
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    LookTargetHero();
    switch (mStatus.mActionTypeOpt1) {
    case 0: {
        ChangePose(2);
        float f = 1.0f;
        MonsterId::ID id = Id();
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
        const float g = ratio > 0.2f && ratio < 0.8f ? -1.0f : 1.0f;
        mSimpleActionVectorTmp1.x = g * mStatus.mMoveSpeed * (n - 1.0f) * Rnd().GetFloatRand(0.5f, 1.0f);
        DoJump(mStatus.mJumpPower * ((n - 1.0f) * 0.5f + 1.0f));
        mSimpleActionCntTmp2 = 1;
        ChangePose(2);
        break;
    }
    default: break;
    }
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::RABBY>(float jumpMoveY, bool damageFlg) {
    if (damageFlg) return;
    const float fs = FacingSign();
    const float x = GetPosX(), y = GetPosY();
    switch (Id()) {
    case MonsterId::KINGMUSH:
        Shoot(BulletId::SMOKE_SHOT, ElementId::DARK, x - fs * 0.08f, y + 0.05f, 0.0f, 1.0f, false, 0.1f, 0.5f);
        break;
    case MonsterId::DROPEYE:
        if (jumpMoveY < -0.8f) Shoot(BulletId::WATER_BLAST, ElementId::WATER, x - fs * 0.01f, y, 0.0f, -1.0f, true, 0.1f, 1.0f);
        break;
    case MonsterId::LEAFY:
        Shoot(BulletId::SPROUT, ElementId::LEAF, x - fs * 0.18f, 0.0f, fs * 0.6f, 1.0f, true, 0.1f, 1.0f);
        break;
    case MonsterId::ROOTEYE:
        if (jumpMoveY < -0.8f) {
            Shoot(BulletId::NEEDLE_SHOT_3, ElementId::EARTH, x + fs * 0.06f, 0.0f, fs * 0.6f, 1.0f, false, 0.0f, 1.0f);
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_SLASH);
        }
        break;
    case MonsterId::VOLTER:
        if (jumpMoveY < -0.6f) Shoot(BulletId::THUNDER_BOLT, ElementId::EARTH, x, 0.0f, 0.0f, 0.0f, true, 0.0f, 1.0f);
        break;
    case MonsterId::ICEDRAKE:
        Shoot(BulletId::BLAST_S, ElementId::ICE, x - 0.08f, 0.0f, 0.0f, 0.0f, false, 0.1f, 1.0f);
        Shoot(BulletId::BLAST_S, ElementId::ICE, x + 0.08f, 0.0f, 0.0f, 0.0f, false, 0.1f, 1.0f);
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_ICE);
        break;
    case MonsterId::CYCLOPS: {
        ObjBullet* b = BULLET_MANAGER ? BULLET_MANAGER->GetFreeBullet() : nullptr;
        if (!b) break;
        if (--mSimpleActionOptInt <= 0) {
            mSimpleActionOptInt = mStatus.mActionTypeOpt4;
            float th = CalcShootRadToTargetHero(0.03f);
            b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::THUNDER, mStatus.mDamagePower, 1.0f, ElementId::ELEC,
                          0, x, y + 0.03f, std::cos(th), std::sin(th), IsLeft(), true, 0.1f, 1.0f);
        } else {
            b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::BRIGHT_BLAST, mStatus.mDamagePower, 1.0f,
                          ElementId::LIGHT, 0, x + fs * 0.01f, y + 0.08f, fs, 0.0f, IsLeft(), true, 0.0f, 1.0f);
        }
        break;
    }
    default: break;
    }
    ChangePose(mPose < 2 ? 1 - mPose : 1);
    ChangeState(PONYON);
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::RABBY>() {
    const float fs = FacingSign();
    const float x = GetPosX(), y = GetPosY();
    switch (Id()) {
    case MonsterId::MANDRAGORA:
        Shoot(BulletId::MULTI_SHOT_5, ElementId::LEAF, x - fs * 0.04f, y + 0.03f, 0.0f, 1.0f, true, 0.0f, 1.0f);
        break;
    case MonsterId::ACORNY:
        Shoot(BulletId::SEED, ElementId::NORMAL, x, y + 0.1f, fs * 0.3f, 1.0f, true, 0.0f, 1.0f);
        break;
    case MonsterId::SLIMEKING:
        if (mStatus.mLevel >= 8 && Rnd().GetRand() < 0.5f)
            Shoot(BulletId::WATERBOM, ElementId::NORMAL, x, y, 0.0f, 1.0f, true, 0.1f, 1.0f);
        break;
    default: break;
    }
}
