// SPDX-License-Identifier: MIT
#include "battle/BaseMonster.h"

#include "battle/BattleCalcUtil.h"
#include "battle/BulletManager.h"
#include "ui/ColorMaster.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabelManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/GameConst.h"
#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"
#include "bestiary/MonsterParamData.h"
#include "quests/QuestResultData.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Carries a monster from its birth in a magic circle through fighting and being hit to its death
// and its drops. InitMonster fills the status and enters BORN; ChangeState starts a state's
// countdown, and UpdateByState plays it and moves on, mostly back to BATTLE. SubCollideProcess
// turns waiting attackers into AddDamage calls, which lower the hit points and lead to DAMAGE or
// to Die. Hooks such as SubMonsterUpdateBattle supply the fighting and the poses. Invulnerability,
// tested by IsMuteki, depends on both the state and mMutekiCount.
constexpr float kPi = 3.14159265f;
// The hero is aimed at a little above its feet.
constexpr float kHeroAimOffsetY = 0.04f;
} // namespace

MonsterId::ID BaseMonster::GetMonsterId() const {
    return mStatus.mParam ? mStatus.mParam->GetMonsterId() : MonsterId::ZERO;
}

void BaseMonster::InitMonster(MonsterId::ID id, int level, bool bossFlg) {
    // Comes first because the attack data below takes its damage power from the status.
    mStatus.InitMonsterStatusData(id, level, bossFlg);
    mAttackData.InitAttackData(false, 0.0f, mStatus.mDamagePower, ElementId::NORMAL, 0, 0.0f, SoundId::SE_DAMAGE);
    mMutekiCount = 0.0f;
    mBlowSpeed = 0.5f;
    mDamageContinueCount = 0.0f;
    mDamageContinueNum = 0.0f;
    mJumpMoveY = 0.0f;
    BODY_GROUP->SetActive(true);
    SubInitMonster();
    MINI_LIFE_BAR->SetLifeRatio(1.0f, true);
    if (mStatus.mParam) {
        const float size = MonsterSizeId::GetSize(mStatus.mParam->GetSize());
        MAGIC_CIRCLE->InitMagicCircle(mStatus.mParam->GetSize());
        // The life bar floats just over the monster's cell.
        MINI_LIFE_BAR->GetObject()->SetLocalPosition(0.0f, size * 0.01f + 0.02f);
    }
    // Comes last: BORN shrinks the body to nothing and shows the circle that was sized just above.
    ChangeState(BORN);
}

bool BaseMonster::IsLive() const { return GetMonsterId() != MonsterId::ZERO && mStatus.mNowHp > 0; }

bool BaseMonster::IsMuteki() const {
    // While being born, thrown back or dying a monster cannot be hit at all; in the other three
    // states only the countdown protects it.
    return !(mState == BATTLE || mState == GUWA || mState == PONYON) || mMutekiCount > 0.0f;
}

bool BaseMonster::IsLookTargetHero() const {
    float hx = TARGET_HERO->GetPosX();
    // A hero at exactly the same x counts as looked at from either side.
    return IsLeft() ? hx <= GetPosX() : hx >= GetPosX();
}

void BaseMonster::LookTargetHero() {
    SetLeftFlg(TARGET_HERO->GetPosX() - GetPosX() < 0.0f, false);
}

float BaseMonster::CalcDiffXToTargetHero() const { return TARGET_HERO->GetPosX() - GetPosX(); }
float BaseMonster::CalcDiffYToTargetHero() const { return TARGET_HERO->GetPosY() - GetPosY(); }
float BaseMonster::CalcDistanceXToTargetHero() const { return std::fabs(CalcDiffXToTargetHero()); }
float BaseMonster::CalcDistanceYToTargetHero() const { return std::fabs(CalcDiffYToTargetHero()); }
float BaseMonster::CalcDistanceToTargetHero() const {
    return std::hypot(CalcDiffXToTargetHero(), CalcDiffYToTargetHero());
}

