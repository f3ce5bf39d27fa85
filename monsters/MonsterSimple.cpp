/*
 * Drives the ground monsters: a landing, a hit or a frame update is routed by the action type in
 * mStatus to that type's handler. Each handler reads the four option numbers as tuning and starts
 * jumps, poses and shots. The types share one small set of timers, counters and option fields,
 * whose meaning changes with the type, so InitByActionType has to clear them before a type sets
 * its own start values. An update handler usually starts a jump and the matching landing handler
 * ends it, often by changing state to PONYON. Both timers are counted down before the type's
 * update code runs.
 */
#include "monsters/MonsterSimple.h"

#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "monsters/MonsterParamData.h"
#include "ui/MonsterSpriteMaster.h"
#include "save/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
RandomManager& Rnd() { return RandomManager::Instance(); }
} // namespace

// After cloning, the three pointers are swapped for their counterparts in the map, so that a clone
// poses and scales its own parts instead of those of the object it was copied from.
void MonsterSimple::RemapReferences(const engine::CloneMap& map) {
    BaseMonster::RemapReferences(map);
    SPRITE_BODY = map.Map(SPRITE_BODY);
    BODY_COLLIDER = map.Map(BODY_COLLIDER);
    ATTACK_COLLIDER = map.Map(ATTACK_COLLIDER);
}

// Runs from 1 just after SetSimplePoseCount down to 0 when the time is up. With no time set it
// gives 0, which also avoids dividing by zero.
float MonsterSimple::CalcSimplePoseRatio() const {
    return mSimplePoseCountMax > 0.0f ? mSimplePoseCountNow / mSimplePoseCountMax : 0.0f;
}

// Unlike the pose ratio, this gives -1 when no time was set. UpdateSlimeType tests for exactly 0,
// so a timer that has run out can be told from one that was never used.
float MonsterSimple::CalcSimpleActionRatio() const {
    return mSimpleActionCountMax > 0.0f ? mSimpleActionCountNow / mSimpleActionCountMax : -1.0f;
}

// The pose number is stored even when there is no sprite or parameter row, because the behaviour
// code branches on mPose and must keep working without a picture.
void MonsterSimple::ChangePose(int pose) {
    mPose = pose;
    if (SPRITE_BODY && mStatus.mParam) SPRITE_BODY->SetSprite(MonsterSpriteMaster::GetSprite(*mStatus.mParam, pose));
}

// Unpacks one integer into offset, size and rotation and gives both colliders the same box. The
// vertical offset marks the bottom of the box, so half the height is added to reach the centre:
// offset 1 and height 8 give 0.01 + 0.04 = 0.05.
void MonsterSimple::UpdateBodyCollider(int offsetSizeRotate) {
    const int xx = MonsterParamData::GetOffsetX(offsetSizeRotate);
    const int yy = MonsterParamData::GetOffsetY(offsetSizeRotate);
    const int ww = MonsterParamData::GetSizeWidth(offsetSizeRotate);
    const int hh = MonsterParamData::GetSizeHeight(offsetSizeRotate);
    const int r = MonsterParamData::GetRotate(offsetSizeRotate);
    // An odd width shifts the centre by half a unit: offset 2 and width 5 give 0.025, while width
    // 4 gives 0.02.
    const float x = static_cast<float>(xx) * 0.01f + static_cast<float>(ww % 2) * 0.005f;
    const float y = static_cast<float>(yy) * 0.01f + static_cast<float>(hh) * 0.005f;
    for (engine::Component* c : {static_cast<engine::Component*>(BODY_COLLIDER),
                                 static_cast<engine::Component*>(ATTACK_COLLIDER)}) {
        if (!c) continue;
        engine::SceneObject* o = c->GetObject();
        o->SetLocalPosition(x, y);
        o->SetLocalScale(static_cast<float>(ww), static_cast<float>(hh));
        // Rotation is stored in steps of nine degrees, so 5 means 45 degrees.
        o->SetLocalEuler(0.0f, 0.0f, static_cast<float>(r) * 9.0f);
    }
}

