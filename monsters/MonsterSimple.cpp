// SPDX-License-Identifier: MIT
#include "monsters/MonsterSimple.h"

#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "battle/ObjBullet.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "bestiary/MonsterParamData.h"
#include "ui/MonsterSpriteMaster.h"

#include <algorithm>
#include <cmath>

namespace {
// Runs what all data-driven monsters share and leaves the rest to their behaviour type. Birth, the
// battle update, landing and being hit each look up the type with KindOf and call its matching
// routine; a type without one gets only the shared part. Those routines call back into the helpers
// here for poses, squashing, edge turns and shots. The two countdowns and the Tmp and Opt fields
// are scratch space whose meaning belongs to the running type, so they are cleared at birth before
// its init.
constexpr float kPi = 3.14159265f;
} // namespace

float MonsterSimple::CalcSimplePoseRatio() const {
    return mSimplePoseCountMax > 0.0f ? mSimplePoseCountNow / mSimplePoseCountMax : 0.0f;
}

// Gives -1 rather than 0 when no count was ever set, so a caller can tell that apart from a count
// that has run out.
float MonsterSimple::CalcSimpleActionRatio() const {
    return mSimpleActionCountMax > 0.0f ? mSimpleActionCountNow / mSimpleActionCountMax : -1.0f;
}

void MonsterSimple::ChangePose(int pose) {
    mPose = pose;
    if (mStatus.mParam) SPRITE_BODY->SetSprite(MonsterSpriteMaster::GetSprite(*mStatus.mParam, pose));
}

// The packed value holds whole hundredths: y names the box's bottom edge, so half the height is
// added to reach the centre. With y 1 and height 8 the centre lies at 0.01 + 0.04 = 0.05. An odd
// width moves the centre 0.005 sideways. Rotation counts in steps of 9 degrees.
void MonsterSimple::UpdateBodyCollider(int offsetSizeRotate) {
    const int xx = MonsterParamData::GetOffsetX(offsetSizeRotate);
    const int yy = MonsterParamData::GetOffsetY(offsetSizeRotate);
    const int ww = MonsterParamData::GetSizeWidth(offsetSizeRotate);
    const int hh = MonsterParamData::GetSizeHeight(offsetSizeRotate);
    const int r = MonsterParamData::GetRotate(offsetSizeRotate);
    const float x = static_cast<float>(xx) * 0.01f + static_cast<float>(ww % 2) * 0.005f;
    const float y = static_cast<float>(yy) * 0.01f + static_cast<float>(hh) * 0.005f;
    for (engine::Component* c : {static_cast<engine::Component*>(BODY_COLLIDER),
                                 static_cast<engine::Component*>(ATTACK_COLLIDER)}) {
        if (!c) continue;
        engine::SceneObject* o = c->GetObject();
        o->SetLocalPosition(x, y);
        o->SetLocalScale(static_cast<float>(ww), static_cast<float>(hh));
        o->SetLocalEuler(0.0f, 0.0f, static_cast<float>(r) * 9.0f);
    }
}

void MonsterSimple::SubInitMonster() {
    // Undoes the red tint and transparency that the death fade leaves on the sprite.
    SPRITE_BODY->SetColor(engine::Color::White());
    // Walkers stand on the bottom row of their cell.
    float size = mStatus.mParam ? MonsterSizeId::GetSize(mStatus.mParam->GetSize()) : 16.0f;
    SPRITE_BODY->GetObject()->SetLocalPosition(0.0f, size * 0.005f);
    BODY_GROUP->SetLocalEuler(0.0f, 0.0f, 0.0f);
    if (mStatus.mParam) UpdateBodyCollider(mStatus.mParam->mOffsetSizeRotate);
}

void MonsterSimple::SubChangeDamagePose() {
    const auto t = mStatus.mActionTypeId;
    ChangePose(t == MonsterActionTypeId::RABBY || t == MonsterActionTypeId::OSTRICH ? 3 : 2);
}