float BaseMonster::CalcShootRadToTargetHero(float myOffsetY) const {
    return BattleCalcUtil::CalcShootRad(this, myOffsetY, TARGET_HERO, kHeroAimOffsetY);
}

float BaseMonster::CalcShootDegToTargethero(float myOffsetY) const {
    return CalcShootRadToTargetHero(myOffsetY) * 57.29578f;
}

void BaseMonster::SetBodyScale(float x, float y) {
    BODY_GROUP->SetLocalScale(x, y);
}

void BaseMonster::ChangeState(STATE state) {
    mState = state;
    // Clears the stretch of a state that was cut short; BORN and DEATH then set their own scale
    // below.
    SetBodyScale(1.0f, 1.0f);
    mAttackData.mMotionRatio = state == BATTLE ? 1.0f : 0.0f;
    switch (state) {
    case BORN:
        mStateCountMax = 1.5f;
        SetBodyScale(0.0f, 0.0f);
        MAGIC_CIRCLE->SetCircleOpenRatio(0.0f);
        MAGIC_CIRCLE->SetShow(true);
        SubChangeDefaultPose();
        break;
    case GUWA: mStateCountMax = 0.3f; break;
    case PONYON: mStateCountMax = mStatus.mInterval; break;
    case DAMAGE: mStateCountMax = 0.5f; break;
    case DEATH:
        mStateCountMax = 1.2f;
        SetBodyScale(1.2f, 1.2f);
        break;
    default: mStateCountMax = 0.0f; break;
    }
    mStateCountNow = mStateCountMax;
}

void BaseMonster::UpdateByState(float deltaTime) {
    // a is the share of the state still left, from 1 down to 0, and p is the same share before
    // this step. Together they show when a threshold is crossed. BATTLE has no countdown, so both
    // stay 0 there.
    float a = 0.0f, p = 0.0f;
    if (mStateCountNow > 0.0f) {
        float old = mStateCountNow;
        mStateCountNow = std::max(0.0f, mStateCountNow - deltaTime);
        if (mStateCountMax > 0.0f) {
            a = mStateCountNow / mStateCountMax;
            p = old / mStateCountMax;
        }
    }
    const bool over = !(a > 0.0f);
    switch (mState) {
    case BORN:
        if (over) {
            MAGIC_CIRCLE->SetShow(false);
            SetBodyScale(1.0f, 1.0f);
            ChangeState(BATTLE);
            // Called after the change to BATTLE, so that a state chosen by the hook is not
            // overwritten.
            SubMonsterBorned();
        } else if (a > 0.7f) {
            // The circle opens over the first 0.45 s: a = 1 gives 0, 0.85 gives 0.5 and 0.7 gives
            // 1.
            MAGIC_CIRCLE->SetCircleOpenRatio((a - 0.7f) / -0.3f + 1.0f);
        } else if (a > 0.5f) {
            MAGIC_CIRCLE->SetCircleOpenRatio(1.0f);
        } else if (a > 0.1f) {
            // The body grows as t falls from 1 to 0 while it sinks to the ground: at a = 0.3, t is
            // 0.5, which means half size and 0.01 up.
            float t = (a - 0.1f) / 0.4f;
            SetBodyScale(1.0f - t, 1.0f - t);
            BODY_GROUP->SetLocalPosition(0.0f, t * 0.02f);
        } else {
            // The circle closes again. The body keeps the scale of the step before, nearly full,
            // until the end of the state sets exactly 1.
            MAGIC_CIRCLE->SetCircleOpenRatio(a / 0.1f);
            BODY_GROUP->SetLocalPosition(0.0f, 0.0f);
        }
        break;
    case BATTLE: SubMonsterUpdateBattle(deltaTime); break;
    case GUWA:
        if (over) {
            SetBodyScale(1.0f, 1.0f);
            ChangeState(BATTLE);
        } else {
            // Starts already swollen at about 1.14, peaks at 1.2 after a third of the time and
            // ends at 1.
            float s = 1.0f + 0.2f * std::sin(((1.0f - a) * 0.75f + 0.25f) * kPi);
            SetBodyScale(s, s);
        }
        break;
    case PONYON:
        if (over) {
            SetBodyScale(1.0f, 1.0f);
            ChangeState(BATTLE);
        } else {
            // A squash that keeps width and height opposed: halfway through, the body is 1.2 wide
            // and 0.8 high.
            float b = 0.2f * std::sin(a * kPi);
            SetBodyScale(1.0f + b, 1.0f - b);
        }
        break;
    case DAMAGE:
        // Pushes the monster backwards, against its facing. After a hero's hit it has been turned
        // to the hero, so it flies away from him.
        AddPosX((IsLeft() ? mBlowSpeed : -mBlowSpeed) * deltaTime, true);
        // This state ends at the ground, not when its countdown runs out.
        if (GetPosY() <= 0.0f) ChangeState(PONYON);
        break;
    case DEATH:
        if (a > 0.8f) {
            // One swell during the first 0.24 s, largest at a = 0.9.
            float s = 1.0f + 0.2f * std::sin((a - 0.8f) / 0.2f * kPi);
            SetBodyScale(s, s);
        }
        // True only in the step that crosses 0.8, so the sound plays once per death.
        if (a <= 0.8f && p > 0.8f) AudioManager::Instance().PlayOneShotSe(SoundId::SE_DEATH);
        if (over) {
            SetObjEnable(false);
        } else {
            AddPosX((IsLeft() ? 0.02f : -0.02f) * deltaTime, true);
            SubChangeDeathPose(a);
        }
        break;
    default: break;
    }
}

