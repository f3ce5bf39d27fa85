// SPDX-License-Identifier: MIT
// The hero's attack actions: how each one starts (speed, jump, bullets),
// swings the weapon while it lasts, and ends or bounces on landing.
#include "battle/AttackActionPoseMaster.h"
#include "battle/AttackOption.h"
#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Carries an attack from launch to landing. StartAttack sets the pose, gets the motion from
// CalcLaunchMotion, fires the arrows or bullet of a shooting action and then applies speed and
// jump. While the attack lasts, UpdateByAttack turns the weapon or the figure, mostly from the
// current speeds instead of a clock, and LandingByAttack chooses between a rebound, standing and
// resetting the boots. They branch on mAttackActionId and read their numbers from
// mAttackActionOpt, where the same field can mean different things for different actions.
constexpr float kRad = 3.14159265f / 180.0f;
using A = AttackActionId;
} // namespace

// Works from its arguments alone and changes no hero, so it can be called without starting an
// attack. An action missing from the switch gets no speed, no jump and no misfire.
UnitHero::LaunchMotion UnitHero::CalcLaunchMotion(AttackActionId::ID action, int option, float px, float py,
                                                  float jumpPower, bool inAir, float chargeRatio,
                                                  float powerScalar) {
    LaunchMotion m;
    AttackOption o{option};
    const float j = jumpPower;
    // Turns a downward launch from the ground into an upward one. With N32 at 10, jumpPower 2 and
    // py -0.5, a rolling jump gets 10 * 0.1 * 2 * -0.5 * -1 = 1 on the ground, but -1 in the air,
    // where the hero may dive.
    const float g = !inAir && py < 0.0f ? -1.0f : 1.0f;
    auto n = [](int v) { return static_cast<float>(v); };
    auto heroJump = [&m](float v) {
        m.jump = v;
        m.kind = LaunchMotion::HERO_JUMP;
    };
    auto plainJump = [&m](float v) {
        m.jump = v;
        m.kind = LaunchMotion::PLAIN_JUMP;
    };
    switch (action) {
    case A::PUSH_UP:
    case A::GLIDING:
        m.moveX = n(o.N43()) * 0.05f * px;
        heroJump(n(o.N21()) * 0.1f * j * py);
        break;
    case A::RUSH: m.moveX = n(o.N43()) * 0.05f * px; break;
    // The second term makes up for part of the speed lost to a steep angle. With N43 at 40, px 1
    // gives 0.9 * 0.4 * 5 = 1.8, while px 0.5 gives 0.45 * (0.4 + 0.3) * 5 = 1.575 instead of
    // half.
    case A::SLIDING: m.moveX = 0.9f * px * (n(o.N43()) * 0.01f + 0.6f * (1.0f - std::fabs(px))) * 5.0f; break;
    case A::ROLLING_JUMP:
    case A::HEAD_BREAK:
        m.moveX = n(o.N54()) * 0.05f * px;
        heroJump(n(o.N32()) * 0.1f * j * py * g);
        break;
    case A::FRONT_STEP:
        m.moveX = n(o.N43()) * 0.05f * px;
        // The absolute value makes the step rise even when the launch points down.
        heroJump(n(o.N21()) * 0.1f * j * std::fabs(py));
        break;
    case A::BACK_STEP:
        m.moveX = -n(o.N43()) * 0.05f * px;
        heroJump(n(o.N21()) * 0.1f * j * std::fabs(py));
        break;
    case A::HOPPING:
        // On the ground the hop goes against the horizontal aim, in the air along it.
        m.moveX = n(o.N54()) * 0.05f * px * (inAir ? 1.0f : -1.0f);
        heroJump(n(o.N32()) * 0.1f * j * py * g);
        break;
    case A::JUMP_SLASH_DOWN:
    case A::JUMP_SLASH_UP:
        m.moveX = n(o.N54()) * 0.05f * px;
        heroJump(n(o.N32()) * 0.1f * j * py);
        break;
    case A::DASH_SLASH_DOWN:
    case A::DASH_SLASH_UP: m.moveX = n(o.N54()) * 0.05f * px; break;
    case A::SHOOT_ARROW:
        // A shot without charge misfires and the hero stays.
        if (chargeRatio <= 0.1f) {
            m.moveX = 0.0001f;
            m.misfire = true;
            break;
        }
        // Recoil runs against the shot on both axes, but only the vertical part shrinks with the
        // charge.
        m.moveX = -n(o.N54()) * 0.1f * px;
        plainJump(-n(o.N54()) * 0.1f * py * chargeRatio);
        break;
    case A::SHOOT_BULLET_SWING:
    case A::SHOOT_BULLET_THRUST:
        // The same limits as in ShootActionBullet. Keep the two in step, or the motion forecast
        // here will differ from what StartAttack does.
        if (o.N32() < 1 || o.N32() > 57 || chargeRatio <= 0.1f) {
            m.moveX = 0.0001f;
            m.misfire = true;
            break;
        }
        // 50 is the neutral value: 60 pushes the hero along the shot at 1.0 * px, 40 pushes it
        // back at the same speed. The jump is also scaled by the mean of charge and launch power,
        // so 1.0 and 0.5 give 0.75.
        m.moveX = (n(o.N54()) - 50.0f) * 0.1f * px;
        plainJump((n(o.N54()) - 50.0f) * 0.1f * py * (chargeRatio + powerScalar) / 2.0f);
        break;
    case A::WIDE_FOREHAND:
    case A::WIDE_BACKHAND:
    case A::PUSH_UP_MAGIC:
    case A::GLIDING_MAGIC:
    case A::JUMP_SLASH_DOWN_MAGIC:
    case A::JUMP_SLASH_UP_MAGIC:
        // These actions take speed from N32 and jump from N10, unlike their counterparts above.
        // For the actions that GetHitCreateBulletId accepts, N54 holds a bullet id.
        m.moveX = n(o.N32()) * 0.05f * px;
        heroJump(n(o.N10()) * 0.1f * j * py);
        break;
    case A::WIDE_RUSH:
    case A::DASH_SLASH_DOWN_MAGIC:
    case A::DASH_SLASH_UP_MAGIC:
    case A::RUSH_MAGIC: m.moveX = n(o.N32()) * 0.05f * px; break;
    case A::SLIDING_MAGIC:
        m.moveX = 0.9f * px * (n(o.N32()) * 0.01f + 0.6f * (1.0f - std::fabs(px))) * 5.0f;
        break;
    case A::ROLLING_JUMP_MAGIC:
        m.moveX = n(o.N32()) * 0.05f * px;
        heroJump(n(o.N10()) * 0.1f * j * py * g);
        break;
    case A::HOPPING_MAGIC:
        m.moveX = n(o.N32()) * 0.05f * px * (inAir ? 1.0f : -1.0f);
        heroJump(n(o.N10()) * 0.1f * j * py * g);
        break;
    default: break;
    }
    return m;
}