void MonsterSimple::SubInitMonster() {
    if (SPRITE_BODY) {
        // SubChangeDeathPose leaves the sprite tinted or faded, so the colour has to be restored
        // here.
        SPRITE_BODY->SetColor(engine::Color::White());
        // Walkers stand on the bottom row of their cell.
        float size = mStatus.mParam ? MonsterSizeId::GetSize(mStatus.mParam->GetSize()) : 16.0f;
        // Half the cell height in world units: a size of 16 lifts the sprite by 0.08.
        SPRITE_BODY->GetObject()->SetLocalPosition(0.0f, size * 0.005f);
    }
    if (BODY_GROUP) BODY_GROUP->SetLocalEuler(0.0f, 0.0f, 0.0f);
    if (mStatus.mParam) UpdateBodyCollider(mStatus.mParam->mOffsetSizeRotate);
}

void MonsterSimple::SubChangeDamagePose() {
    const auto t = mStatus.mActionTypeId;
    ChangePose(t == MonsterActionTypeId::RABBY || t == MonsterActionTypeId::OSTRICH ? 3 : 2);
}

// As ratio falls from 1 to 0.5 the sprite goes from white to red, and below that the alpha falls
// to 0. For example, 0.75 gives green and blue of 0.5, and 0.25 gives an alpha of 0.5.
void MonsterSimple::SubChangeDeathPose(float ratio) {
    if (!SPRITE_BODY) return;
    if (ratio > 0.5f) {
        float t = (ratio - 0.5f) * 2.0f;
        SPRITE_BODY->SetColor(engine::Color(1.0f, t, t, 1.0f));
    } else {
        // Starts from the current colour so that the red tint reached in the first half is kept
        // while fading.
        engine::Color c = SPRITE_BODY->GetColor();
        c.a = 2.0f * ratio;
        SPRITE_BODY->SetColor(c);
    }
}

// ---- conventions -----------------------------------------------------------

void MonsterSimple::MoveBy(float v, float deltaTime) { AddPosX(v * deltaTime, true); }

// Turns only when facing out of the field. Without the facing test, a monster still at the edge
// after turning would flip again on the next frame.
void MonsterSimple::BounceAtEdges() {
    if (IsLeft() && GetPosRatioX() <= 0.0f) SetLeftFlg(false, false);
    else if (!IsLeft() && GetPosRatioX() >= 1.0f) SetLeftFlg(true, false);
}

void MonsterSimple::Squash(float strength) {
    float s = mPose == 0 ? CalcSimplePoseRatio() : 1.0f - CalcSimplePoseRatio();
    float c = strength * std::sin(s * kPi * 0.5f);
    SetBodyScale(1.0f - c, 1.0f + c);
}

bool MonsterSimple::Shoot(BulletId::ID id, ElementId::ID elm, float x, float y, float powerX, float powerY, bool sound,
                          float offsetR, float ratio) {
    // A missing manager counts as an empty pool. Most callers ignore the result, so the monster
    // simply goes on without a shot.
    ObjBullet* b = BULLET_MANAGER ? BULLET_MANAGER->GetFreeBullet() : nullptr;
    if (!b) return false;
    b->InitBullet(BulletTypeId::MONSTER_ATTACK, id, mStatus.mDamagePower, 1.0f, elm, 0, x, y, powerX, powerY, IsLeft(),
                  sound, offsetR, ratio);
    return true;
}

bool MonsterSimple::ShootAimed(BulletId::ID id, ElementId::ID elm, float x, float y, float aimOffsetY, bool sound,
                               float offsetR, float ratio) {
    // The angle becomes a direction of length 1, so aimed shots have the same power at any
    // distance from the hero.
    float th = CalcShootRadToTargetHero(aimOffsetY);
    return Shoot(id, elm, x, y, std::cos(th), std::sin(th), sound, offsetR, ratio);
}

// ---- dispatchers -----------------------------------------------------------

void MonsterSimple::InitByActionType() {
    // These fields may still hold values from an earlier run, and a leftover charge speed or hop
    // counter would change the first move.
    mSimplePoseCountNow = mSimplePoseCountMax = 0.0f;
    mSimpleActionCountNow = mSimpleActionCountMax = 0.0f;
    mSimpleActionCntTmp1 = mSimpleActionCntTmp2 = 0;
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptBool = false;
    mSimpleActionOptInt = 0;
    mSimpleActionOptFloat = 0.0f;
    // BAT has no start routine and begins with the cleared values.
    switch (mStatus.mActionTypeId) {
    case MonsterActionTypeId::SLIME: InitSlimeType(); break;
    case MonsterActionTypeId::RABBY: InitRabbyType(); break;
    case MonsterActionTypeId::GOLEM: InitGolemType(); break;
    case MonsterActionTypeId::VOLGANUS: InitVolganusType(); break;
    case MonsterActionTypeId::OSTRICH: InitOstrichType(); break;
    case MonsterActionTypeId::BEE: InitBeeType(); break;
    case MonsterActionTypeId::EYEBALL: InitEyeballType(); break;
    case MonsterActionTypeId::AHRIMAN: InitAhrimanType(); break;
    case MonsterActionTypeId::BLUEGILL: InitBluegillType(); break;
    default: break;
    }
}