void BaseMonster::SubUpdate(float deltaTime) {
    if (mMutekiCount > 0.0f) {
        mMutekiCount = std::max(0.0f, mMutekiCount - deltaTime);
        // Blinks in steps of a twentieth of a second, hidden in one of three: 0.37 s left gives 7
        // and 7 % 3 = 1, hidden; 0.42 s gives 8, shown. A count of 0 gives 0, so the body is never
        // left hidden.
        BODY_GROUP->SetActive(static_cast<int>(mMutekiCount * 2.0f * 10.0f) % 3 != 1);
    } else if (mDamageContinueCount > 0.0f) {
        // The chain of hits starts to run out only after the invulnerability has ended; otherwise
        // the protected time would use up the window for the next hit.
        mDamageContinueCount -= deltaTime;
        if (mDamageContinueCount <= 0.0f) {
            mDamageContinueCount = 0.0f;
            mDamageContinueNum = 0.0f;
        }
    }
    UpdateByState(deltaTime);
}

float BaseMonster::SubGetGravity() const {
    // A dying monster has no gravity and stays at the height where it was killed.
    if (!IsLive()) return 0.0f;
    // A flier loses gravity only once its vertical speed is below zero, so a jump still slows
    // down. In DAMAGE it falls like the others, which lets it reach the ground and recover.
    if (mStatus.mFlyFlg && (mState == BATTLE || mState == GUWA) && mJumpMoveY < 0.0f) return 0.0f;
    return mStatus.mGravity;
}

void BaseMonster::SubLanding(float jumpMoveY) {
    if (mState == BATTLE) {
        SubMonsterLanding(jumpMoveY, false);
    } else if (mState == DAMAGE) {
        SubChangeDefaultPose();
        ChangeState(PONYON);
        // The flag tells the hook that this landing ends a knock-back and not a jump of its own.
        SubMonsterLanding(jumpMoveY, true);
    }
}