// The action, option, angle, launch power and charge must be set before this runs, as the pose and
// the motion are both derived from them. A misfire returns early, with a tiny speed, no jump and
// the miss sound.
void UnitHero::StartAttack() {
    AttackActionPoseMaster::SetStartPose(this, mAttackActionId, mAttackActionOpt, mAttackActionDeg);
    mAttackMoveX = 0.0f;
    mAttackCount = 0.0f;
    SoundId::ID sound = AttackActionId::GetActionSoundId(mAttackActionId);
    AttackOption o{mAttackActionOpt};
    // Calculated before any jump is applied, because IsJumping() selects between the ground and
    // air formulas.
    const LaunchMotion m = CalcLaunchMotion(mAttackActionId, mAttackActionOpt, mAttackPowerX, mAttackPowerY,
                                            mStatus->mJumpPower, IsJumping(), mAttackChargeRatio,
                                            mAttackPowerScalar);
    switch (mAttackActionId) {
    case A::DASH_SLASH_DOWN:
    case A::DASH_SLASH_UP:
        // The bullet is an extra here: if it is refused, the dash still goes ahead with the
        // action's own sound.
        if (o.N32() > 0 && ShootActionBullet(o.N32(), o.D(1), o.D(0))) sound = SoundId::SE_ZERO;
        break;
    case A::SHOOT_ARROW:
        if (m.misfire) {
            mAttackMoveX = m.moveX;
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_MISS);
            return;
        }
        ShootArrows();
        sound = SoundId::SE_ZERO;
        break;
    case A::SHOOT_BULLET_SWING:
    case A::SHOOT_BULLET_THRUST:
        // The result of the shot decides the misfire here, not m.misfire. An empty bullet pool
        // still counts as a shot, so the hero then gets its recoil and swing without a bullet.
        if (!ShootActionBullet(o.N32(), o.D(1), o.D(0))) {
            mAttackMoveX = 0.0001f;
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_MISS);
            return;
        }
        mAttackCount = SWING_TIME;
        sound = SoundId::SE_ZERO;
        break;
    default: break;
    }
    mAttackMoveX = m.moveX;
    if (m.kind == LaunchMotion::HERO_JUMP) DoHeroJump(m.jump);
    else if (m.kind == LaunchMotion::PLAIN_JUMP) DoJump(m.jump);
    AudioManager::Instance().PlayOneShotSe(sound);
}

