// The flying behaviour types of MonsterSimple: bats steer towards a point
// above the hero, bees bob between two heights and dash, eyeballs bob and keep
// their distance, ahriman types travel from target point to target point, and
// the bluegill cruises at a chosen height. Each bounces off the ground with a
// jump; once it starts to sink, gravity lets go and it moves itself.
#include "monsters/MonsterSimple.h"

#include "battle/UnitHero.h"
#include "monsters/MonsterParamData.h"
#include "save/RandomManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

// Without a hero the own x is returned, so horizontal distances come out as 0, while HeroY falls
// back to height 0.
float MonsterSimple::HeroX() const { return TARGET_HERO ? TARGET_HERO->GetPosX() : GetPosX(); }
float MonsterSimple::HeroY() const { return TARGET_HERO ? TARGET_HERO->GetPosY() : 0.0f; }

void MonsterSimple::MoveByY(float v, float deltaTime) { AddPosY(v * deltaTime, true); }

// Tmp2 holds the dash velocity and Tmp1 its target. The sign of the velocity tells which side the
// target is passed from. The dash also ends at either end of the field, so a target beyond the
// edge cannot keep it running. Only x is cleared; a y part goes on by itself.
void MonsterSimple::StepDashX(float deltaTime) {
    const float vx = mSimpleActionVectorTmp2.x;
    MoveBy(vx, deltaTime);
    const float x = GetPosX(), tx = mSimpleActionVectorTmp1.x;
    const float ratio = GetPosRatioX();
    if ((vx < 0.0f && x <= tx) || (vx > 0.0f && x >= tx) || ratio <= 0.0f || ratio >= 1.0f)
        mSimpleActionVectorTmp2.x = 0.0f;
}

// Works like StepDashX but without a field limit: only reaching the target height ends it. The
// position is not snapped, so it may end slightly past the target.
void MonsterSimple::StepDashY(float deltaTime) {
    const float vy = mSimpleActionVectorTmp2.y;
    if (vy == 0.0f) return;
    MoveByY(vy, deltaTime);
    const float y = GetPosY(), ty = mSimpleActionVectorTmp1.y;
    if ((vy < 0.0f && y <= ty) || (vy > 0.0f && y >= ty)) mSimpleActionVectorTmp2.y = 0.0f;
}

// ---- BAT -------------------------------------------------------------------

void MonsterSimple::UpdateBatType(float deltaTime) {
    // Each touch of the ground starts a new jump, which keeps the bat in the air.
    if (!IsJumping()) DoJump(mStatus.mJumpPower);
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        ChangePose(1 - mPose);
        SetLeftFlg(mSimpleActionVectorTmp2.x < 0.0f, false);
        // The target is sampled only when a pose period ends, so between samples the bat steers to
        // where the hero was. Opt2 is in hundredths: 30 aims 0.30 above the hero.
        mSimpleActionVectorTmp1 = {HeroX(), HeroY() + static_cast<float>(mStatus.mActionTypeOpt2) * 0.01f};
        BatCountdown();
    }
    Squash(0.1f);
    const float top = mStatus.mMoveSpeed;
    // Opt3 is the acceleration in tenths of the top speed per second. With 20 the speed changes by
    // twice the top speed each second, so a full reversal takes one second.
    const float a = mStatus.mMoveSpeed * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f * deltaTime;
    engine::Vec2& v = mSimpleActionVectorTmp2;
    // Each axis speeds up towards the target and is clamped to the top speed. Nothing brakes
    // before the target, so the bat overshoots and swings back.
    if (mSimpleActionVectorTmp1.x < GetPosX()) v.x = std::max(v.x - a, -top);
    else v.x = std::min(v.x + a, top);
    if (mSimpleActionVectorTmp1.y < GetPosY()) v.y = std::max(v.y - a, -top);
    else v.y = std::min(v.y + a, top);
    MoveBy(v.x, deltaTime);
    MoveByY(v.y, deltaTime);
}

