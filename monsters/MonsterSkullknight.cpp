// SPDX-License-Identifier: MIT
#include "monsters/MonsterSkullknight.h"

#include "battle/Colliders.h"
#include "battle/UnitHero.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "bestiary/MonsterParamData.h"
#include "ui/MonsterSpriteMaster.h"
#include "ids/RandomManager.h"

#include <cmath>

namespace {
// Drives two sword fighters through a loop of choosing a move, carrying it out and landing. On the
// ground the update turns to the hero, reads the angle to it and starts either a jump or a timed
// ground tackle. While that lasts, later updates only move the monster: mTackleSpeed is its
// sideways speed in a jump, mTackleCount the time left in a tackle. Landing clears the tackle and
// enters the PONYON state before the next choice. Each pose change also swaps the body and sword
// boxes, so the pose decides what can be hit and what hits.
constexpr float kPi = 3.14159265f;
} // namespace

// Values are packed as the MonsterParamData getters read them. The default covers standing,
// landing and being hit, and for the lizardman the vertical pose as well; another id gets 0.
int MonsterSkullknight::GetBodyBox(MonsterId::ID id, int pose) {
    if (id == MonsterId::SKULLKNIGHT) {
        switch (pose) {
        case TACKLE: return 1510208100;
        case LEAP: return 1490310090;
        case VERTICAL: return 1500210090;
        default: return 1500208110;
        }
    }
    if (id == MonsterId::LIZARDMAN) {
        switch (pose) {
        case TACKLE: return 1490210120;
        case LEAP: return 1480410120;
        default: return 1490211120;
        }
    }
    return 0;
}

// A 0 switches the sword box off in UpdateWeaponCollider, so only the attacking poses listed here
// have a sword that can hit.
int MonsterSkullknight::GetWeaponBox(MonsterId::ID id, int pose) {
    if (id == MonsterId::SKULLKNIGHT) {
        switch (pose) {
        case TACKLE: return 1610308040;
        case LEAP: return 1541204120;
        case VERTICAL: return 1470915150;
        default: return 0;
        }
    }
    if (id == MonsterId::LIZARDMAN) {
        switch (pose) {
        case TACKLE: return 1590711035;
        case LEAP: return 1590503115;
        default: return 0;
        }
    }
    return 0;
}

void MonsterSkullknight::ChangePose(int pose) {
    // Repeating a pose costs nothing, but it also refreshes nothing: to force sprite and boxes to
    // be set again, mPose must first be made -1.
    if (pose == mPose) return;
    mPose = pose;
    if (mStatus.mParam) SPRITE_BODY->SetSprite(MonsterSpriteMaster::GetSprite(*mStatus.mParam, pose));
    const MonsterId::ID id = GetMonsterId();
    // Another id would get 0 for its body box, so it changes only its picture and keeps the boxes
    // it has.
    if (id != MonsterId::SKULLKNIGHT && id != MonsterId::LIZARDMAN) return;
    UpdateBodyCollider(GetBodyBox(id, pose));
    UpdateWeaponCollider(GetWeaponBox(id, pose));
}

void MonsterSkullknight::SetColliderBox(engine::Component* c, int v) {
    if (!c) return;
    const int ww = MonsterParamData::GetSizeWidth(v);
    const int hh = MonsterParamData::GetSizeHeight(v);
    // The x offset is in hundredths, and an odd width adds half a hundredth: offset -3 with width
    // 9 gives -0.025. The y offset marks the bottom edge, so a box of height 20 at offset 0 has
    // its centre at 0.10.
    const float x = static_cast<float>(MonsterParamData::GetOffsetX(v)) * 0.01f + static_cast<float>(ww % 2) * 0.005f;
    const float y = static_cast<float>(MonsterParamData::GetOffsetY(v)) * 0.01f + static_cast<float>(hh) * 0.005f;
    engine::SceneObject* o = c->GetObject();
    o->SetLocalPosition(x, y);
    o->SetLocalScale(static_cast<float>(ww), static_cast<float>(hh));
    o->SetLocalEuler(0.0f, 0.0f, static_cast<float>(MonsterParamData::GetRotate(v)) * 9.0f);
}

void MonsterSkullknight::UpdateBodyCollider(int v) {
    SetColliderBox(BODY_COLLIDER, v);
    SetColliderBox(ATTACK_COLLIDER, v);
}