void BaseMonster::SubCollideProcess() {
    while (BaseObj* a = GetCollideReserveAttacker()) {
        // A hit starts mMutekiCount, so the attackers still waiting behind it are taken out here
        // without effect.
        if (IsMuteki()) continue;
        if (a->GetObjTypeId() == ObjTypeId::BULLET) {
            auto* b = dynamic_cast<ObjBullet*>(a);
            if (!b || !b->CheckBulletType(BulletTypeId::HERO_ATTACK) || !b->GetAttackData().HasDamage()) continue;
            float m = b->GetAttackData().mMotionRatio;
            // Hit from behind by a strong shot: turn to it.
            if (m >= 0.8f && b->IsLeft() == IsLeft()) SetLeftFlg(!b->IsLeft(), false);
            // A shot with a motion ratio below 0.8 costs hit points and starts the
            // invulnerability, but does not throw the monster or change its state.
            AddDamage(b->GetAttackData(), b->IsLeft() ? -0.3f : 0.3f, m >= 0.8f);
            b->DoHitReaction();
        } else if (a->GetObjTypeId() == ObjTypeId::HERO) {
            auto* hero = dynamic_cast<UnitHero*>(a);
            if (!hero || !hero->GetAttackData().HasDamage()) continue;
            float blow = hero->GetAttackMoveX() * 0.5f;
            HeroStatusData* st = hero->GetStatus();
            BulletId::ID magic = hero->GetHitCreateBulletId();
            if (magic != BulletId::ZERO) {
                ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
                if (b && st) {
                    b->InitBullet(BulletTypeId::HERO_ATTACK, magic, st->mAttackPower, hero->GetAttackData().mMotionRatio,
                                  st->mElementId, st->mElementPower, GetPosX(),
                                  GetPosY() + BulletParamMaster::GetHitMagicOffsetY(magic), hero->GetAttackPowerX(),
                                  hero->GetAttackPowerY(), hero->IsLeft(), true, 0.0f, hero->GetAttackPowerScalar());
                    // When the magic has the hero's own element, the hero's attack data counts;
                    // otherwise the bullet's does, so that its element is the one applied.
                    const AttackData& atk = b->GetAttackData().mElementId == hero->GetAttackData().mElementId
                                                ? hero->GetAttackData()
                                                : b->GetAttackData();
                    AddDamage(atk, blow, true);
                }
            } else {
                AddDamage(hero->GetAttackData(), blow, true);
            }
            // DAMAGE reads this in later updates, so setting it after AddDamage is early enough.
            if (st) mBlowSpeed = st->mBlowUpRatio * 0.5f;
            LookTargetHero();
        }
    }
}

void BaseMonster::AddDamage(const AttackData& atkData, float blowPowerX, bool dmgReaction) {
    AddDamage(atkData.CalcNormalDamageValue(), atkData.IsCritical(), atkData.mElementId,
              atkData.CalcElementDamageValue(), atkData.mHitSoundId, blowPowerX, dmgReaction);
}

void BaseMonster::AddDamage(int dmgValue, bool critical, ElementId::ID elmId, int elmValue, SoundId::ID sound,
                            float blowPowerX, bool dmgReaction) {
    ComboBoard* combo = WORLD_MANAGER->COMBO_BOARD;
    float r = combo ? combo->CalcDamageBonusRatio() : 1.0f;
    // Combo bonus first, then the critical ratio, each rounded to the nearest whole: 10 at a ratio
    // of 1.25 gives 13, and the critical is worked out from that 13. A ratio of 0 or less leaves
    // the damage as it is.
    if (r > 0.0f) dmgValue = static_cast<int>(r * static_cast<float>(dmgValue) + 0.5f);
    if (critical) {
        WORLD_MANAGER->DoCriticalFlash(engine::Color::White());
        dmgValue = static_cast<int>(static_cast<float>(dmgValue) * GameConst::CRITICAL_DAMAGE_RATIO + 0.5f);
    }
    if (elmId != ElementId::NORMAL && elmId == mStatus.mWeakElementId) {
        WORLD_MANAGER->DoCriticalFlash(ColorMaster::GetColor(ElementId::GetColorId(elmId)));
        // Element damage gets neither combo nor critical bonus; only a matching weakness changes
        // it, by doubling.
        elmValue *= 2;
    }
    AudioManager::Instance().PlayOneShotSe(sound);
    if (dmgReaction) SubChangeDamagePose();
    WORLD_MANAGER->DoHitStop(critical ? 0.2f : 0.1f);
    WORLD_MANAGER->DoShake(0.2f);
    DMG_LBL_MANAGER->PopMonsterDamageLabel(this, dmgValue, elmId, elmValue);
    // Counted after the bonus was read, so a hit never raises its own damage.
    if (combo) combo->DoCountUp();
    mStatus.mPrevHp = mStatus.mNowHp;
    mStatus.mNowHp -= dmgValue;
    mStatus.mNowHp -= elmValue;
    if (mStatus.mNowHp <= 0) {
        Die(blowPowerX);
    } else {
        float n = mDamageContinueNum;
        // Grows only if the previous hit's window is still open, up to the cap; a first hit keeps
        // n at 0.
        if (mDamageContinueCount > 0.0f) n = std::min(n + 1.0f, static_cast<float>(MAX_DMG_CONTINUE_NUM));
        mDamageContinueNum = n;
        mDamageContinueCount = DMG_CONTINUE_INTERVAL;
        // Each further hit in a chain protects the monster 0.125 s longer, so n = 2 adds 0.25 s.
        mMutekiCount = MUTEKI_TIME + n * 0.125f;
        if (dmgReaction) {
            // Chained hits throw it less high: 0.75 for n = 0, 0.375 for n = 2.
            DoJump((1.0f - n * 0.25f) * 0.75f);
            ChangeState(DAMAGE);
            SubMonsterDamageReaction(false);
        }
    }
    // Die has set the hit points to 0 by now, so the bar never gets a negative ratio from a
    // killing blow.
    MINI_LIFE_BAR->SetLifeRatio(mStatus.CalcHpRatio(), false);
}

