// SPDX-License-Identifier: MIT
#pragma once
#include "battle/BaseObj.h"
#include "battle/BulletParamData.h"
#include "ids/BulletTypeId.h"
#include "ids/MaterialId.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TriggerArea;
} // namespace engine
class BulletManager;
class UnitHero;

// Everything that flies or lies in the field besides the hero and the
// monsters: arrows, shots, blasts and dropped items.
//
// Every kind flies by its flight numbers (radial or fixed speeds, gravity,
// walls, friction) and has its own behaviour while in play, on landing and on
// hitting: many turn into another kind in place (a fireball into an
// explosion) or fire child bullets from the pool; a child is skipped when the
// pool has none to give. Kinds without a picture show a coloured box of their
// attack area.
class ObjBullet : public BaseObj {
    ENGINE_COMPONENT(ObjBullet)
public:
    static constexpr float ERASE_TIME = 0.5f;
    // The material picture of a coin lying in the field.
    static constexpr int COIN_FIELD_PIC_NO = 95;

    BulletManager* BULLET_MANAGER = nullptr;
    UnitHero* TARGET_HERO = nullptr;
    engine::SceneObject* BODY_GROUP = nullptr;
    engine::SpriteRenderer* SPRITE_BODY = nullptr;
    engine::TriggerArea* ATTACK_COLLIDER = nullptr;

    template <class V> void References(V& v) {
        BaseObj::References(v);
        v(ENGINE_REF(BULLET_MANAGER));
        v(ENGINE_REF(TARGET_HERO));
        v(ENGINE_REF(BODY_GROUP));
        v(ENGINE_REF(SPRITE_BODY));
        v(ENGINE_REF(ATTACK_COLLIDER));
    }

    void InitBullet(BulletTypeId::ID type, int id, int damageValue, float motionRatio, ElementId::ID userElmId,
                    int userElmValue, float posX, float posY, float powerX, float powerY, bool leftFlg,
                    bool shootSound, float offsetR, float powerRatio);
    void InitMaterial(MaterialId::ID id, float posX, float posY, float blowPowerX);
    void InitMaterialEffect();
    void DoHitReaction();

    const BulletParamData& GetParam() const { return *mParam; }
    float GetLifeTime() const { return mLifeTime; }
    BulletTypeId::ID GetBulletType() const { return mBulletType; }
    bool CheckBulletType(BulletTypeId::ID id) const { return mBulletType == id; }
    BulletId::ID GetBulletId() const { return mParam->mBulletId; }
    MaterialId::ID GetMaterialId() const { return mMaterialId; }
    float GetMoveX() const { return mMoveX; }
    float GetEraseCount() const { return mEraseCount; }
    void ChangePose(int pose);
    void SetSpriteOpacity(float opacity);
    // The attack area as a box of w x h hundredths whose bottom sits y
    // hundredths up, x hundredths along (for tuning kinds by hand).
    void SetColliderRect(float x, float y, float w, float h);

protected:
    ObjTypeId::ID SubGetObjTypeId() const override { return ObjTypeId::BULLET; }
    float SubGetGravity() const override { return mGravity; }
    void SubUpdate(float deltaTime) override;
    void SubLanding(float jumpMoveY) override;

private:
    // The kinds' own routines (battle/bullets/) act on the bullet through it.
    friend class BulletKindStep;

    void InitCommon(BulletTypeId::ID type, int id);
    // Becomes another kind in place, with its own numbers and no speed.
    void ChangeKind(BulletId::ID id, bool sound = true);
    // A child bullet of this one's type, motion ratio, facing and attack
    // numbers (scaled by numScale, as integers); nothing when the pool has no
    // bullet to give (or would give this one).
    ObjBullet* Fire(BulletId::ID id, float numScale, float x, float y, float powerX, float powerY, bool sound,
                    float offsetR, float ratio);
    // Halves the damage and element value, each when above 1.
    void HalveNumbers();
    // Counts the pose timer down; true when it ran out (and restarts it).
    bool PoseTick(float deltaTime);
    // The kind's own behaviour for the frame, from the table of kinds.
    void UpdateKind(float deltaTime);
    // The angle of flight in degrees.
    float FlightDeg() const;
    void SetVanish(float time);
    void TurnAlongFlight();

    BulletTypeId::ID mBulletType = BulletTypeId::ZERO;
    const BulletParamData* mParam = &BulletParamMaster::GetParam(0);
    MaterialId::ID mMaterialId = MaterialId::ZERO;
    float mLifeTime = 0.0f;
    bool mLimitStopFlg = false;
    float mGravity = 0.0001f;
    float mMoveX = 0.0f;
    float mFriction = 0.0f;
    float mEraseCount = 0.0f;
    int mBasePicNo = 0;
    int mPose = 0;
    float mPoseCount = 0.0f;
    int mIntOpt = 0;
    float mTmpPowerX = 0.0f, mTmpPowerY = 0.0f, mTmpPowerRatio = 1.0f;
};
