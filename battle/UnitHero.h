// SPDX-License-Identifier: MIT
#pragma once
#include "battle/BaseObj.h"
#include "ids/AttackActionId.h"
#include "ids/AttackDirId.h"
#include "ids/BulletId.h"
#include "ids/SoundId.h"

#include <array>
#include <memory>

namespace engine {
class SceneObject;
class SpriteRenderer;
class TriggerArea;
} // namespace engine
class BulletManager;
class DamageLabelManager;
class HeroStatusData;
class LifeBar;
class WeaponParamData;

// The player's hero in the field: stands, is aimed with the charge ring, is
// flung into the attack action of its weapon, lands, takes damage with
// knock-back and a second of invincibility, picks up dropped items, and dies.
class UnitHero : public BaseObj {
    ENGINE_COMPONENT(UnitHero)
public:
    enum STATE { ZERO, STAND, SLING, ATTACK, DAMAGE, DEATH };
    static constexpr float MUTEKI_TIME = 1.0f;
    static constexpr float SWING_TIME = 0.06f;
    static constexpr int SLOT_NUM = 6;
    enum SLOT { SLOT_WEAPON, SLOT_BOOTS_L, SLOT_BOOTS_R, SLOT_ARMOR, SLOT_HELMET, SLOT_SHIELD };

    BulletManager* BULLET_MANAGER = nullptr;
    DamageLabelManager* DMG_LBL_MANAGER = nullptr;
    LifeBar* LIFE_BAR = nullptr;
    engine::SceneObject* BODY_GROUP = nullptr;
    engine::SceneObject* ROTATE_GROUP = nullptr;
    engine::SceneObject* WEAPON_GROUP = nullptr;
    // The slots that the poses move, and the picture and outline of each.
    std::array<engine::SceneObject*, SLOT_NUM> LIST_EQUIP_SLOT{};
    std::array<engine::SpriteRenderer*, SLOT_NUM> LIST_EQUIP_OBJECT{};
    std::array<engine::SpriteRenderer*, SLOT_NUM> LIST_EQUIP_FRAME{};
    engine::SpriteRenderer* EQUIP_BOW = nullptr;
    engine::TriggerArea* BODY_COLLIDER = nullptr;
    engine::TriggerArea* ATTACK_COLLIDER = nullptr;
    engine::TriggerArea* BODY_ATTACK_COLLIDER = nullptr;

    UnitHero();
    template <class V> void References(V& v) {
        BaseObj::References(v);
        v(ENGINE_REF(BULLET_MANAGER));
        v(ENGINE_REF(DMG_LBL_MANAGER));
        v(ENGINE_REF(LIFE_BAR));
        v(ENGINE_REF(BODY_GROUP));
        v(ENGINE_REF(ROTATE_GROUP));
        v(ENGINE_REF(WEAPON_GROUP));
        v.Each(ENGINE_REF(LIST_EQUIP_SLOT));
        v.Each(ENGINE_REF(LIST_EQUIP_OBJECT));
        v.Each(ENGINE_REF(LIST_EQUIP_FRAME));
        v(ENGINE_REF(EQUIP_BOW));
        v(ENGINE_REF(BODY_COLLIDER));
        v(ENGINE_REF(ATTACK_COLLIDER));
        v(ENGINE_REF(BODY_ATTACK_COLLIDER));
    }

    void InitHero(std::shared_ptr<HeroStatusData> status);
    // Dresses the figure anew in what it wears (a collaboration's headgear
    // that came or went with the player's name).
    void RefreshEquipmentPictures() { SetEquipmentPictures(); }
    void DoSling(float power, float deg);
    void DoAttack(float power, float deg, float chargeRatio);
    void AddDamage(const AttackData& atk);
    void AddDamage(int dmgValue, bool critical, SoundId::ID sound);
    void RecoveryLife(int rcvValue);
    void DoHeroJump(float jumpPower);
    bool ShootActionBullet(int bulletId, int offsetX, int offsetY);

    // How an attack action sets the hero moving when it starts: a speed
    // along the ground and a jump (counted against the hero's jumps, or a
    // plain recoil), from the launch components px, py (cos and sin of the
    // angle times the power), the status's jump power, whether the hero is
    // in the air, the charge and the launch power. A shot without charge
    // misfires and leaves the hero where it is. The attack's own start and
    // the pilot's look-ahead both read it.
    struct LaunchMotion {
        enum Kind { NO_JUMP, HERO_JUMP, PLAIN_JUMP };
        float moveX = 0.0f;
        float jump = 0.0f;
        Kind kind = NO_JUMP;
        bool misfire = false;
    };
    static LaunchMotion CalcLaunchMotion(AttackActionId::ID action, int option, float px, float py, float jumpPower,
                                         bool inAir, float chargeRatio, float powerScalar);