void MonsterSimple::UpdateByActionType(float deltaTime) {
    // Stopping at 0 keeps the ratios from going negative and lets the handlers test for exactly 0.
    mSimplePoseCountNow = std::max(0.0f, mSimplePoseCountNow - deltaTime);
    mSimpleActionCountNow = std::max(0.0f, mSimpleActionCountNow - deltaTime);
    switch (mStatus.mActionTypeId) {
    case MonsterActionTypeId::SLIME: UpdateSlimeType(deltaTime); break;
    case MonsterActionTypeId::RABBY: UpdateRabbyType(deltaTime); break;
    case MonsterActionTypeId::GOLEM: UpdateGolemType(deltaTime); break;
    case MonsterActionTypeId::VOLGANUS: UpdateVolganusType(deltaTime); break;
    case MonsterActionTypeId::OSTRICH: UpdateOstrichType(deltaTime); break;
    case MonsterActionTypeId::BAT: UpdateBatType(deltaTime); break;
    case MonsterActionTypeId::BEE: UpdateBeeType(deltaTime); break;
    case MonsterActionTypeId::EYEBALL: UpdateEyeballType(deltaTime); break;
    case MonsterActionTypeId::AHRIMAN: UpdateAhrimanType(deltaTime); break;
    case MonsterActionTypeId::BLUEGILL: UpdateBluegillType(deltaTime); break;
    default: break;
    }
}

void MonsterSimple::LandingByActionType(float jumpMoveY, bool damageFlg) {
    // For most ground types a landing caused by damage is ignored, so it starts no attack.
    // VOLGANUS gets the flag passed on because it must cancel its charge, and BLUEGILL reacts to
    // damage landings only.
    switch (mStatus.mActionTypeId) {
    case MonsterActionTypeId::SLIME:
        if (!damageFlg) LandingSlimeType();
        break;
    case MonsterActionTypeId::RABBY:
        if (!damageFlg) LandingRabbyType(jumpMoveY);
        break;
    case MonsterActionTypeId::GOLEM:
        if (!damageFlg) LandingGolemType(jumpMoveY);
        break;
    case MonsterActionTypeId::VOLGANUS: LandingVolganusType(damageFlg); break;
    case MonsterActionTypeId::OSTRICH:
        if (!damageFlg) LandingOstrichType();
        break;
    case MonsterActionTypeId::BAT:
    case MonsterActionTypeId::EYEBALL:
        if (!damageFlg) ChangeState(PONYON);
        break;
    case MonsterActionTypeId::BEE:
    case MonsterActionTypeId::AHRIMAN:
        // A dash or a move ends on the ground.
        mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
        break;
    case MonsterActionTypeId::BLUEGILL:
        if (damageFlg) PickBluegillCruise();
        break;
    default: break;
    }
}

// The flag is left unnamed because the reaction is the same whatever its value.
void MonsterSimple::DamageReactionByActionType(bool) {
    switch (mStatus.mActionTypeId) {
    case MonsterActionTypeId::RABBY: DamageReactionRabbyType(); break;
    case MonsterActionTypeId::GOLEM: DamageReactionGolemType(); break;
    case MonsterActionTypeId::OSTRICH: DamageReactionOstrichType(); break;
    case MonsterActionTypeId::AHRIMAN: DamageReactionAhrimanType(); break;
    default: break;
    }
}

// ---- SLIME -----------------------------------------------------------------

void MonsterSimple::InitSlimeType() {
    // The option is in tenths of a second: 30 gives 3 seconds until the next timed jump or turn.
    // At 0 the timer never counts as run out, and only the field edge triggers one.
    SetSimpleActionCount(static_cast<float>(mStatus.mActionTypeOpt2) * 0.1f);
    SetLeftFlg(Rnd().GetRand() < 0.5f, true);
}

