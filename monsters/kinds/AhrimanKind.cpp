// SPDX-License-Identifier: MIT
// Ahriman types: travel from target point to target point; what each monster does at a turn is its own.
#include "monsters/MonsterSimple.h"

#include "bestiary/MonsterParamData.h"
#include "ids/RandomManager.h"

#include <cmath>
#include <utility>

namespace {
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

template <>
void MonsterSimple::KindInit<MonsterActionTypeId::AHRIMAN>() {
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptInt = 0;
    mSimpleActionOptFloat = 0.0f;
    LookTargetHero();
}

// How a chosen move turns the monster.
enum class AhrimanFacing { NONE, MOVE, AWAY };

void MonsterSimple::AhrimanLeap(float sideSign, float jumpRatio) {
    // sideSign +1: the leap goes forward, -1: it goes back.
    mSimpleActionOptFloat = sideSign * FacingSign() * 0.5f;
    DoJump(mStatus.mJumpPower * jumpRatio);
}

template <>
void MonsterSimple::KindUpdate<MonsterActionTypeId::AHRIMAN>(float deltaTime) {
    if (!IsJumping()) {
        DoJump(mStatus.mJumpPower * Rnd().GetFloatRand(0.8f, 1.0f));
        if (Id() == MonsterId::AHRIMAN)
            Shoot(BulletId::BLACKHOLE, ElementId::DARK, GetPosX(), GetPosY() + 0.04f, 0.0f, 0.0f, true, 0.1f, 1.0f);
        else if (Id() == MonsterId::PLAGUE)
            Shoot(BulletId::BRIGHT_BLAST, ElementId::LIGHT, GetPosX(), GetPosY() + 0.04f, 0.0f, 0.0f, true, 0.1f,
                  1.0f);
    }
    if (GetJumpMoveY() > 0.0f) {
        MoveBy(mSimpleActionOptFloat, deltaTime);
        return;
    }
    if (IsPoseCountOver()) {
        SetSimplePoseCount(mStatus.mInterval);
        ChangePose(mPose == 0 ? 1 : 0);
        const int was = mSimpleActionOptInt--;
        if (was <= 1) {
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
    if (wasMoving && mSimpleActionVectorTmp2 == engine::Vec2{0, 0}) mSimpleActionOptInt = mStatus.mActionTypeOpt2;
}

// What a monster does when its move or its pause runs out: a point to travel
// to and how it faces on the way there, or no move at all (it attacked
// instead). Each monster of the type has its routine; the table below says
// whose is whose.
struct AhrimanTurn {
    engine::Vec2 target{0, 0};
    AhrimanFacing facing = AhrimanFacing::MOVE;
    bool move = true;
};

// Shoots at the hero now and then, breathes down on it from close by, else
// chases it (the plague of light flies anywhere instead).
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::AHRIMAN>(AhrimanTurn& turn) {
    const float x = GetPosX(), y = GetPosY();
    const bool plague = Id() == MonsterId::PLAGUE;
    if (Rnd().GetRand() < 0.4f && IsLookTargetHero()) {
        ShootAimed(plague ? BulletId::RAY : BulletId::DARKSHOT, ElementId::NORMAL, x, y + 0.04f, 0.04f, true, 0.1f,
                   1.0f);
        mSimpleActionOptInt = 2;
        ChangeState(GUWA);
        ChangePose(3);
        turn.move = false;
    } else if (CalcDistanceXToTargetHero() < 0.2f && y < 0.6f) {
        LookTargetHero();
        const float f = FacingSign();
        Shoot(plague ? BulletId::RAY : BulletId::BLACKHOLE, ElementId::NORMAL, x, y, f, -1.0f, true, 0.1f, 1.0f);
        turn.target = {x - f * 0.075f, y + 0.075f};
        turn.facing = AhrimanFacing::AWAY;
    } else if (plague) {
        turn.target = {Rnd().GetFloatRand(0.0f, msFieldRightEdge), Rnd().GetFloatRand(0.2f, 0.5f)};
    } else {
        turn.target = {HeroX(), HeroY() + 0.04f};
    }
}

// Straight at the hero.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::TORNADO>(AhrimanTurn& turn) {
    turn.target = {HeroX(), HeroY() + 0.04f};
}

// Bursts when the hero is near, else floats above it.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::BALLOONBOY>(AhrimanTurn& turn) {
    if (CalcDistanceToTargetHero() < 0.15f) {
        mSimpleActionOptInt = 5;
        Shoot(BulletId::BLAST_L, ElementId::NORMAL, GetPosX(), GetPosY() + 0.02f, 0.0f, 0.0f, true, 0.1f, 1.0f);
        turn.move = false;
    } else {
        turn.target = {HeroX(), HeroY() + 0.12f};
        turn.facing = AhrimanFacing::NONE;
    }
}

// Slashes down and leaps back when right above the hero, else hovers high
// over it.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::HARPY>(AhrimanTurn& turn) {
    const float x = GetPosX(), y = GetPosY();
    if (CalcDistanceXToTargetHero() < 0.15f && HeroY() - y < 0.0f && CalcDistanceYToTargetHero() < 0.3f) {
        ChangePose(3);
        LookTargetHero();
        AhrimanLeap(-1.0f, 0.75f);
        ShootAimed(BulletId::SLASH_L, ElementId::NORMAL, x, y + 0.02f, 0.02f, true, 0.1f, 1.0f);
        turn.move = false;
    } else {
        turn.target = {HeroX(), HeroY() + 0.2f};
        turn.facing = AhrimanFacing::NONE;
    }
}