    // Uses a weapon entry other than the status's (trying a piece); the entry
    // must outlive its use.
    void UseWeaponParam(const WeaponParamData* param);

    HeroStatusData* GetStatus() const { return mStatus.get(); }
    const WeaponParamData& GetWeaponParam() const { return *mWeaponParam; }
    STATE GetState() const { return mState; }
    bool IsMuteki() const { return mMutekiCount > 0.0f; }
    bool IsAttacking() const { return mState == ATTACK; }
    bool IsScrollStop() const { return mState == STAND || mState == SLING; }
    float GetAttackMoveX() const { return mAttackMoveX; }
    float GetAttackPowerX() const { return mAttackPowerX; }
    float GetAttackPowerY() const { return mAttackPowerY; }
    float GetAttackPowerScalar() const { return mAttackPowerScalar; }
    float GetAttackChargeRatio() const { return mAttackChargeRatio; }
    float GetAttackActionDeg() const { return mAttackActionDeg; }
    AttackDirId::ID GetAttackDirId() const { return mAttackDirId; }
    AttackActionId::ID GetAttackActionId() const { return mAttackActionId; }
    int GetAttackActionOpt() const { return mAttackActionOpt; }
    float GetAttackCount() const { return mAttackCount; }
    float GetMutekiCount() const { return mMutekiCount; }
    int GetJumpCnt() const { return mJumpCnt; }
    float GetStateCountNow() const { return mStateCountNow; }
    BulletId::ID GetHitCreateBulletId() const;
    // Hits taken since InitHero from monsters' shots and from their bodies.
    int GetShotHitNum() const { return mShotHitNum; }
    int GetBodyHitNum() const { return mBodyHitNum; }
    // What the last of those hits came from (0: none yet, 1: a shot, 2: a body).
    int GetLastHitFrom() const { return mLastHitFrom; }
    // The direction class of a release angle (degrees).
    static AttackDirId::ID CalcAttackDirId(float deg);
    // The launch angle mirrored into the right half, turned by -45 degrees.
    static float CalcAttackActionDeg(float deg);

    // Poses.
    void SetWeaponVisible(bool visible);
    void SetWeaponDeg(float deg, bool reverse);
    void SetWeaponPushLength(float length);
    void SetWeaponPos(float x, float y);
    void SetBootsPos(float leftX, float leftY, float rightX, float rightY);
    void SetBootsPosY(float leftY, float rightY);
    void SetArmorPos(float x, float y);
    void SetHelmetDeg(float deg);
    void SetHelmetPos(float x, float y);
    void SetShieldPos(float x, float y);

protected:
    ObjTypeId::ID SubGetObjTypeId() const override { return ObjTypeId::HERO; }
    float SubGetGravity() const override;
    void SubUpdate(float deltaTime) override;
    void SubLanding(float jumpMoveY) override;
    void SubCollideProcess() override;

private:
    void ChangeState(STATE state);
    void UpdateByState(float deltaTime);
    void SetEquipmentPictures();
    void SetSlotPos(int slot, float x, float y);
    // The attack actions (UnitHeroAttack.cpp).
    void StartAttack();
    void UpdateByAttack(float deltaTime);
    void LandingByAttack(float jumpMoveY);
    void ShootArrows();

    std::shared_ptr<HeroStatusData> mStatus;
    const WeaponParamData* mWeaponParam = nullptr;
    STATE mState = ZERO;
    float mStateCountMax = 0.0f;
    float mStateCountNow = 0.0f;
    AttackDirId::ID mAttackDirId = AttackDirId::SIDE;
    AttackActionId::ID mAttackActionId = AttackActionId::ZERO;
    int mAttackActionOpt = 0;
    float mAttackChargeRatio = 0.0f;
    float mAttackActionDeg = 0.0f;
    float mAttackPowerScalar = 0.0f;
    float mAttackPowerX = 0.0f;
    float mAttackPowerY = 0.0f;
    float mAttackMoveX = 0.0f;
    float mAttackCount = 0.0f;
    float mMutekiCount = 0.0f;
    int mJumpCnt = 0;
    int mShotHitNum = 0;
    int mBodyHitNum = 0;
    int mLastHitFrom = 0;
};
