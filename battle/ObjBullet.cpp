// SPDX-License-Identifier: MIT
#include "battle/ObjBullet.h"

#include "ui/OtherSpriteMaster.h"

#include "equipment/MaterialParamMaster.h"

#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "ui/ColorMaster.h"
#include "battle/UnitHero.h"
#include "battle/bullets/BulletKindStep.h"
#include "battle/bullets/BulletKindTable.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "equipment/HeroStatusData.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Runs the bullets and the dropped materials of the field, both as one pooled object set up anew
// for each use. InitBullet and InitMaterial start with InitCommon, which resets the motion,
// timers, box and picture, and then set their own attack data, place and launch. SubUpdate counts
// the fading, moves the object sideways and passes on to the kind's update; hits and landings go
// to the same per-kind table. Fire launches a further bullet from this one's numbers, and
// ChangeKind sets this one up again as another kind.
constexpr float kDeg = 57.29578f;

// A bullet picture (base number + pose) of the bullet sheet, or nothing when
// the sheet has no picture there.
const engine::Sprite* BulletSprite(int index) {
    const engine::SpriteSheet* s = engine::Resources::LoadSheet("Sprites/Unit/bullet21x21");
    // Index 0 counts as no picture, and so does an empty cell, so the callers can fall back to a
    // box.
    if (!s || index <= 0 || index >= static_cast<int>(s->sprites.size())) return nullptr;
    const engine::Sprite& sp = s->sprites[static_cast<size_t>(index)];
    return sp.empty ? nullptr : &sp;
}

bool IsBlastKind(BulletId::ID id) {
    return id == BulletId::BLAST_L || id == BulletId::EXPLOSION || id == BulletId::BLAST_S ||
           id == BulletId::BRIGHT_BLAST || id == BulletId::ELEC_BLAST;
}

} // namespace

void ObjBullet::InitCommon(BulletTypeId::ID type, int id) {
    mBulletType = type;
    mParam = &BulletParamMaster::GetParam(id);
    mBasePicNo = mParam->GetBasePicNo();
    mPose = 0;
    mGravity = mParam->GetGravityRatio() * 2.5f;
    if (mGravity == 0.0f) mGravity = 0.0001f;
    mFriction = mParam->GetFriction();
    mLimitStopFlg = mParam->IsLimitStop();
    mMoveX = 0.0f;
    mJumpMoveY = 0.0f;
    mEraseCount = 0.0f;
    mPoseCount = 0.0f;
    mIntOpt = 0;
    mLifeTime = 0.0f;
    int w = mParam->GetSizeWidth(), h = mParam->GetSizeHeight();
    // One pixel is 0.01 units. An even width shifts the box half a pixel left: width 8 and offset
    // 3 give 0.03 - 0.005 = 0.025. A height of 9 lowers it by (15 - 9) * 0.005 = 0.03.
    float x = static_cast<float>(mParam->GetOffsetX()) * 0.01f - (w % 2 == 0 ? 0.005f : 0.0f);
    float y = static_cast<float>(mParam->GetOffsetY()) * 0.01f - static_cast<float>(15 - h) * 0.005f;
    ATTACK_COLLIDER->SetBox(x, y, static_cast<float>(w) * 0.01f, static_cast<float>(h) * 0.01f);
    ATTACK_COLLIDER->SetLayer(type == BulletTypeId::HERO_ATTACK ? FieldLayer::HERO_ATTACK
                                                                : FieldLayer::MONSTER_ATTACK);
    SPRITE_BODY->SetColor(engine::Color::White());
    SPRITE_BODY->GetObject()->SetLocalScale(1, 1);
    if (const engine::Sprite* pic = BulletSprite(mBasePicNo)) {
        SPRITE_BODY->SetSprite(pic);
        SPRITE_BODY->SetSize(0, 0);
        SPRITE_BODY->GetObject()->SetLocalPosition(0, 0);
    } else {
        // Kinds without a picture show a box of their attack area.
        SPRITE_BODY->SetSprite(engine::Resources::WhiteSprite());
        SPRITE_BODY->SetSize(std::max(0.03f, static_cast<float>(w) * 0.01f),
                             std::max(0.02f, static_cast<float>(h) * 0.01f));
        SPRITE_BODY->GetObject()->SetLocalPosition(x, y);
    }
    BODY_GROUP->SetLocalEuler(0, 0, 0);
}