void MonsterSimple::UpdateSlimeType(float deltaTime) {
    const float fs = FacingSign();
    if (!IsJumping()) {
        // On the ground the pose alternates between 0 and 1 at each interval. Pose 3 is the
        // tackle, and when its time is over it drops to pose 0 as well.
        if (IsPoseCountOver()) {
            if (mPose == 3) ChangeState(PONYON); // the tackle ends
            SetSimplePoseCount(mStatus.mInterval);
            ChangePose(mPose == 0 ? 1 : 0);
        }
        // The tackle has its own speed, option 4 times 0.02, so 50 means 1.0 per second. The body
        // is not squashed meanwhile.
        if (mPose == 3) MoveBy(fs * static_cast<float>(mStatus.mActionTypeOpt4) * 0.02f, deltaTime);
        else Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
        float ahead = IsLeft() ? GetDistanceByLeftEdge() : GetDistanceByRightEdge();
        // Being within 0.1 of the edge ahead has the same effect as the timer running out. A
        // monster without jump power never restarts the timer by landing, so once it has run out
        // the monster turns whenever it faces away from the hero.
        if (ahead < 0.1f || CalcSimpleActionRatio() == 0.0f) {
            if (mStatus.mJumpPower > 0.0f) {
                ChangePose(0);
                DoJump(mStatus.mJumpPower);
            } else if (!IsLookTargetHero()) {
                LookTargetHero();
                ChangeState(PONYON);
            }
        }
    }
    // Runs in the air too, which carries the jump forward. The facing is read again because the
    // monster may have just turned, and pose 3 is left out because the tackle has already moved
    // it.
    if (mPose != 3) MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
}

// Decides what follows a jump: a tackle if the hero is ahead and more than 0.08 away, otherwise a
// turn. Option 3 is the tackle time in tenths of a second, and 0 switches tackles off.
void MonsterSimple::LandingSlimeType() {
    const float dist = CalcDistanceXToTargetHero();
    if (IsLookTargetHero() && dist > 0.08f && mStatus.mActionTypeOpt3 > 0) {
        ChangePose(3);
        SetSimplePoseCount(static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f);
        if (Id() == MonsterId::GOBLINMAGE)
            Shoot(BulletId::FIRESHOT, ElementId::NORMAL, GetPosX(), GetPosY(), FacingSign() * 0.5f, 0.0f, true, 0.1f,
                  1.0f);
    } else {
        ChangePose(1);
        // Right next to the hero it reverses instead of facing him, so it moves on past.
        if (dist > 0.08f) LookTargetHero();
        else SetLeftFlg(!IsLeft(), false);
    }
    // A tackle with no speed would not move, so it goes to PONYON like an ordinary landing. A real
    // tackle skips this and is ended by UpdateSlimeType.
    if (mPose != 3 || mStatus.mActionTypeOpt4 <= 0) {
        ChangeState(PONYON);
        if (Id() == MonsterId::GOBLIN)
            Shoot(BulletId::BANANA, ElementId::NORMAL, GetPosX(), GetPosY(), -FacingSign() * 0.5f, 1.0f, true, 0.1f,
                  1.0f);
    }
    // The next timed jump is counted from the landing, not from the take-off.
    ResetSimpleActionCount();
}

// ---- RABBY -----------------------------------------------------------------

void MonsterSimple::InitRabbyType() {
    // Option 2 is the number of small hops before each big jump.
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    ChangeState(PONYON);
    // Serves two purposes: the shot countdown of CYCLOPS in LandingRabbyType, and the strength of
    // the jump in mode 2 of UpdateRabbyType.
    mSimpleActionOptInt = mStatus.mActionTypeOpt4;
}