// Runs once per pose period and counts down to a shot; bats other than these two kinds do not
// shoot.
void MonsterSimple::BatCountdown() {
    const MonsterId::ID id = Id();
    if (id != MonsterId::EVILEYE && id != MonsterId::FLAME) return;
    // The value before the decrement decides: above 1 waits, exactly 1 may shoot and reload, 0 or
    // less only loads the counter.
    const int was = mSimpleActionCntTmp1--;
    if (was > 1) return;
    if (id == MonsterId::EVILEYE) {
        // With Opt1 = 3 the counter is loaded with 6 and the shot comes in the sixth period. It is
        // reloaded before the facing test, so a bat that looks away loses this shot and waits the
        // full time again.
        mSimpleActionCntTmp1 = 2 * mStatus.mActionTypeOpt1;
        if (was == 1 && IsLookTargetHero()) {
            ShootAimed(static_cast<BulletId::ID>(mStatus.mActionTypeOpt4), ElementId::NORMAL, GetPosX(), GetPosY(),
                       0.0f, true, 0.1f, 1.0f);
            ChangeState(GUWA);
        }
    } else {
        mSimpleActionCntTmp1 = 15;
        if (was == 1) {
            Shoot(BulletId::FIREBALL, ElementId::FIRE, GetPosX(), GetPosY() - 0.04f, 0.0f, -1.0f, true, 0.1f, 0.5f);
            ChangeState(GUWA);
        }
    }
}

// ---- BEE -------------------------------------------------------------------

void MonsterSimple::InitBeeType() {
    // 1 bobs upwards, -1 downwards, 0 holds the height.
    mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 1 : -1;
    // A zero Tmp2 means that no dash is running; UpdateBeeType relies on this to choose between
    // bobbing and dashing.
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptBool = false;
    mSimpleActionOptInt = 0;
    LookTargetHero();
}

void MonsterSimple::UpdateBeeType(float deltaTime) {
    // Each bounce draws the bob direction again and uses 50 to 100 percent of the jump power, so
    // the bees do not stay in step.
    if (!IsJumping()) {
        mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 1 : -1;
        DoJump(mStatus.mJumpPower * Rnd().GetFloatRand(0.5f, 1.0f));
    }
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        // The timer restarts during a dash too, but the pose is left alone, so the dash pose stays
        // until the first period end after the dash.
        if (mSimpleActionVectorTmp2 == engine::Vec2{0, 0}) {
            ChangePose(mPose == 0 ? 1 : 0);
            // Called after the pose flip, so that a special action can replace the pose just set.
            BeePeriodStep();
        }
    }
    // A sideways dash comes first, then bobbing when both speeds are 0. With only a vertical speed
    // neither branch runs and StepDashY below does the work.
    if (mSimpleActionVectorTmp2.x != 0.0f) {
        StepDashX(deltaTime);
    } else if (mSimpleActionVectorTmp2.y == 0.0f) {
        if (GetJumpMoveY() <= 0.0f) MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
        BounceAtEdges();
        Squash(0.1f);
        // Opt1 = 4 gives a bob speed of 0.2 per second; the two turning heights are in hundredths.
        const float v = static_cast<float>(mStatus.mActionTypeOpt1) * 0.05f * deltaTime;
        const float low = static_cast<float>(mStatus.mActionTypeOpt2) * 0.01f;
        const float high = static_cast<float>(mStatus.mActionTypeOpt3) * 0.01f;
        if (mSimpleActionCntTmp1 > 0) {
            AddPosY(v, true);
            if (GetPosY() >= high) {
                // With equal heights there is no room to bob, so 0 stops the movement here until
                // the next bounce draws a direction.
                mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2 == mStatus.mActionTypeOpt3 ? 0 : -1;
                // The KILLERBEE dash sets this flag. It may end behind the hero, so from then on
                // the bee turns round at the upper height.
                if (mSimpleActionOptBool) LookTargetHero();
            }
        } else if (mSimpleActionCntTmp1 < 0) {
            AddPosY(-v, true);
            if (GetPosY() <= low) {
                mSimpleActionCntTmp1 = 1;
                if (Id() == MonsterId::BUTTERFLY && GetJumpMoveY() <= 0.0f)
                    Shoot(BulletId::BLASTSHOT, ElementId::NORMAL, GetPosX(), GetPosY() + 0.06f, 0.0f, -1.0f, true,
                          0.1f, 0.5f);
            }
        }
        return;
    }
    StepDashY(deltaTime);
}