void ObjBullet::InitBullet(BulletTypeId::ID type, int id, int damageValue, float motionRatio, ElementId::ID userElmId,
                           int userElmValue, float posX, float posY, float powerX, float powerY, bool leftFlg,
                           bool shootSound, float offsetR, float powerRatio) {
    // An id outside 1 to 57 drops a coin at the place instead, and the power and damage are not
    // used.
    if (id < 1 || id > 57) {
        InitMaterial(MaterialId::COIN, posX, posY, 0.0f);
        return;
    }
    InitCommon(type, id);
    mAttackData.InitAttackData();
    ElementId::ID kindElm = mParam->GetElementId();
    // The kind's own element wins: damage 10 with user value 4 becomes 14 of that element if the
    // user's matches, else 10. A kind that takes the element's colour turns the whole sum, 14,
    // into the user's element. Otherwise damage 10 and element value 4 stay apart.
    if (kindElm != ElementId::NORMAL) {
        int value = damageValue + (userElmId == kindElm ? userElmValue : 0);
        mAttackData.InitAttackData(false, motionRatio, 0, kindElm, value, 0.0f, mParam->GetHitSoundId());
    } else if (userElmId != ElementId::NORMAL && BulletParamMaster::IsEnableElementColor(id)) {
        mAttackData.InitAttackData(false, motionRatio, 0, userElmId, damageValue + userElmValue, 0.0f,
                                   mParam->GetHitSoundId());
    } else {
        mAttackData.InitAttackData(false, motionRatio, damageValue, userElmId, userElmValue, 0.0f,
                                   mParam->GetHitSoundId());
    }
    // Must follow the choice of element above, as the tint is read from mAttackData. Other kinds
    // with a picture keep the white of InitCommon.
    if (BulletParamMaster::IsEnableElementColor(id))
        SPRITE_BODY->SetColor(ColorMaster::GetColor(ElementId::GetColorId(mAttackData.mElementId)));
    else if (!BulletSprite(mBasePicNo))
        SPRITE_BODY->SetColor(ColorMaster::GetColor(ElementId::GetColorId(mAttackData.mElementId)));
    SetLeftFlg(leftFlg, true);
    // The launch angle as given; a weak launch is lifted towards the kind's
    // minimum strength, and the start point moves out along that angle.
    const float phi = std::atan2(powerY, powerX);
    float a = static_cast<float>(mParam->GetOption1()) * 0.1f;
    if (a > 0.0f) {
        float ax = a * std::cos(phi), ay = a * std::sin(phi);
        // Each axis gets the minimum plus a share of the room left: option 3 gives a = 0.3, and a
        // level power of 0.5 becomes 0.3 + 0.7 * 0.5 = 0.65, while a full 1 stays 1.
        powerX = ax + (1.0f - std::fabs(ax)) * powerX;
        powerY = ay + (1.0f - std::fabs(ay)) * powerY;
    }
    mTmpPowerX = powerX;
    mTmpPowerY = powerY;
    mTmpPowerRatio = powerRatio;
    float vy = 0.0f;
    if (mParam->GetMoveR() > 0.0f) {
        float r = mParam->GetMoveR();
        mMoveX = powerX * r;
        // A nearly upright shot still drifts at 0.1 towards the side it faces; powerRatio scales
        // that afterwards.
        if (std::fabs(mMoveX) < 0.1f) mMoveX = leftFlg ? -0.1f : 0.1f;
        vy = powerY * r;
        posX += offsetR * std::cos(phi);
        posY += offsetR * std::sin(phi) + 0.04f;
    } else {
        mMoveX = powerX * mParam->GetMoveX();
        vy = powerY * mParam->GetMoveY();
    }
    SetPos(posX, posY);
    mMoveX *= powerRatio;
    DoJump(vy * powerRatio);
    // These kinds start with a full pose step to wait. For the others the count is 0, so their
    // first PoseTick answers true at once.
    if (IsBlastKind(mParam->mBulletId) || id == BulletId::SPROUT || id == BulletId::BLACKHOLE)
        mPoseCount = static_cast<float>(mParam->GetOption2()) / 100.0f;
    if (id == BulletId::STONENEEDLE) SetPosY(0.0f);
    if (mParam->GetOption3() > 0 && (id == BulletId::WINDCUTTER || id == BulletId::ELECBALL || id == BulletId::DARKSHOT ||
                                 id == BulletId::SLASH_S || id == BulletId::SLASH_L || id == BulletId::BLASTER ||
                                 id == BulletId::SINGLE_SMOKE || id == BulletId::SMOKE_SHOT)) {
        float e = static_cast<float>(mParam->GetOption3()) / 100.0f;
        // Option 80 gives 0.8 and so 0.3 seconds, option 40 gives 0.4. SubUpdate disables the
        // bullet when this runs out.
        mEraseCount = e > 0.5f ? e - 0.5f : e;
    }
    // The body starts unturned; kinds that follow their flight turn as they fly.
    if (shootSound) AudioManager::Instance().PlayOneShotSe(mParam->GetShootSoundId());
}