void MonsterSimple::UpdateRabbyType(float deltaTime) {
    if (IsJumping()) {
        // The second counter is a flag: 1 marks a jump that travels, 0 a hop that stays in place.
        // The speed was fixed at take-off.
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
        // Tested after the decrement, so the shot comes on the last hop but one: with three hops
        // the counter reads 2, 1, 0 and the second hop shoots.
        if (mSimpleActionCntTmp1 == 1 && Id() == MonsterId::OCTOPOT)
            Shoot(BulletId::WATERBOM, ElementId::WATER, GetPosX() + FacingSign() * 0.07f, GetPosY() + 0.01f,
                  FacingSign() * 0.45f, 0.45f, true, 0.0f, 1.0f);
        return;
    }
    // A big jump.
    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt2;
    LookTargetHero();
    // Option 1 picks the kind of big jump: 0 a leap scaled by kind, 1 a low approach with a high
    // leap close to the hero, 2 a leap with random sideways speed.
    switch (mStatus.mActionTypeOpt1) {
    case 0: {
        ChangePose(2);
        float f = 1.0f;
        MonsterId::ID id = Id();
        // For these kinds the leap grows with the distance to the hero. A distance of 0.5 gives a
        // factor of 0.8, and the limit of 1.1 caps it at 1.28. The factor scales both speed and
        // height.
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
        // Farther away it closes in with low travelling hops and keeps its pose.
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
        // In the middle of the field it leaps backwards, away from the hero it has just faced.
        // Near either edge it leaps towards him, which keeps it from being pressed against the
        // edge.
        const float g = ratio > 0.2f && ratio < 0.8f ? -1.0f : 1.0f;
        mSimpleActionVectorTmp1.x = g * mStatus.mMoveSpeed * (n - 1.0f) * Rnd().GetFloatRand(0.5f, 1.0f);
        // With n at 1 this is a plain jump straight up. With n at 3 the jump power doubles and the
        // sideways speed is 1 to 2 times the move speed.
        DoJump(mStatus.mJumpPower * ((n - 1.0f) * 0.5f + 1.0f));
        mSimpleActionCntTmp2 = 1;
        ChangePose(2);
        break;
    }
    default: break;
    }
}

// Fires the landing shot of the particular kind, then swaps the pose and changes state. The fall
// value is negative, so tests such as below -0.8 let only hard landings shoot and small hops can
// stay quiet.
void MonsterSimple::LandingRabbyType(float jumpMoveY) {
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
        // The bullet is taken before the countdown is touched, so a landing with an empty pool
        // does not use up a step.
        ObjBullet* b = BULLET_MANAGER ? BULLET_MANAGER->GetFreeBullet() : nullptr;
        if (!b) break;
        // With option 4 at 3, two landings fire the straight shot and the third fires the aimed
        // one and refills the countdown.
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
    // Poses 0 and 1 swap, and a jump pose of 2 or more falls back to 1.
    ChangePose(mPose < 2 ? 1 - mPose : 1);
    ChangeState(PONYON);
}

