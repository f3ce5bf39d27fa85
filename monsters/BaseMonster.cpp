/*
 * Runs a monster as a state machine with a countdown per state. InitMonster starts it in BORN and
 * SubUpdate brings it to BATTLE; a hit with a reaction leads through DAMAGE and PONYON back to
 * BATTLE, and a hit that uses up the life leads to DEATH, after which the object is disabled.
 * SubCollideProcess turns waiting attackers into AddDamage calls, which set the life, the
 * invulnerability and the next state. ChangeState sets the state and its countdown together, so
 * state changes have to go through it.
 */
#include "monsters/BaseMonster.h"
#include "monsters/MonsterParamData.h"

#include "battle/BulletManager.h"
#include "ui/ColorMaster.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabelManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "equipment/HeroStatusData.h"
#include "frame/GameConst.h"
#include "quests/QuestResultData.h"
#include "save/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

// A pointer member that is not listed here, or in the base class, is not translated for a clone,
// so a new reference needs its own line.
void BaseMonster::RemapReferences(const engine::CloneMap& map) {
    BaseObj::RemapReferences(map);
    BULLET_MANAGER = map.Map(BULLET_MANAGER);
    DMG_LBL_MANAGER = map.Map(DMG_LBL_MANAGER);
    TARGET_HERO = map.Map(TARGET_HERO);
    BODY_GROUP = map.Map(BODY_GROUP);
    SPRITE_HEAD = map.Map(SPRITE_HEAD);
}

void BaseMonster::InitMonster(MonsterId::ID id, int level, bool bossFlg) {
    mStatus.InitMonsterStatusData(id, level, bossFlg);
    // The attack is derived from the status, so the status has to be filled first.
    mAttackData.InitAttackData(mStatus);
    mMutekiCount = 0.0f;
    mBlowSpeed = 0.5f;
    mDamageContinueCount = 0.0f;
    mDamageContinueNum = 0;
    mJumpMoveY = 0.0f;
    if (BODY_GROUP) {
        // The blink and the death animation both switch this group off, so a monster that is used
        // again has to be made visible here.
        BODY_GROUP->SetActive(true);
        BODY_GROUP->SetLocalScale(bossFlg ? 1.4f : 1.0f, bossFlg ? 1.4f : 1.0f);
    }
    if (SPRITE_HEAD) {
        // The target's colour shows the weakness.
        engine::Color c = ColorMaster::GetColor(ElementId::GetColorId(mStatus.mWeakElementId));
        if (mStatus.mWeakElementId == ElementId::NORMAL) c = engine::Color::FromBytes(236, 72, 72);
        SPRITE_HEAD->SetColor(c);
    }
    // A monster with the ZERO id stays in the ZERO state: not live, without gravity and not open
    // to hits.
    ChangeState(id == MonsterId::ZERO ? ZERO : BORN);
}

// Starts the state's countdown at its full length. States without a length get 0, which SubUpdate
// reads as a ratio of 0. DAMAGE ends by reaching the ground, not by its countdown.
void BaseMonster::ChangeState(STATE state) {
    mState = state;
    switch (state) {
    case BORN: mStateCountMax = BORN_TIME; break;
    case PONYON: mStateCountMax = PONYON_TIME; break;
    case DAMAGE: mStateCountMax = 0.5f; break;
    case DEATH: mStateCountMax = DEATH_TIME; break;
    default: mStateCountMax = 0.0f; break;
    }
    mStateCountNow = mStateCountMax;
}

bool BaseMonster::IsMuteki() const {
    // Hits count only in BATTLE, GUWA and PONYON, and there only once the invulnerable time has
    // run out. Rising, flying back and dying monsters ignore them.
    return !(mState == BATTLE || mState == GUWA || mState == PONYON) || mMutekiCount > 0.0f;
}

float BaseMonster::SubGetGravity() const { return IsLive() ? mStatus.mGravity : 0.0f; }