// Fires one arrow, or a fan of two or three when the MARROW skill value is exactly 2 or 3. At an
// aim of 45 degrees, two arrows leave at 42 and 48, three at 45, 39 and 51.
void UnitHero::ShootArrows() {
    SetWeaponVisible(false);
    float deg = std::atan2(mAttackPowerY, mAttackPowerX) / kRad;
    int marrow = mStatus->GetSkillValue(SkillId::MARROW);
    float offsets[3] = {0, 0, 0};
    int count = 1;
    if (marrow == 3) {
        offsets[1] = -6.0f;
        offsets[2] = 6.0f;
        count = 3;
    } else if (marrow == 2) {
        offsets[0] = -3.0f;
        offsets[1] = 3.0f;
        count = 2;
    }
    for (int i = 0; i < count; ++i) {
        float sx = mAttackPowerX, sy = mAttackPowerY;
        // A single arrow keeps the launch components as they are. A fan rebuilds them from the
        // launch power, so its arrows differ in direction but not in speed.
        if (count > 1) {
            float r = (deg + offsets[i]) * kRad;
            sx = mAttackPowerScalar * std::cos(r);
            sy = mAttackPowerScalar * std::sin(r);
        }
        ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
        // With no free bullet this arrow is dropped and the attack carries on.
        if (!b) continue;
        b->InitBullet(BulletTypeId::HERO_ATTACK, mStatus->mArrowId, mStatus->mAttackPower, mAttackData.mMotionRatio,
                      mStatus->mElementId, mStatus->mElementPower, GetPosX(), GetPosY(), sx, sy, IsLeft(), true,
                      0.15f, 1.0f);
    }
}

// Returns false only for an id outside 1 to 57 or too little charge, which the shooting actions
// treat as a misfire.
bool UnitHero::ShootActionBullet(int bulletId, int offsetX, int offsetY) {
    if (bulletId < 1 || bulletId > 57 || mAttackChargeRatio <= 0.1f) return false;
    ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
    if (!b) return true;
    // Offsets 3 and 5 mean no shift from the hero's position. An offsetX of 7 puts the bullet 0.2
    // ahead, mirrored when the hero faces left, and an offsetY of 9 puts it 0.2 higher.
    float x = GetPosX() + static_cast<float>(offsetX - 3) * 0.05f * (IsLeft() ? -1.0f : 1.0f);
    float y = GetPosY() + static_cast<float>(offsetY - 5) * 0.05f;
    b->InitBullet(BulletTypeId::HERO_ATTACK, bulletId, mStatus->mAttackPower, mAttackData.mMotionRatio,
                  mStatus->mElementId, mStatus->mElementPower, x, y, mAttackPowerX, mAttackPowerY, IsLeft(), true,
                  0.15f, 1.0f);
    return true;
}

BulletId::ID UnitHero::GetHitCreateBulletId() const {
    // The range test depends on the order of the enum: an action inserted between these two would
    // start creating bullets on hit.
    if (mAttackActionId < A::RUSH_MAGIC || mAttackActionId > A::DASH_SLASH_UP_MAGIC) return BulletId::ZERO;
    int id = AttackOption{mAttackActionOpt}.N54();
    return id >= 1 && id <= 57 ? static_cast<BulletId::ID>(id) : BulletId::ZERO;
}