void MonsterSimple::DamageReactionRabbyType() {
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

// ---- GOLEM -----------------------------------------------------------------

void MonsterSimple::InitGolemType() {
    LookTargetHero();
    // A random start makes the number of hops before the first roll differ between monsters.
    mSimpleActionOptInt = Rnd().GetIntRand(0, mStatus.mActionTypeOpt2);
    mSimpleActionOptFloat = 0.0f;
}

void MonsterSimple::UpdateGolemType(float deltaTime) {
    // Stands before the jump check because the roll is animated in the air, through poses 4 to 7
    // in a loop. Option 4 is the playback speed in tenths: 20 halves the interval, and 0 falls
    // back to the plain interval instead of dividing by zero.
    if (IsPoseCountOver()) {
        float speed = static_cast<float>(mStatus.mActionTypeOpt4) * 0.1f;
        SetSimplePoseCount(speed > 0.0f ? mStatus.mInterval / speed : mStatus.mInterval);
        if (mPose >= 4 && mPose <= 7) ChangePose(mPose == 7 ? 4 : mPose + 1);
    }
    if (IsJumping()) {
        if (mPose == 3) {
            // This speed is signed by itself and not by the facing, so a hop can drift either way.
            // It stays 0 unless the BEHEMOTH landing sets it.
            MoveBy(mSimpleActionOptFloat, deltaTime);
        } else if (mPose >= 4 && mPose <= 7) {
            MoveBy(FacingSign() * mStatus.mMoveSpeed, deltaTime);
            BounceAtEdges();
        }
        return;
    }
    // The counter is tested before it is lowered, so a value of 3 gives two hops and then a roll.
    const bool fired = mSimpleActionOptInt <= 1;
    --mSimpleActionOptInt;
    if (fired) {
        // A roll.
        mSimpleActionOptInt = Rnd().GetIntRand(mStatus.mActionTypeOpt1, mStatus.mActionTypeOpt2 + 1) + 1;
        ChangePose(4);
        DoJump(mStatus.mJumpPower * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f);
        return;
    }
    // A hop.
    LookTargetHero();
    // The turn comes first, so the shots below use the new facing. Pose 3 tells the landing that
    // this was a hop, while 4 and up mean a roll.
    ChangePose(3);
    DoJump(mStatus.mJumpPower);
    const float fs = FacingSign();
    if (Id() == MonsterId::CACTUSKING) {
        Shoot(BulletId::SPROUT, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, true, 0.1f, 1.0f);
    } else if (Id() == MonsterId::BEHEMOTH) {
        Shoot(BulletId::FIREBALL, ElementId::NORMAL, GetPosX() + fs * 0.08f, GetPosY() + 0.08f,
              fs * Rnd().GetFloatRand(0.0f, 0.25f), Rnd().GetFloatRand(1.0f, 1.5f), true, 0.1f, 1.0f);
    }
}

// Ends a hop or roll depending on the kind. Kinds not listed keep their pose and do not change
// state, so UpdateGolemType starts their next jump straight away.
void MonsterSimple::LandingGolemType(float jumpMoveY) {
    mSimpleActionOptFloat = 0.0f;
    switch (Id()) {
    case MonsterId::BEHEMOTH:
        ChangePose(1);
        ChangeState(PONYON);
        // Picks the sideways drift of the next hop in steps of 0.05: a pick of 4 gives 0.2 to the
        // right, and -4 the same to the left.
        mSimpleActionOptFloat = static_cast<float>(Rnd().GetIntRand(-6, 7)) * 0.05f;
        break;
    case MonsterId::CACTUSKING:
        // Four times in five a roll bounces on, reusing 80 percent of the fall value: -1.0 becomes
        // a jump of 0.8. The pose and state are left alone so that the roll goes on. Only falls
        // below -0.75 shoot, so the weaker bounces do not.
        if (mPose > 3 && Rnd().GetRand() < 0.8f) {
            if (jumpMoveY < -0.75f)
                Shoot(BulletId::SPROUT, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, true, 0.1f, 1.0f);
            DoJump(-0.8f * jumpMoveY);
        } else {
            ChangePose(1);
            ChangeState(PONYON);
        }
        break;
    case MonsterId::GOLEM:
        // Has to be read before the pose is reset, since the pose is the only sign that this was a
        // roll.
        if (mPose > 3) {
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_BLOW);
            Shoot(BulletId::STONEBOM, ElementId::NORMAL, GetPosX(), GetPosY(), 0.0f, -1.0f, false, 0.1f, 1.0f);
        }
        ChangePose(1);
        ChangeState(PONYON);
        break;
    default: break;
    }
}

void MonsterSimple::DamageReactionGolemType() {
    if (Id() == MonsterId::GOLEM)
        Shoot(BulletId::STONEBOM, ElementId::NORMAL, GetPosX(), GetPosY(), -FacingSign() * 0.4f, 1.0f, false, 0.1f,
              1.0f);
}

// ---- VOLGANUS --------------------------------------------------------------

void MonsterSimple::InitVolganusType() {
    LookTargetHero();
    // A value above 0 is the current charge speed and also means that a charge is under way. The
    // flag below makes the charge run backwards.
    mSimpleActionOptFloat = 0.0f;
    mSimpleActionOptBool = false;
}