void ObjBullet::InitMaterial(MaterialId::ID id, float posX, float posY, float blowPowerX) {
    // InitCommon comes first, since it clears mIntOpt and sets the box, picture and colour that
    // are replaced below.
    InitCommon(BulletTypeId::MONSTER_ATTACK, BulletId::MATERIAL);
    mAttackData.InitAttackData();
    mAttackData.mDamageValue = 1;
    mAttackData.mMotionRatio = 1.0f;
    mAttackData.mThroughFlg = true;
    mMaterialId = id;
    mMoveX = blowPowerX + RandomManager::Instance().GetFloatRand(-0.3f, 0.3f);
    bool suction = TARGET_HERO->GetStatus() &&
                   TARGET_HERO->GetStatus()->GetSkillLevel(SkillId::SUCTION) > 0;
    mIntOpt = suction ? 2 : 1;
    // The item is picked up by a box just above its foot.
    ATTACK_COLLIDER->SetBox(0.005f, 0.02f, static_cast<float>(mParam->GetSizeWidth()) * 0.01f,
                            static_cast<float>(mParam->GetSizeHeight()) * 0.01f);
    // The material's own picture; a coin lying in the field is picture 95.
    int pic = id == MaterialId::COIN ? COIN_FIELD_PIC_NO : MaterialParamMaster::GetParam(id).GetPicNo();
    const engine::Sprite* sprite = OtherSpriteMaster::GetMaterialSprite(pic);
    SPRITE_BODY->SetSprite(sprite ? sprite : engine::Resources::WhiteSprite());
    SPRITE_BODY->SetSize(sprite ? 0.0f : 0.05f, sprite ? 0.0f : 0.05f);
    SPRITE_BODY->GetObject()->SetLocalPosition(0.005f, 0.02f);
    SPRITE_BODY->SetColor(engine::Color::White());
    SetPos(posX, posY);
    SetLeftFlg(false, true);
    DoJump(0.8f + 0.8f * RandomManager::Instance().GetRand());
}

void ObjBullet::InitMaterialEffect() {
    // Once changed, the kind is no longer MATERIAL, so a second call does not restart the half
    // second of fading.
    if (mParam->mBulletId != BulletId::MATERIAL) return;
    mParam = &BulletParamMaster::GetParam(BulletId::MATERIAL_EFFECT);
    mAttackData.InitAttackData();
    mAttackData.mDamageValue = 1;
    mAttackData.mThroughFlg = true;
    mGravity = 0.0f;
    mMoveX = 0.0f;
    mJumpMoveY = 0.0f;
    mEraseCount = 0.5f;
}

void ObjBullet::SetVanish(float time) {
    // A running countdown is only ever shortened: 0.2 stays 0.2 when 0.5 is asked for. Zero means
    // no countdown is running.
    if (mEraseCount <= 0.0f || mEraseCount > time) mEraseCount = time;
}

void ObjBullet::TurnAlongFlight() {
    float deg = std::atan2(mJumpMoveY, mMoveX) * kDeg;
    // Leftward flight is measured as its mirror image: moving (-1, 1) gives 135, turned into 45,
    // the same as (1, 1) facing right.
    if (IsLeft()) deg = 180.0f - deg;
    BODY_GROUP->SetLocalEuler(0, 0, deg);
}

void ObjBullet::ChangePose(int pose) {
    mPose = pose;
    if (const engine::Sprite* pic = BulletSprite(mBasePicNo + pose)) {
        SPRITE_BODY->SetSprite(pic);
    } else {
        // Without a picture, a pose shows as a growing box.
        float s = 1.0f + 0.25f * static_cast<float>(pose);
        SPRITE_BODY->GetObject()->SetLocalScale(s, s);
    }
}

void ObjBullet::SetSpriteOpacity(float opacity) {
    engine::Color c = SPRITE_BODY->GetColor();
    c.a = opacity;
    SPRITE_BODY->SetColor(c);
}