void BaseMonster::SubCollideProcess() {
    while (BaseObj* a = GetCollideReserveAttacker()) {
        // This is tested again for each attacker: the first hit that lands sets the invulnerable
        // time or the DEATH state, so the others waiting in the same pass do no damage.
        if (IsMuteki()) continue;
        if (a->GetObjTypeId() == ObjTypeId::BULLET) {
            auto* b = dynamic_cast<ObjBullet*>(a);
            if (!b || !b->CheckBulletType(BulletTypeId::HERO_ATTACK) || !b->GetAttackData().HasDamage()) continue;
            float m = b->GetAttackData().mMotionRatio;
            // DAMAGE pushes the monster away from the side it faces, so it is first turned against
            // the bullet's flight. Bullets with a motion ratio below 0.8 hurt without turning it
            // or knocking it back.
            if (m >= 0.8f && b->IsLeft() == IsLeft()) SetLeftFlg(!b->IsLeft(), false);
            AddDamage(b->GetAttackData(), b->IsLeft() ? -0.3f : 0.3f, m >= 0.8f);
            b->DoHitReaction();
        } else if (a->GetObjTypeId() == ObjTypeId::HERO) {
            auto* hero = dynamic_cast<UnitHero*>(a);
            if (!hero || !hero->GetAttackData().HasDamage()) continue;
            float blow = hero->GetAttackMoveX() * 0.5f;
            BulletId::ID magic = hero->GetHitCreateBulletId();
            if (magic != BulletId::ZERO) {
                ObjBullet* b = BULLET_MANAGER ? BULLET_MANAGER->GetFreeBullet() : nullptr;
                if (b) {
                    HeroStatusData* st = hero->GetStatus();
                    b->InitBullet(BulletTypeId::HERO_ATTACK, magic, st->mAttackPower, hero->GetAttackData().mMotionRatio,
                                  st->mElementId, st->mElementPower, GetPosX(),
                                  GetPosY() + BulletParamMaster::GetHitMagicOffsetY(magic), hero->GetAttackPowerX(),
                                  hero->GetAttackPowerY(), hero->IsLeft(), true, 0.0f, hero->GetAttackPowerScalar());
                    // When the created bullet has the hero's element, the damage comes from the
                    // hero's own attack data; otherwise it comes from the bullet's, so that the
                    // bullet's element counts.
                    const AttackData& atk = b->GetAttackData().mElementId == hero->GetAttackData().mElementId
                                                ? hero->GetAttackData()
                                                : b->GetAttackData();
                    AddDamage(atk, blow, true);
                }
            } else {
                AddDamage(hero->GetAttackData(), blow, true);
            }
            mBlowSpeed = hero->GetStatus()->mBlowUpRatio * 0.5f;
            // Facing the hero makes the knock back in DAMAGE carry the monster away from him.
            SetLeftFlg(hero->GetPosX() < GetPosX(), false);
        }
    }
}

void BaseMonster::AddDamage(const AttackData& atk, float blowPowerX, bool dmgReaction) {
    AddDamage(atk.CalcNormalDamageValue(), atk.IsCritical(), atk.mElementId, atk.CalcElementDamageValue(),
              atk.mHitSoundId, blowPowerX, dmgReaction);
}

void BaseMonster::AddDamage(int dmgValue, bool critical, ElementId::ID elmId, int elmValue, SoundId::ID sound,
                            float blowPowerX, bool dmgReaction) {
    ComboBoard* combo = WORLD_MANAGER ? WORLD_MANAGER->COMBO_BOARD : nullptr;
    float r = combo ? combo->CalcDamageBonusRatio() : 1.0f;
    // Adding 0.5 before the cast rounds to the nearest whole number: 10 damage at a ratio of 1.25
    // gives 13. The bonus changes the normal damage only, not the element damage, and a ratio of 0
    // or less leaves the damage as it is.
    if (r > 0.0f) dmgValue = static_cast<int>(r * static_cast<float>(dmgValue) + 0.5f);
    if (critical) {
        if (WORLD_MANAGER) WORLD_MANAGER->DoCriticalFlash(engine::Color::White());
        dmgValue = static_cast<int>(static_cast<float>(dmgValue) * GameConst::CRITICAL_DAMAGE_RATIO + 0.5f);
    }
    // A monster whose weak element is NORMAL has no weakness, so NORMAL never doubles anything.
    if (elmId != ElementId::NORMAL && elmId == mStatus.mWeakElementId) {
        if (WORLD_MANAGER) WORLD_MANAGER->DoCriticalFlash(ColorMaster::GetColor(ElementId::GetColorId(elmId)));
        elmValue *= 2;
    }
    AudioManager::Instance().PlayOneShotSe(sound);
    if (WORLD_MANAGER) {
        WORLD_MANAGER->DoHitStop(critical ? 0.2f : 0.1f);
        WORLD_MANAGER->DoShake(0.2f);
    }
    if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->PopMonsterDamageLabel(this, dmgValue, elmId, elmValue);
    // The bonus ratio was read above, before this hit is counted.
    if (combo) combo->DoCountUp();
    mStatus.mPrevHp = mStatus.mNowHp;
    mStatus.mNowHp -= dmgValue;
    mStatus.mNowHp -= elmValue;
    if (mStatus.mNowHp <= 0) {
        Die();
        return;
    }
    int n = mDamageContinueNum;
    // A hit within the interval after the last one raises the chain number, up to 4. The
    // invulnerable time then grows from 0.5 s by 0.125 s per step to 1 s, while the jump shrinks
    // from 0.75 through 0.5625 to 0.
    if (mDamageContinueCount > 0.0f) n = std::min(n + 1, MAX_DMG_CONTINUE_NUM);
    mDamageContinueNum = n;
    mDamageContinueCount = DMG_CONTINUE_INTERVAL;
    mMutekiCount = 0.5f + static_cast<float>(n) * 0.125f;
    if (dmgReaction) {
        DoJump((1.0f - static_cast<float>(n) * 0.25f) * 0.75f);
        ChangeState(DAMAGE);
    }
}