void MonsterSimple::UpdateVolganusType(float deltaTime) {
    const float p = mSimplePoseCountNow;
    const float fs = FacingSign();
    if (mSimpleActionOptFloat > 0.0f) {
        // Charging.
        MoveBy((mSimpleActionOptBool ? -1.0f : 1.0f) * fs * mSimpleActionOptFloat, deltaTime);
        bool ended = false;
        // The speed is lowered and the end is tested only on the ground, so the opening jump keeps
        // its full speed.
        if (!IsJumping()) {
            if (GetPosRatioX() <= 0.0f || GetPosRatioX() >= 1.0f) {
                mSimpleActionOptFloat = 0.0f;
                ended = true;
            } else {
                // Option 4 is the braking in tenths per second: a charge of 0.6 with option 4 at 3
                // lasts 2 seconds on the ground, unless the field edge stops it first.
                mSimpleActionOptFloat -= static_cast<float>(mStatus.mActionTypeOpt4) * 0.1f * deltaTime;
                if (mSimpleActionOptFloat > 0.0f) {
                    if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
                    return;
                }
                ended = true;
            }
        }
        if (ended) {
            ChangePose(0);
            // Other kinds skip the turn and the state change and walk on in the direction they are
            // facing.
            if (Id() == MonsterId::VOLGANUS) {
                LookTargetHero();
                ChangeState(PONYON);
            }
        }
        if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
        return;
    }
    if (IsJumping()) {
        if (p <= 0.0f) SetSimplePoseCount(mStatus.mInterval);
        return;
    }
    // Walking.
    MoveBy(fs * mStatus.mMoveSpeed, deltaTime);
    BounceAtEdges();
    Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
    // Walking runs every frame, but a new charge, step or shot is decided only when the pose time
    // is up.
    if (p > 0.0f) return;
    const bool heroOnGround = TARGET_HERO && !TARGET_HERO->IsJumping();
    // The range is option 2 times 0.02, so 20 reaches 0.4. A jumping hero does not trigger the
    // charge.
    if (heroOnGround && IsLookTargetHero() &&
        CalcDistanceXToTargetHero() <= static_cast<float>(mStatus.mActionTypeOpt2) * 0.02f) {
        ChangePose(3);
        DoJump(mStatus.mJumpPower);
        mSimpleActionOptBool = false;
        // Option 3 multiplies the move speed in tenths: 0.2 with 30 gives a charge of 0.6.
        mSimpleActionOptFloat = mStatus.mMoveSpeed * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f;
        if (Id() == MonsterId::VOLGANUS)
            Shoot(BulletId::EXPLOSION, ElementId::NORMAL, GetPosX() - FacingSign() * 0.03f, GetPosY(), 0.0f, 0.0f, true,
                  0.1f, 1.0f);
    } else {
        ChangePose(mPose == 0 ? 1 : 0);
        // Reached on every second step, when the pose has just become 1, so these attacks come at
        // half the step rate.
        if (mPose == 1) {
            if (Id() == MonsterId::VOLGANUS) {
                float b = -FacingSign() * Rnd().GetFloatRand(0.2f, 0.6f);
                Shoot(BulletId::FIREBALL, ElementId::NORMAL, GetPosX() - FacingSign() * 0.03f, GetPosY() + 0.06f, b,
                      0.5f, true, 0.1f, 0.6f);
            } else if (Id() == MonsterId::BATTLECRAB && Rnd().GetRand() < 0.33f) {
                LookTargetHero();
                ChangePose(3);
                DoJump(mStatus.mJumpPower);
                // One roll decides two things together: below 0.33 the crab jumps backwards and
                // also shoots forwards, otherwise it jumps forwards without a shot. Either way it
                // has half the usual charge speed.
                float r = Rnd().GetRand();
                mSimpleActionOptBool = r < 0.33f;
                mSimpleActionOptFloat =
                    mStatus.mMoveSpeed * 0.5f * static_cast<float>(mStatus.mActionTypeOpt3) * 0.1f;
                if (r < 0.33f) {
                    const float f = FacingSign();
                    Shoot(BulletId::WATERBOM, ElementId::WATER, GetPosX() + f * 0.08f, GetPosY() + 0.04f, f * 0.6f,
                          0.3f, true, 0.0f, 1.0f);
                }
            }
        }
    }
    SetSimplePoseCount(mStatus.mInterval);
}

void MonsterSimple::LandingVolganusType(bool damageFlg) {
    // A damage landing cancels the charge. A normal landing during a charge changes nothing, so
    // that the charge runs on along the ground.
    if (damageFlg) mSimpleActionOptFloat = 0.0f;
    else if (!(mSimpleActionOptFloat > 0.0f)) ChangeState(PONYON);
}

// ---- OSTRICH ---------------------------------------------------------------

void MonsterSimple::InitOstrichType() {
    LookTargetHero();
    // Counts pose rounds until the next timed jump. The random start keeps monsters from jumping
    // together.
    mSimpleActionCntTmp1 = Rnd().GetIntRand(1, mStatus.mActionTypeOpt4);
    mSimpleActionOptFloat = 0.0f;
}