void MonsterSkullknight::UpdateWeaponCollider(int v) {
    if (v <= 0) {
        WEAPON_COLLIDER->GetObject()->SetActive(false);
        return;
    }
    WEAPON_COLLIDER->GetObject()->SetActive(true);
    SetColliderBox(WEAPON_COLLIDER, v);
}

void MonsterSkullknight::SubInitMonster() {
    SPRITE_BODY->SetColor(engine::Color::White());
    float size = mStatus.mParam ? MonsterSizeId::GetSize(mStatus.mParam->GetSize()) : 16.0f;
    SPRITE_BODY->GetObject()->SetLocalPosition(0.0f, size * 0.005f);
    BODY_GROUP->SetLocalEuler(0.0f, 0.0f, 0.0f);
    // No pose equals -1, so the next line cannot return early. A reused monster that was already
    // standing would otherwise keep old boxes.
    mPose = -1;
    ChangePose(STAND);
}

void MonsterSkullknight::SubChangeDeathPose(float ratio) {
    // The upper half of the ratio drains green and blue, the lower half alpha: 0.6 gives a tint of
    // 0.2, and 0.1 an alpha of 0.2. The lower half keeps the colour last set.
    if (ratio > 0.5f) {
        float t = (ratio - 0.5f) * 2.0f;
        SPRITE_BODY->SetColor(engine::Color(1.0f, t, t, 1.0f));
    } else {
        engine::Color c = SPRITE_BODY->GetColor();
        c.a = 2.0f * ratio;
        SPRITE_BODY->SetColor(c);
    }
}

void MonsterSkullknight::InitByMonster() {
    mPose = -1;
    ChangePose(STAND);
    const MonsterId::ID id = GetMonsterId();
    if (id == MonsterId::SKULLKNIGHT) InitBySkullknight();
    else if (id == MonsterId::LIZARDMAN) InitByLizardman();
}

void MonsterSkullknight::InitBySkullknight() {
    // With no sideways speed the opening hop goes straight up, and the first move is chosen only
    // after it has landed.
    mTackleSpeed = 0.0f;
    ChangePose(STAND);
    DoJump(mStatus.mJumpPower * 0.5f);
}

void MonsterSkullknight::InitByLizardman() {
    mTackleSpeed = 0.0f;
    ChangePose(STAND);
    DoJump(mStatus.mJumpPower * 0.5f);
}

bool MonsterSkullknight::IsHeroInAir() const { return TARGET_HERO->IsJumping(); }

// Time and count start equal, so the tackle begins at its full speed and lasts one second.
void MonsterSkullknight::StartGroundTackle() { mTackleTime = mTackleCount = 1.0f; }

// Returns true for each frame the tackle uses up, including the one that ends it, so the caller
// does nothing else in that frame.
bool MonsterSkullknight::UpdateTackle(float deltaTime) {
    if (!(mTackleCount > 0.0f)) return false;
    mTackleCount -= deltaTime;
    if (mTackleCount > 0.0f) {
        // The speed eases out along a sine: four times the move speed at the start, about 2.8
        // times with half the time left, and towards zero at the end.
        const float s = mTackleTime > 0.0f ? std::sin(mTackleCount / mTackleTime * kPi * 0.5f) : 1.0f;
        AddPosX(FacingSign() * s * 4.0f * mStatus.mMoveSpeed * deltaTime, true);
    } else {
        mTackleCount = 0.0f;
        // The pose must leave TACKLE before the closing hop, because the lizardman ignores
        // landings in that pose and would miss its landing pose and pause.
        ChangePose(STAND);
        DoJump(mStatus.mJumpPower * 0.25f);
    }
    return true;
}

void MonsterSkullknight::SubMonsterUpdateBattle(float deltaTime) {
    const MonsterId::ID id = GetMonsterId();
    if (id == MonsterId::SKULLKNIGHT) UpdateBySkullknight(deltaTime);
    else if (id == MonsterId::LIZARDMAN) UpdateByLizardman(deltaTime);
}