// Runs once per pose period while no dash is active. The counting kinds share mSimpleActionOptInt
// and act when it was 1 or less, so the 0 from InitBeeType acts in the first period.
void MonsterSimple::BeePeriodStep() {
    const bool notRising = GetJumpMoveY() <= 0.0f;
    const float fs = FacingSign();
    switch (Id()) {
    case MonsterId::FLUFFY: {
        const int was = mSimpleActionOptInt--;
        if (was > 1) break;
        // Reloaded before the tests, so a low level or a rising jump costs a full wait of 10
        // periods.
        mSimpleActionOptInt = 10;
        if (mStatus.mLevel < 10 || !notRising) break;
        if (IsLookTargetHero()) {
            ShootAimed(BulletId::BLASTSHOT, ElementId::NORMAL, GetPosX(), GetPosY() + 0.01f, -0.03f, true, 0.02f,
                       0.5f);
            ChangePose(0);
            ChangeState(GUWA);
        } else {
            // Facing away, it turns first and tries again in the fifth period from now instead of
            // the tenth.
            LookTargetHero();
            mSimpleActionOptInt = 5;
        }
        break;
    }
    case MonsterId::PHOENIX: {
        const int was = mSimpleActionOptInt--;
        if (was > 1) break;
        // The new wait is drawn even while rising, so a drop due at that moment is skipped and not
        // postponed.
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
            ChangePose(3);
            ChangeState(GUWA);
        }
        break;
    }
    case MonsterId::KILLERBEE:
        // Dashes only at a hero in front of it and at nearly the same height, since the dash has
        // no vertical part.
        if (notRising && IsLookTargetHero() && CalcDistanceYToTargetHero() < 0.08f) {
            mSimpleActionOptBool = true;
            // The target lies 0.2 beyond the hero, so the dash passes through him: hero at 0.5 and
            // facing left gives 0.3.
            mSimpleActionVectorTmp1 = {HeroX() + fs * 0.2f, HeroY()};
            mSimpleActionVectorTmp2 = {fs * static_cast<float>(mStatus.mActionTypeOpt4) * 0.02f, 0.0f};
            ChangePose(3);
            // Squash is not called during a dash, so the scale is set once for its whole length.
            SetBodyScale(1.0f, 1.0f);
        }
        break;
    case MonsterId::EYECATCHER:
        // Dives straight down when the hero is within 0.1 sideways and the bob has reached at
        // least its lower height. StepDashY ends the dive at height 0.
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

// ---- EYEBALL ---------------------------------------------------------------

void MonsterSimple::InitEyeballType() {
    // Here 0 means rising and any other value sinking, unlike the 1 and -1 of the bees.
    mSimpleActionCntTmp1 = Rnd().GetRand() > 0.5f ? 0 : 1;
    mSimpleActionCntTmp2 = mStatus.mActionTypeOpt4;
    // The distance to keep, drawn once: Opt2 = 20 gives 0.4, spread to between 0.2 and 0.6.
    mSimpleActionOptFloat = static_cast<float>(mStatus.mActionTypeOpt2) * 0.02f + Rnd().GetFloatRand(-0.2f, 0.2f);
    LookTargetHero();
}

void MonsterSimple::UpdateEyeballType(float deltaTime) {
    if (!IsJumping()) DoJump(mStatus.mJumpPower);
    // The shooting pose lasts as long as the GUWA state, then the pose goes back to 0.
    if (GetState() != GUWA && mPose != 0) ChangePose(0);
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        LookTargetHero();
        if (GetJumpMoveY() <= 0.0f) {
            // Counts only periods that end while the jump is not rising. With Opt4 = 3 the third
            // such period shoots.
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
    // Half a sine wave over the pose period: at a ratio of 0.5 the body is 0.9 wide and 1.1 high,
    // and at 0 and 1 it has its normal shape.
    const float b = 0.1f * std::sin(CalcSimplePoseRatio() * kPi);
    SetBodyScale(1.0f - b, 1.0f + b);
    const float v = static_cast<float>(mStatus.mActionTypeOpt1) * 0.01f * deltaTime;
    if (mSimpleActionCntTmp1 != 0) {
        AddPosY(-v, true);
        // The height is set to the limit before the direction flips, so the bob stays between 0.05
        // and 0.4.
        if (GetPosY() <= 0.05f) {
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
    // With a distance to keep of 0.4 it approaches from 0.5, stands still at 0.35 and backs off at
    // 0.2. The band of 0.1 keeps it from trembling between the two moves.
    if (c > keep) {
        MoveBy(fs * mStatus.mMoveSpeed, deltaTime);
    } else if (c < keep - 0.1f) {
        const float ratio = GetPosRatioX();
        // With the hero closer than 0.1 and the field's edge near, backing off would press it
        // against the edge, so it moves inwards instead.
        if (c < 0.1f && ratio < 0.2f) MoveBy(mStatus.mMoveSpeed, deltaTime);
        else if (c < 0.1f && ratio > 0.8f) MoveBy(-mStatus.mMoveSpeed, deltaTime);
        else MoveBy(-fs * mStatus.mMoveSpeed, deltaTime);
    }
}

// ---- AHRIMAN ---------------------------------------------------------------

void MonsterSimple::InitAhrimanType() {
    // Tmp1 is the travel target and Tmp2 the velocity, where zero means resting.
    // mSimpleActionOptInt counts the pose periods left in either phase; 0 makes it choose a move
    // at the first period end.
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptInt = 0;
    mSimpleActionOptFloat = 0.0f;
    LookTargetHero();
}

namespace {
// How a chosen move turns the monster.
enum class MoveFacing { NONE, MOVE, AWAY };
} // namespace

// Stores the sideways speed that UpdateAhrimanType applies while the jump rises. The facing is
// read here, so a caller that wants to turn must do it before the call.
void MonsterSimple::AhrimanLeap(float sideSign, float jumpRatio) {
    // sideSign +1: the leap goes forward, -1: it goes back.
    mSimpleActionOptFloat = sideSign * FacingSign() * 0.5f;
    DoJump(mStatus.mJumpPower * jumpRatio);
}

void MonsterSimple::UpdateAhrimanType(float deltaTime) {
    if (!IsJumping()) {
        DoJump(mStatus.mJumpPower * Rnd().GetFloatRand(0.8f, 1.0f));
        if (Id() == MonsterId::AHRIMAN)
            Shoot(BulletId::BLACKHOLE, ElementId::DARK, GetPosX(), GetPosY() + 0.04f, 0.0f, 0.0f, true, 0.1f, 1.0f);
        else if (Id() == MonsterId::PLAGUE)
            Shoot(BulletId::BRIGHT_BLAST, ElementId::LIGHT, GetPosX(), GetPosY() + 0.04f, 0.0f, 0.0f, true, 0.1f,
                  1.0f);
    }
    // While rising it only drifts; pose, countdown and travel wait. The drift speed keeps its
    // value after a leap, so later bounces drift the same way until the next leap.
    if (GetJumpMoveY() > 0.0f) {
        MoveBy(mSimpleActionOptFloat, deltaTime);
        return;
    }
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        ChangePose(mPose == 0 ? 1 : 0);
        const int was = mSimpleActionOptInt--;
        if (was <= 1) {
            // When the count runs out during travel, the move is given up and a rest of Opt2
            // periods begins; when it runs out at rest, a new move is chosen.
            if (!(mSimpleActionVectorTmp2 == engine::Vec2{0, 0})) {
                mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
                mSimpleActionOptInt = mStatus.mActionTypeOpt2;
            } else {
                ChooseAhrimanMove();
            }
        }
    }
    Squash(0.1f);
    const bool wasMoving = !(mSimpleActionVectorTmp2 == engine::Vec2{0, 0});
    if (mSimpleActionVectorTmp2.x != 0.0f) StepDashX(deltaTime);
    else if (mSimpleActionVectorTmp2.y == 0.0f) return;
    StepDashY(deltaTime);
    // A resting monster has returned above, so the rest count is loaded once, when the last axis
    // arrives.
    if (wasMoving && mSimpleActionVectorTmp2 == engine::Vec2{0, 0}) mSimpleActionOptInt = mStatus.mActionTypeOpt2;
}

// Either acts on the spot and leaves the velocity at zero, or sets a target that the end of the
// method turns into a velocity. An action that sets no wait, such as the HARPY leap, is followed
// by a new choice at the next period end handled.
void MonsterSimple::ChooseAhrimanMove() {
    const MonsterId::ID id = Id();
    const float x = GetPosX(), y = GetPosY();
    const float hx = HeroX(), hy = HeroY();
    const float fs = FacingSign();
    engine::Vec2 target{0, 0};
    MoveFacing facing = MoveFacing::MOVE;
    bool move = true;
    switch (id) {
    case MonsterId::AHRIMAN:
    case MonsterId::PLAGUE: {
        const bool plague = id == MonsterId::PLAGUE;
        if (Rnd().GetRand() < 0.4f && IsLookTargetHero()) {
            ShootAimed(plague ? BulletId::RAY : BulletId::DARKSHOT, ElementId::NORMAL, x, y + 0.04f, 0.04f, true, 0.1f,
                       1.0f);
            mSimpleActionOptInt = 2;
            ChangeState(GUWA);
            ChangePose(3);
            move = false;
        } else if (CalcDistanceXToTargetHero() < 0.2f && y < 0.6f) {
            LookTargetHero();
            // Read again because LookTargetHero may have turned it; fs still holds the old side.
            const float f = FacingSign();
            Shoot(plague ? BulletId::RAY : BulletId::BLACKHOLE, ElementId::NORMAL, x, y, f, -1.0f, true, 0.1f, 1.0f);
            // Backs off diagonally, as far up as sideways. AWAY keeps it facing the hero while it
            // moves backwards.
            target = {x - f * 0.075f, y + 0.075f};
            facing = MoveFacing::AWAY;
        } else if (plague) {
            target = {Rnd().GetFloatRand(0.0f, msFieldRightEdge), Rnd().GetFloatRand(0.2f, 0.5f)};
        } else {
            target = {hx, hy + 0.04f};
        }
        break;
    }
    case MonsterId::TORNADO:
    case MonsterId::BEELZEBUB: target = {hx, hy + 0.04f}; break;
    case MonsterId::BALLOONBOY:
        if (CalcDistanceToTargetHero() < 0.15f) {
            mSimpleActionOptInt = 5;
            Shoot(BulletId::BLAST_L, ElementId::NORMAL, x, y + 0.02f, 0.0f, 0.0f, true, 0.1f, 1.0f);
            move = false;
        } else {
            target = {hx, hy + 0.12f};
            facing = MoveFacing::NONE;
        }
        break;
    case MonsterId::HARPY:
        // Only a hero below and close by triggers the slash, which goes with a leap backwards at
        // 75 percent power.
        if (CalcDistanceXToTargetHero() < 0.15f && hy - y < 0.0f && CalcDistanceYToTargetHero() < 0.3f) {
            ChangePose(3);
            LookTargetHero();
            AhrimanLeap(-1.0f, 0.75f);
            ShootAimed(BulletId::SLASH_L, ElementId::NORMAL, x, y + 0.02f, 0.02f, true, 0.1f, 1.0f);
            move = false;
        } else {
            target = {hx, hy + 0.2f};
            facing = MoveFacing::NONE;
        }
        break;
    case MonsterId::COPTER:
        facing = MoveFacing::NONE;
        if (Rnd().GetRand() < 0.6f) target = {hx, hy + 0.04f};
        else target = {Rnd().GetFloatRand(0.0f, msFieldRightEdge), Rnd().GetFloatRand(0.1f, 0.4f)};
        break;
    case MonsterId::JELLYFISH:
        if (y < hy + 0.1f) {
            ChangePose(3);
            mSimpleActionOptInt = 2;
            LookTargetHero();
            AhrimanLeap(1.0f, 1.0f);
            move = false;
        } else {
            // The tiny sideways offset makes the path almost vertical: it sinks towards 0.05 until
            // it is less than 0.1 above the hero, then leaps at the next choice.
            target = {x + fs * 0.001f, 0.05f};
            facing = MoveFacing::NONE;
        }
        break;
    case MonsterId::TENTACLES:
        LookTargetHero();
        if (y < hy + 0.3f) {
            ChangePose(3);
            mSimpleActionOptInt = 2;
            AhrimanLeap(1.0f, 1.0f);
            move = false;
        } else {
            // The chance grows with the level, and a level above 80 passes every time. Level 0
            // could never pass the draw, so it has its own test. The shot does not replace the
            // sinking move below.
            if (mStatus.mLevel == 0 || Rnd().GetIntRand(0, 80) < mStatus.mLevel) {
                ShootAimed(BulletId::ICESHOT, ElementId::NORMAL, x, y, 0.0f, true, 0.1f, 1.0f);
                ChangeState(GUWA);
                ChangePose(4);
            }
            target = {x + FacingSign() * 0.001f, 0.05f};
            facing = MoveFacing::NONE;
        }
        break;
    default: facing = MoveFacing::NONE; break;
    }
    if (!move) return;
    mSimpleActionVectorTmp1 = target;
    // Splits one speed over both axes so that they arrive together: from (0.2, 0.2) to (0.5, 0.6)
    // at speed 2 gives (1.2, 1.6), both done after 0.25 seconds. Without parameters the speed is 0
    // and it stays at rest.
    const float th = std::atan2(target.y - y, target.x - x);
    const float speed = 2.0f * (mStatus.mParam ? mStatus.mParam->GetMoveSpeedRatio() : 0.0f);
    mSimpleActionVectorTmp2 = {std::cos(th) * speed, std::sin(th) * speed};
    if (facing == MoveFacing::MOVE) SetLeftFlg(mSimpleActionVectorTmp2.x < 0.0f, false);
    else if (facing == MoveFacing::AWAY) SetLeftFlg(mSimpleActionVectorTmp2.x > 0.0f, false);
    // Limits the travel to Opt3 pose periods, in case the target is not reached before.
    mSimpleActionOptInt = mStatus.mActionTypeOpt3;
}

void MonsterSimple::DamageReactionAhrimanType() {
    if (Id() != MonsterId::TORNADO) return;
    const float fs = FacingSign();
    Shoot(BulletId::TORNADO, ElementId::NORMAL, GetPosX() + fs * 0.02f, GetPosY() - 0.08f, -fs * 0.8f, 1.0f, true, 0.1f,
          0.75f);
}

// ---- BLUEGILL --------------------------------------------------------------

void MonsterSimple::PickBluegillCruise() {
    // The jitter is in percent: Opt4 = 20 gives a cruise speed between 0.8 and 1.2 times the move
    // speed. The lower bound of 1 keeps the range valid when Opt4 is 0.
    const int j = Rnd().GetIntRand(0, std::max(1, mStatus.mActionTypeOpt4));
    const float jitter = static_cast<float>(j) * 0.01f;
    mSimpleActionVectorTmp1.x = mStatus.mMoveSpeed * (Rnd().GetRand() < 0.5f ? 1.0f - jitter : 1.0f + jitter);
    // The upper height is at least one step above the lower one, so equal or swapped settings
    // still give a valid range.
    const int lo = mStatus.mActionTypeOpt2, hi = std::max(mStatus.mActionTypeOpt2 + 1, mStatus.mActionTypeOpt3);
    mSimpleActionVectorTmp1.y = static_cast<float>(Rnd().GetIntRand(lo, hi)) * 0.01f;
}

void MonsterSimple::InitBluegillType() {
    LookTargetHero();
    PickBluegillCruise();
}

void MonsterSimple::UpdateBluegillType(float deltaTime) {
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
    // Closes the gap in proportion to its size: from 0.5 to a height of 0.3 a frame of 0.1 seconds
    // moves it to 0.48. The clamp keeps a very long frame from overshooting.
    if (y > h) SetPosY(std::max(h, y - (y - h) * deltaTime));
    else if (y < h) SetPosY(std::min(h, y + (h - y) * deltaTime));
    MoveBy(FacingSign() * mSimpleActionVectorTmp1.x, deltaTime);
    BounceAtEdges();
    if (periodOver) SetSimplePoseCount(mStatus.mInterval);
}