// Mostly at the hero, else anywhere low.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::COPTER>(AhrimanTurn& turn) {
    turn.facing = AhrimanFacing::NONE;
    if (Rnd().GetRand() < 0.6f) turn.target = {HeroX(), HeroY() + 0.04f};
    else turn.target = {Rnd().GetFloatRand(0.0f, msFieldRightEdge), Rnd().GetFloatRand(0.1f, 0.4f)};
}

// Sinks to the floor, and leaps up when it is below the hero.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::JELLYFISH>(AhrimanTurn& turn) {
    if (GetPosY() < HeroY() + 0.1f) {
        ChangePose(3);
        mSimpleActionOptInt = 2;
        LookTargetHero();
        AhrimanLeap(1.0f, 1.0f);
        turn.move = false;
    } else {
        turn.target = {GetPosX() + FacingSign() * 0.001f, 0.05f};
        turn.facing = AhrimanFacing::NONE;
    }
}

// Sinks to the floor shooting ice now and then (more often at higher
// levels), and leaps up when it is well below the hero.
template <>
void MonsterSimple::AhrimanTurnOf<MonsterId::TENTACLES>(AhrimanTurn& turn) {
    const float x = GetPosX(), y = GetPosY();
    LookTargetHero();
    if (y < HeroY() + 0.3f) {
        ChangePose(3);
        mSimpleActionOptInt = 2;
        AhrimanLeap(1.0f, 1.0f);
        turn.move = false;
    } else {
        if (mStatus.mLevel == 0 || Rnd().GetIntRand(0, 80) < mStatus.mLevel) {
            ShootAimed(BulletId::ICESHOT, ElementId::NORMAL, x, y, 0.0f, true, 0.1f, 1.0f);
            ChangeState(GUWA);
            ChangePose(4);
        }
        turn.target = {x + FacingSign() * 0.001f, 0.05f};
        turn.facing = AhrimanFacing::NONE;
    }
}

void MonsterSimple::ChooseAhrimanMove() {
    using Routine = void (MonsterSimple::*)(AhrimanTurn&);
    static const std::pair<MonsterId::ID, Routine> kTurns[] = {
        {MonsterId::AHRIMAN, &MonsterSimple::AhrimanTurnOf<MonsterId::AHRIMAN>},
        {MonsterId::PLAGUE, &MonsterSimple::AhrimanTurnOf<MonsterId::AHRIMAN>},
        {MonsterId::TORNADO, &MonsterSimple::AhrimanTurnOf<MonsterId::TORNADO>},
        {MonsterId::BEELZEBUB, &MonsterSimple::AhrimanTurnOf<MonsterId::TORNADO>},
        {MonsterId::BALLOONBOY, &MonsterSimple::AhrimanTurnOf<MonsterId::BALLOONBOY>},
        {MonsterId::HARPY, &MonsterSimple::AhrimanTurnOf<MonsterId::HARPY>},
        {MonsterId::COPTER, &MonsterSimple::AhrimanTurnOf<MonsterId::COPTER>},
        {MonsterId::JELLYFISH, &MonsterSimple::AhrimanTurnOf<MonsterId::JELLYFISH>},
        {MonsterId::TENTACLES, &MonsterSimple::AhrimanTurnOf<MonsterId::TENTACLES>},
    };
    const float x = GetPosX(), y = GetPosY();
    AhrimanTurn turn;
    // A monster without a routine of its own makes for the field's corner.
    turn.facing = AhrimanFacing::NONE;
    for (const auto& [id, routine] : kTurns) {
        if (id != Id()) continue;
        turn.facing = AhrimanFacing::MOVE;
        (this->*routine)(turn);
        break;
    }
    if (!turn.move) return;
    mSimpleActionVectorTmp1 = turn.target;
    const float th = std::atan2(turn.target.y - y, turn.target.x - x);
    const float speed = 2.0f * (mStatus.mParam ? mStatus.mParam->GetMoveSpeedRatio() : 0.0f);
    mSimpleActionVectorTmp2 = {std::cos(th) * speed, std::sin(th) * speed};
    if (turn.facing == AhrimanFacing::MOVE) SetLeftFlg(mSimpleActionVectorTmp2.x < 0.0f, false);
    else if (turn.facing == AhrimanFacing::AWAY) SetLeftFlg(mSimpleActionVectorTmp2.x > 0.0f, false);
    mSimpleActionOptInt = mStatus.mActionTypeOpt3;
}

template <>
void MonsterSimple::KindDamageReaction<MonsterActionTypeId::AHRIMAN>() {
    if (Id() != MonsterId::TORNADO) return;
    const float fs = FacingSign();
    Shoot(BulletId::TORNADO, ElementId::NORMAL, GetPosX() + fs * 0.02f, GetPosY() - 0.08f, -fs * 0.8f, 1.0f, true, 0.1f,
          0.75f);
}

template <>
void MonsterSimple::KindLanding<MonsterActionTypeId::AHRIMAN>(float jumpMoveY, bool damageFlg) {
    // A move ends on the ground.
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
}