// As ratio falls from 1 to 0.5 the sprite turns from white to red, then it fades out: 0.75 gives
// green and blue 0.5, and 0.25 gives alpha 0.5. Both halves meet at full alpha.
void MonsterSimple::SubChangeDeathPose(float ratio) {
    if (ratio > 0.5f) {
        float t = (ratio - 0.5f) * 2.0f;
        SPRITE_BODY->SetColor(engine::Color(1.0f, t, t, 1.0f));
    } else {
        engine::Color c = SPRITE_BODY->GetColor();
        c.a = 2.0f * ratio;
        SPRITE_BODY->SetColor(c);
    }
}

// ---- conventions -----------------------------------------------------------
void MonsterSimple::MoveBy(float v, float deltaTime) { AddPosX(v * deltaTime, true); }

void MonsterSimple::BounceAtEdges() {
    // The facing is tested too, since a monster still at the edge after turning would otherwise
    // flip again on the next call.
    if (IsLeft() && GetPosRatioX() <= 0.0f) SetLeftFlg(false, false);
    else if (!IsLeft() && GetPosRatioX() >= 1.0f) SetLeftFlg(true, false);
}

void MonsterSimple::Squash(float strength) {
    // The ratio is mirrored for the other poses, so the stretch stays continuous when a type
    // alternates poses 0 and 1 and restarts the count each time. At the start of pose 0 with
    // strength 0.1 the body is 0.9 wide and 1.1 high.
    float s = mPose == 0 ? CalcSimplePoseRatio() : 1.0f - CalcSimplePoseRatio();
    float c = strength * std::sin(s * kPi * 0.5f);
    SetBodyScale(1.0f - c, 1.0f + c);
}

bool MonsterSimple::Shoot(BulletId::ID id, ElementId::ID elm, float x, float y, float powerX, float powerY, bool sound,
                          float offsetR, float ratio) {
    ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
    if (!b) return false;
    b->InitBullet(BulletTypeId::MONSTER_ATTACK, id, mStatus.mDamagePower, 1.0f, elm, 0, x, y, powerX, powerY, IsLeft(),
                  sound, offsetR, ratio);
    return true;
}

bool MonsterSimple::ShootAimed(BulletId::ID id, ElementId::ID elm, float x, float y, float aimOffsetY, bool sound,
                               float offsetR, float ratio) {
    // The angle is worked out without x and y, so a caller that raises the muzzle passes the same
    // height as aimOffsetY. Cosine and sine make the power a direction of length 1.
    float th = CalcShootRadToTargetHero(aimOffsetY);
    return Shoot(id, elm, x, y, std::cos(th), std::sin(th), sound, offsetR, ratio);
}

// ---- the behaviour types, by the table of kinds ---------------------------

void MonsterSimple::InitByActionType() {
    mSimplePoseCountNow = mSimplePoseCountMax = 0.0f;
    mSimpleActionCountNow = mSimpleActionCountMax = 0.0f;
    mSimpleActionCntTmp1 = mSimpleActionCntTmp2 = 0;
    mSimpleActionVectorTmp1 = mSimpleActionVectorTmp2 = engine::Vec2{0, 0};
    mSimpleActionOptBool = false;
    mSimpleActionOptInt = 0;
    mSimpleActionOptFloat = 0.0f;
    if (const KindRoutines* kind = KindOf(mStatus.mActionTypeId)) (this->*kind->init)();
}

void MonsterSimple::UpdateByActionType(float deltaTime) {
    // Both counts drop before the type's update, which therefore sees a count that ends in this
    // frame as over. Stopping at 0 keeps the ratios from going negative; time left over is not
    // carried into the next count.
    mSimplePoseCountNow = std::max(0.0f, mSimplePoseCountNow - deltaTime);
    mSimpleActionCountNow = std::max(0.0f, mSimpleActionCountNow - deltaTime);
    if (const KindRoutines* kind = KindOf(mStatus.mActionTypeId)) (this->*kind->update)(deltaTime);
}

void MonsterSimple::LandingByActionType(float jumpMoveY, bool damageFlg) {
    if (const KindRoutines* kind = KindOf(mStatus.mActionTypeId)) (this->*kind->landing)(jumpMoveY, damageFlg);
}

// The death flag is dropped here, so a type reacts to a killing hit as to any other.
void MonsterSimple::DamageReactionByActionType(bool) {
    if (const KindRoutines* kind = KindOf(mStatus.mActionTypeId)) (this->*kind->damageReaction)();
}