void UnitHero::UpdateByAttack(float deltaTime) {
    const float th = mAttackActionDeg;
    AttackOption o{mAttackActionOpt};
    switch (mAttackActionId) {
    case A::PUSH_UP:
    case A::RUSH:
    case A::GLIDING:
    case A::FRONT_STEP:
    case A::BACK_STEP: {
        float w = static_cast<float>(o.D(5));
        bool air = IsJumping();
        float s = air ? mJumpMoveY : mAttackMoveX;
        float k = air ? 12.5f - 0.5f * w : 21.5f - 1.5f * w;
        // The swing follows the speed, so the weapon comes back to th as the speed reaches 0. With
        // w at 2 it sways up to 20 degrees either way, with a factor k of 18.5 on the ground and
        // 11.5 in the air.
        SetWeaponDeg(th + w * 10.0f * std::sin(k * s), false);
        break;
    }
    case A::ROLLING_JUMP:
    case A::ROLLING_JUMP_MAGIC: {
        const auto& e = ROTATE_GROUP->GetLocalEuler();
        // Spins by 1200 degrees a second, a full turn in 0.3 seconds, whatever the frame rate.
        ROTATE_GROUP->SetLocalEuler(0, 0, e.z - 1200.0f * deltaTime);
        break;
    }
    case A::JUMP_SLASH_DOWN:
    case A::JUMP_SLASH_DOWN_MAGIC: {
        float v = std::clamp(mJumpMoveY, -0.5f, 0.0f);
        // Holds th + 50 while rising, then swings down as the fall speeds up, reaching th - 60 at
        // -0.5. Landing uses that same end angle, so a completed swing does not jump.
        SetWeaponDeg(IsJumping() ? th + 50.0f - 110.0f * (1.0f - (v + 0.5f) * 2.0f) : th - 60.0f, false);
        break;
    }
    case A::JUMP_SLASH_UP:
    case A::JUMP_SLASH_UP_MAGIC: {
        float v = std::clamp(mJumpMoveY, 0.0f, 0.8f);
        // Swings upward as the rise slows: th - 60 at a speed of 0.8 or more, th at 0.4, th + 60
        // from the top of the jump onwards.
        SetWeaponDeg(th + 60.0f - 120.0f * v / 0.8f, true);
        break;
    }
    case A::DASH_SLASH_DOWN:
    case A::DASH_SLASH_DOWN_MAGIC:
    case A::DASH_SLASH_UP:
    case A::DASH_SLASH_UP_MAGIC: {
        float m = std::clamp(std::fabs(mAttackMoveX), 0.2f, 0.7f);
        // Maps speed to swing progress: 0.7 or more gives 0, 0.45 gives 0.5, 0.2 or less gives 1.
        // The downward slash thus goes from th + 150 to th - 30, the upward one from th - 180 to
        // th + 60.
        float k = 1.0f - (m - 0.2f) * 2.0f;
        if (mAttackActionId == A::DASH_SLASH_DOWN || mAttackActionId == A::DASH_SLASH_DOWN_MAGIC)
            SetWeaponDeg(th + 150.0f - 180.0f * k, false);
        else
            SetWeaponDeg(th - 180.0f + 240.0f * k, true);
        break;
    }
    // Timed by mAttackCount, which StartAttack sets to SWING_TIME after a shot: a full count gives
    // th - 60, zero gives th + 50.
    case A::SHOOT_BULLET_SWING: SetWeaponDeg(th + 50.0f - 110.0f * (mAttackCount / SWING_TIME), false); break;
    default: break;
    }
}

void UnitHero::LandingByAttack(float jumpMoveY) {
    mAttackData.mJumpAttackBonusFlg = false;
    float v = std::fabs(jumpMoveY);
    // A landing rebounds only above three quarters of the jump power. With a jump power of 2 the
    // limit is 1.5, so landing at 1.8 with N10 at 50 rebounds at 0.9.
    float bounceSpeed = 0.75f * mStatus->mJumpPower;
    AttackOption o{mAttackActionOpt};
    switch (mAttackActionId) {
    case A::ROLLING_JUMP:
    case A::HOPPING:
        if (v > bounceSpeed) DoJump(v * static_cast<float>(o.N10()) / 100.0f);
        else ChangeState(STAND);
        break;
    case A::ROLLING_JUMP_MAGIC:
    case A::HOPPING_MAGIC:
        // A fixed fifth is used because N10 already sets the launch jump of these actions.
        if (v > bounceSpeed) DoJump(v * 0.2f);
        else ChangeState(STAND);
        break;
    case A::WIDE_FOREHAND:
    case A::WIDE_BACKHAND:
    case A::HEAD_BREAK:
        // Below the limit these actions only put the boots back and stay in the attack state,
        // unlike the rolls and hops above.
        if (v > bounceSpeed) DoJump(v * 0.2f);
        else SetBootsPosY(0.0f, 0.0f);
        break;
    case A::PUSH_UP:
    case A::GLIDING:
    case A::JUMP_SLASH_DOWN:
    case A::JUMP_SLASH_UP:
    case A::SHOOT_BULLET_THRUST:
    case A::PUSH_UP_MAGIC:
    case A::GLIDING_MAGIC:
    case A::JUMP_SLASH_DOWN_MAGIC:
    case A::JUMP_SLASH_UP_MAGIC: SetBootsPosY(0.0f, 0.0f); break;
    default: break;
    }
}