void BaseMonster::DropMaterial(MaterialId::ID id, float blowPowerX) {
    ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
    // With no free bullet this drop is simply left out.
    if (b) b->InitMaterial(id, GetPosX(), GetPosY(), blowPowerX);
}

void BaseMonster::Die(float blowPowerX) {
    RandomManager& rnd = RandomManager::Instance();
    // Removes the overshoot of the last hit, since the life ratio is worked out from this value
    // afterwards.
    mStatus.mNowHp = 0;
    ChangeState(DEATH);
    const bool boss = mStatus.mBossFlg;
    if (boss && rnd.GetRand() < GameConst::RING_DROP_RATIO) DropMaterial(MaterialId::RING, blowPowerX);
    const HeroStatusData* hero = TARGET_HERO->GetStatus();
    // The hero's bonus adds rolls, each of which yields one drop: with a bonus of 2 a plain
    // monster rolls 5 times and a boss 11.
    const int count = (boss ? 9 : 3) + (hero ? hero->mDropUpNum : 0);
    for (int i = 0; i < count; ++i) {
        MaterialId::ID drop = MaterialId::COIN;
        // The recovery item is tried first, then the monster's own material for this roll; if
        // neither comes up, the roll still gives a coin. A material ratio below 1 never drops.
        if (rnd.GetRand() < GameConst::RECOVERY_ITEM_DROP_RATIO) {
            drop = MaterialId::LIFEGEM;
        } else if (mStatus.mParam) {
            const auto& mat = MaterialParamMaster::GetParam(mStatus.mParam->GetDropMaterial(i));
            int q = mat.GetRatio();
            if (q >= 1 && rnd.GetIntRand(0, q) == 0) drop = mat.GetMaterialId();
        }
        DropMaterial(drop, blowPowerX);
    }
    if (hero && rnd.GetRand() < hero->mSeekRecoveryRatio) DropMaterial(MaterialId::LIFEGEM, blowPowerX);
    // These coins come on top of the rolls: without a bonus, a plain monster throws 3 + 2 = 5
    // items and a boss 9 + 10 = 19, not counting the ring and the extra life gem.
    for (int i = 0, coins = boss ? 10 : 2; i < coins; ++i) DropMaterial(MaterialId::COIN, blowPowerX);
    if (WORLD_MANAGER->GetQuestResult()) WORLD_MANAGER->GetQuestResult()->AddKillMonster(GetMonsterId());
    // True marks the hit as deadly; AddDamage passes false for one that was survived.
    SubMonsterDamageReaction(true);
}