void MonsterSkullknight::UpdateBySkullknight(float deltaTime) {
    // A tackle comes first and a jump second, so a new move is chosen only when neither is
    // running.
    if (UpdateTackle(deltaTime)) return;
    if (IsJumping()) {
        AddPosX(mTackleSpeed * deltaTime, true);
        return;
    }
    // Turning first makes the facing sign below point to the hero, so a positive speed factor
    // approaches and a negative one retreats.
    LookTargetHero();
    const float d = CalcShootDegToTargethero(0.0f);
    const float fs = FacingSign();
    const float jump = mStatus.mJumpPower;
    // Angles are in degrees, with 90 straight up. Between 80 and 100 the hero is overhead; below
    // 30 or above 150 it counts as level or lower; the slanted angles left over are settled by a
    // random roll.
    if (d > 80.0f && d < 100.0f) {
        mTackleSpeed = 0.0f;
        ChangePose(VERTICAL);
        DoJump(jump * 1.2f);
    } else if (d < 30.0f || d > 150.0f) {
        ChangePose(TACKLE);
        if (IsHeroInAir()) {
            mTackleSpeed = 2.0f * mStatus.mMoveSpeed * fs;
            DoJump(jump * 0.75f);
        } else {
            StartGroundTackle();
        }
    } else {
        const float r = RandomManager::Instance().GetRand();
        if (r < 0.6f) {
            // The distance serves as a speed per second, so the leap reaches the hero's position
            // after one second in the air. From 0.5 away, a flight of 0.6 seconds covers 0.3.
            mTackleSpeed = CalcDistanceXToTargetHero() * fs;
            ChangePose(LEAP);
            DoJump(jump);
        } else if (r < 0.9f) {
            mTackleSpeed = mStatus.mMoveSpeed * fs;
            ChangePose(STAND);
            DoJump(jump * 0.25f);
        } else {
            // The negated sign makes it hop backwards at double speed while still facing the hero.
            mTackleSpeed = 2.0f * mStatus.mMoveSpeed * -fs;
            ChangePose(STAND);
            DoJump(jump * 0.25f);
        }
    }
}

void MonsterSkullknight::UpdateByLizardman(float deltaTime) {
    if (UpdateTackle(deltaTime)) return;
    if (IsJumping()) {
        AddPosX(mTackleSpeed * deltaTime, true);
        return;
    }
    LookTargetHero();
    const float d = CalcShootDegToTargethero(0.0f);
    const float jump = mStatus.mJumpPower;
    if (d > 80.0f && d < 100.0f) {
        // Towards the middle of the field, then a jump back to the nearer edge.
        SetLeftFlg(GetPosRatioX() > 0.5f, false);
        // The facing was just turned to the middle, so the negated sign moves it backwards to the
        // nearer edge. At position ratio 0.7 it faces left, the sign is -1 and the speed comes out
        // positive, to the right.
        mTackleSpeed = 2.5f * mStatus.mMoveSpeed * -FacingSign();
        ChangePose(STAND);
        DoJump(jump * 0.5f);
        return;
    }
    const float fs = FacingSign();
    if (d < 30.0f || d > 150.0f) {
        if (IsHeroInAir()) {
            ChangePose(LEAP);
            // The factor 1.2 aims past the hero's present position: after one second in the air
            // the leap has covered a fifth more than the distance.
            mTackleSpeed = CalcDistanceXToTargetHero() * 1.2f * fs;
            DoJump(jump);
        } else {
            ChangePose(TACKLE);
            // Count and jump run together here. UpdateTackle is asked before IsJumping, so the
            // tackle's speed carries the monster through the hop and not mTackleSpeed.
            StartGroundTackle();
            DoJump(jump * 0.5f);
        }
    } else if (RandomManager::Instance().GetRand() < 0.5f) {
        mTackleSpeed = CalcDistanceXToTargetHero() * fs;
        ChangePose(LEAP);
        DoJump(jump * 0.75f);
    } else {
        // Not aimed at the hero's distance, just a lower leap at move speed; the LEAP pose still
        // has the sword out.
        mTackleSpeed = mStatus.mMoveSpeed * fs;
        ChangePose(LEAP);
        DoJump(jump * 0.5f);
    }
}

void MonsterSkullknight::SubMonsterLanding(float, bool) {
    const MonsterId::ID id = GetMonsterId();
    if (id == MonsterId::SKULLKNIGHT) LandingBySkullknight();
    else if (id == MonsterId::LIZARDMAN) LandingByLizardman();
}

void MonsterSkullknight::LandingBySkullknight() {
    // Without this a tackle cut short by a landing would carry on once updates resume.
    mTackleCount = 0.0f;
    ChangePose(LANDING);
    ChangeState(PONYON);
    LookTargetHero();
}

// Apart from a tackle, the lizardman lands just as the skull knight does. Returning early leaves
// mTackleCount running, and UpdateTackle later ends the tackle with a hop whose landing does get
// through.
void MonsterSkullknight::LandingByLizardman() {
    if (mPose == TACKLE) return; // a hopping tackle goes on along the ground
    LandingBySkullknight();
}