void BaseMonster::Die() {
    mStatus.mNowHp = 0;
    ChangeState(DEATH);
    if (BULLET_MANAGER) {
        int coins = mStatus.mBossFlg ? 10 : 2;
        // Drops are taken from the bullet pool; when it has no free bullet left, fewer coins fall.
        for (int i = 0; i < coins; ++i)
            if (ObjBullet* b = BULLET_MANAGER->GetFreeBullet()) b->InitMaterial(MaterialId::COIN, GetPosX(), GetPosY() + 0.05f, 0.0f);
        if (RandomManager::Instance().GetRand() < GameConst::RECOVERY_ITEM_DROP_RATIO)
            if (ObjBullet* b = BULLET_MANAGER->GetFreeBullet())
                b->InitMaterial(MaterialId::LIFEGEM, GetPosX(), GetPosY() + 0.05f, 0.0f);
    }
    if (WORLD_MANAGER && WORLD_MANAGER->GetQuestResult())
        WORLD_MANAGER->GetQuestResult()->AddKillMonster(mStatus.mParam ? mStatus.mParam->GetMonsterId() : MonsterId::ZERO);
}

void BaseMonster::SubLanding(float) {
    if (mState == DAMAGE) ChangeState(PONYON);
}

void BaseMonster::SubUpdate(float deltaTime) {
    if (mMutekiCount > 0.0f) {
        mMutekiCount = std::max(0.0f, mMutekiCount - deltaTime);
        // Hides the body in one of three steps of 1/20 s: 0.42 s left gives step 8 and shows it,
        // 0.36 s gives step 7 and hides it. At 0 the body is shown, so the blink cannot end
        // hidden.
        if (BODY_GROUP) BODY_GROUP->SetActive(static_cast<int>(mMutekiCount * 2.0f * 10.0f) % 3 != 1);
    } else if (mDamageContinueCount > 0.0f) {
        // The chain interval runs only after the invulnerable time is over. After a first hit that
        // is 0.5 s of protection, then 0.5 s in which another hit continues the chain.
        mDamageContinueCount -= deltaTime;
        if (mDamageContinueCount <= 0.0f) {
            mDamageContinueCount = 0.0f;
            mDamageContinueNum = 0;
        }
    }
    if (mStateCountNow > 0.0f) mStateCountNow = std::max(0.0f, mStateCountNow - deltaTime);
    // Runs from 1 at the start of a state down to 0 at its end.
    float ratio = mStateCountMax > 0.0f ? mStateCountNow / mStateCountMax : 0.0f;
    float base = mStatus.mBossFlg ? 1.4f : 1.0f;
    switch (mState) {
    case BORN:
        // Rises out of the ground.
        if (BODY_GROUP) BODY_GROUP->SetLocalPosition(0.0f, -0.2f * ratio);
        if (mStateCountNow <= 0.0f) ChangeState(BATTLE);
        break;
    case DAMAGE:
        AddPosX((IsLeft() ? mBlowSpeed : -mBlowSpeed) * deltaTime, true);
        if (GetPosY() <= 0.0f) ChangeState(PONYON);
        break;
    case PONYON: {
        // Half a sine wave, flat at both ends. At the middle the body is 15% wider and 15% lower:
        // a boss goes from 1.4 to 1.61 by 1.19.
        float s = 0.15f * std::sin(ratio * 3.14159265f);
        if (BODY_GROUP) BODY_GROUP->SetLocalScale(base * (1.0f + s), base * (1.0f - s));
        if (mStateCountNow <= 0.0f) {
            if (BODY_GROUP) BODY_GROUP->SetLocalScale(base, base);
            ChangeState(BATTLE);
        }
        break;
    }
    case DEATH:
        if (BODY_GROUP) {
            BODY_GROUP->SetLocalEuler(0, 0, (1.0f - ratio) * 80.0f);
            BODY_GROUP->SetActive(static_cast<int>(ratio * 20.0f) % 2 == 0);
        }
        if (mStateCountNow <= 0.0f) {
            // InitMonster does not touch the angle, so it is set upright here before the object is
            // disabled.
            if (BODY_GROUP) BODY_GROUP->SetLocalEuler(0, 0, 0);
            SetObjEnable(false);
        }
        break;
    default:
        if (BODY_GROUP && mState == BATTLE) BODY_GROUP->SetLocalPosition(0.0f, 0.0f);
        break;
    }
}