void ObjBullet::SetColliderRect(float x, float y, float w, float h) {
    ATTACK_COLLIDER->SetBox(x * 0.01f, y * 0.01f + h * 0.005f - 0.005f, w * 0.01f, h * 0.01f);
}

void ObjBullet::ChangeKind(BulletId::ID id, bool sound) {
    AttackData keep = mAttackData;
    // InitBullet may have folded the damage into the element and left 0 damage; the element value
    // then goes in as the damage, with 0 beside it, so that it is neither lost nor counted twice.
    InitBullet(mBulletType, id, keep.mDamageValue > 0 ? keep.mDamageValue : keep.mElementValue, keep.mMotionRatio,
               keep.mElementId, keep.mDamageValue > 0 ? keep.mElementValue : 0, GetPosX(), GetPosY(), 0.0f, 0.0f,
               IsLeft(), sound, 0.1f, 1.0f);
}

ObjBullet* ObjBullet::Fire(BulletId::ID id, float numScale, float x, float y, float powerX, float powerY, bool sound,
                           float offsetR, float ratio) {
    ObjBullet* b = BULLET_MANAGER->GetFreeBullet();
    // The pool may hand back this very bullet; setting it up would overwrite the one that fires.
    // Callers get null then.
    if (!b || b == this) return nullptr;
    const int dmg = static_cast<int>(static_cast<float>(mAttackData.mDamageValue) * numScale);
    const int elm = static_cast<int>(static_cast<float>(mAttackData.mElementValue) * numScale);
    b->InitBullet(mBulletType, id, dmg, mAttackData.mMotionRatio, mAttackData.mElementId, elm, x, y, powerX, powerY,
                  IsLeft(), sound, offsetR, ratio);
    return b;
}

void ObjBullet::HalveNumbers() {
    // 1 is left alone, as halving would make it 0; 5 becomes 2.
    if (mAttackData.mDamageValue > 1) mAttackData.mDamageValue /= 2;
    if (mAttackData.mElementValue > 1) mAttackData.mElementValue /= 2;
}

// Counts down to the next pose step and answers true when it is due, starting the count again from
// option 2 in hundredths of a second: 12 gives 0.12. Time run over is dropped, so a long frame
// gives one step.
bool ObjBullet::PoseTick(float deltaTime) {
    mPoseCount -= deltaTime;
    if (mPoseCount > 0.0f) return false;
    mPoseCount = static_cast<float>(mParam->GetOption2()) / 100.0f;
    return true;
}

float ObjBullet::FlightDeg() const { return std::atan2(mJumpMoveY, mMoveX) * kDeg; }

void ObjBullet::DoHitReaction() {
    BulletKindStep step(*this, 0.0f);
    BulletKindOf(mParam->mBulletId).hit(step);
}

void ObjBullet::SubLanding(float jumpMoveY) {
    BulletKindStep step(*this, 0.0f, jumpMoveY);
    BulletKindOf(mParam->mBulletId).landing(step);
}

void ObjBullet::SubUpdate(float deltaTime) {
    mLifeTime += deltaTime;
    if (mEraseCount > 0.0f) {
        mEraseCount -= deltaTime;
        if (mEraseCount <= 0.0f) {
            SetObjEnable(false);
            return;
        }
        // The last half second fades the picture out: 0.25 left gives an opacity of 0.5.
        if (mEraseCount < 0.5f) SetSpriteOpacity(2.0f * mEraseCount);
    }
    AddPosX(mMoveX * deltaTime, mLimitStopFlg);
    // AddPosX may have disabled the bullet; its kind must not act after that.
    if (!IsObjEnable()) return;
    if (!IsJumping()) {
        if (mFriction > 0.0f) {
            // Friction works on the ground only and stops at 0, so it cannot turn the motion
            // round: friction 2 over 0.02 seconds takes off 0.04.
            if (mMoveX > 0.0f) mMoveX = std::max(0.0f, mMoveX - mFriction * deltaTime);
            else if (mMoveX < 0.0f) mMoveX = std::min(0.0f, mMoveX + mFriction * deltaTime);
        } else {
            mMoveX = 0.0f;
        }
    }
    UpdateKind(deltaTime);
}

void ObjBullet::UpdateKind(float deltaTime) {
    BulletKindStep step(*this, deltaTime);
    BulletKindOf(mParam->mBulletId).update(step);
}