void MonsterSimple::UpdateOstrichType(float deltaTime) {
    if (!IsJumping()) {
        bool periodic = false;
        if (IsPoseCountOver()) {
            SetSimplePoseCount(mStatus.mInterval * 2.0f);
            // With option 4 at 3, every third round forces a jump, even with the hero out of
            // range. A counter of 0 stays at 0 and gives no timed jumps.
            if (mSimpleActionCntTmp1 >= 1) {
                const int was = mSimpleActionCntTmp1--;
                if (was == 1) {
                    mSimpleActionCntTmp1 = mStatus.mActionTypeOpt4;
                    periodic = true;
                }
            }
        }
        // Splits the round into four parts shown as poses 1, 2, 1, 0. The factor is just under 4
        // so that a full ratio gives 3 and not 4: 1.0 gives 3, shown as 1, and 0.6 gives 2.
        int pose = mSimplePoseCountMax > 0.0f
                       ? static_cast<int>(mSimplePoseCountNow / mSimplePoseCountMax * 3.99f)
                       : 0;
        if (pose == 3) pose = 1;
        if (pose != mPose) ChangePose(pose);
        Squash(static_cast<float>(mStatus.mActionTypeOpt1) * 0.02f);
        BounceAtEdges();
        // The distance is turned into steps of 0.02 to match options 2 and 3: 0.48 is about 24,
        // which jumps if the options are 20 and 30.
        const float range = CalcDistanceXToTargetHero() / 0.02f;
        if (periodic || (IsLookTargetHero() && range >= static_cast<float>(mStatus.mActionTypeOpt2) &&
                         range <= static_cast<float>(mStatus.mActionTypeOpt3))) {
            ChangePose(2);
            DoJump(mStatus.mJumpPower);
        }
    }
    // Moves on the ground and in the air. The extra speed fades by 1 per second towards 0 and is
    // stopped there, so the 0.8 from a SANDWORM landing lasts 0.8 seconds.
    MoveBy(FacingSign() * (mStatus.mMoveSpeed + mSimpleActionOptFloat), deltaTime);
    const float frame = engine::Time::DeltaTime();
    if (mSimpleActionOptFloat > 0.0f) mSimpleActionOptFloat = std::max(0.0f, mSimpleActionOptFloat - frame);
    else if (mSimpleActionOptFloat < 0.0f) mSimpleActionOptFloat = std::min(0.0f, mSimpleActionOptFloat + frame);
}

void MonsterSimple::LandingOstrichType() {
    const float fs = FacingSign();
    const float x = GetPosX(), y = GetPosY();
    if (Id() == MonsterId::MANEATER) {
        LookTargetHero();
        ChangeState(PONYON);
        // The facing is read again because the turn above may have changed it, leaving fs out of
        // date.
        const float f = FacingSign();
        // The attack depends on where the hero is: needles along the ground on both sides when he
        // is near, an aimed shot when he is farther off and jumping, and a lobbed seed otherwise.
        if (CalcDistanceXToTargetHero() < 0.5f) {
            for (float dx : {-0.36f, -0.12f, 0.12f, 0.36f})
                Shoot(BulletId::NEEDLE_SHOT, ElementId::EARTH, x + dx, 0.0f, 0.0f, 1.0f, false, 0.0f, 1.0f);
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_SLASH);
        } else if (TARGET_HERO && TARGET_HERO->IsJumping()) {
            ShootAimed(BulletId::NEEDLE_SHOT_3, ElementId::LEAF, x + f * 0.03f, y, 0.04f, true, 0.1f, 1.0f);
        } else {
            Shoot(BulletId::SEED, ElementId::LEAF, x + f * 0.03f, y, f * 0.4f, 0.7f, true, 0.1f, 1.0f);
        }
    } else if (Id() == MonsterId::SANDWORM) {
        // With the hero behind, it turns and dashes on without changing state. Only a landing that
        // faces him shoots.
        if (IsLookTargetHero()) {
            Shoot(BulletId::STONEBOM, ElementId::EARTH, x + fs * 0.09f, y, fs * 1.0f, 0.5f, true, 0.0f, 1.0f);
            ChangeState(PONYON);
        } else {
            LookTargetHero();
            mSimpleActionOptFloat = 0.8f;
        }
    }
}

void MonsterSimple::DamageReactionOstrichType() {
    // The negative facing sign throws the seed behind the monster.
    if (Id() == MonsterId::MANEATER)
        Shoot(BulletId::SEED, ElementId::LEAF, GetPosX(), GetPosY() + 0.04f, -FacingSign() * 0.2f, 1.0f, true, 0.1f,
              1.0f);
}
