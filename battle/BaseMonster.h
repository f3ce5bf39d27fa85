// SPDX-License-Identifier: MIT
#pragma once
#include "battle/BaseObj.h"
#include "ids/MaterialId.h"
#include "ids/SoundId.h"
#include "bestiary/MonsterStatusData.h"

namespace engine {
class SceneObject;
} // namespace engine
class BulletManager;
class DamageLabelManager;
class MagicCircle;
class MiniLifeBar;
class UnitHero;

// A monster of the field. This class owns what every monster shares: the
// status from the catalog, the life from the birth through the magic circle to
// the death animation, invulnerability after a hit, knock-back, the damage
// rules (combo bonus, critical, weakness) and the drops and kill record at
// death. How a kind of monster moves lives in the subclasses, through the
// eight Sub... hooks.
class BaseMonster : public BaseObj {
    ENGINE_COMPONENT(BaseMonster)
public:
    enum STATE { ZERO, BORN, BATTLE, GUWA, PONYON, DAMAGE, DEATH };
    static constexpr float MUTEKI_TIME = 0.5f;
    static constexpr float DMG_CONTINUE_INTERVAL = 0.5f;
    static constexpr int MAX_DMG_CONTINUE_NUM = 4;

    BulletManager* BULLET_MANAGER = nullptr;
    DamageLabelManager* DMG_LBL_MANAGER = nullptr;
    UnitHero* TARGET_HERO = nullptr;
    MiniLifeBar* MINI_LIFE_BAR = nullptr;
    MagicCircle* MAGIC_CIRCLE = nullptr;
    engine::SceneObject* BODY_GROUP = nullptr;

    template <class V> void References(V& v) {
        BaseObj::References(v);
        v(ENGINE_REF(BULLET_MANAGER));
        v(ENGINE_REF(DMG_LBL_MANAGER));
        v(ENGINE_REF(TARGET_HERO));
        v(ENGINE_REF(MINI_LIFE_BAR));
        v(ENGINE_REF(MAGIC_CIRCLE));
        v(ENGINE_REF(BODY_GROUP));
    }

    void InitMonster(MonsterId::ID id, int level, bool bossFlg);
    const MonsterStatusData& GetStatus() const { return mStatus; }
    MonsterStatusData& GetStatus() { return mStatus; }
    bool IsLive() const;
    bool IsMuteki() const;
    void AddDamage(const AttackData& atkData, float blowPowerX, bool dmgReaction);
    void AddDamage(int dmgValue, bool critical, ElementId::ID elmId, int elmValue, SoundId::ID sound, float blowPowerX,
                   bool dmgReaction);

    bool IsLookTargetHero() const;
    void LookTargetHero();
    float CalcDistanceXToTargetHero() const;
    float CalcDistanceYToTargetHero() const;
    float CalcDistanceToTargetHero() const;
    float CalcDiffXToTargetHero() const;
    float CalcDiffYToTargetHero() const;
    float CalcShootRadToTargetHero(float myOffsetY) const;
    float CalcShootDegToTargethero(float myOffsetY) const;

    void ChangeState(STATE state);
    void UpdateByState(float deltaTime);

    STATE GetState() const { return mState; }
    float GetStateCountNow() const { return mStateCountNow; }
    float GetMutekiCount() const { return mMutekiCount; }
    float GetBlowSpeed() const { return mBlowSpeed; }
    int GetDamageContinueNum() const { return static_cast<int>(mDamageContinueNum); }
    MonsterId::ID GetMonsterId() const;

protected:
    virtual void SubInitMonster() {}
    virtual void SubMonsterBorned() {}
    virtual void SubMonsterUpdateBattle(float deltaTime) {}
    virtual void SubMonsterLanding(float jumpMoveY, bool damageFlg) {}
    virtual void SubMonsterDamageReaction(bool death) {}
    virtual void SubChangeDefaultPose() {}
    virtual void SubChangeDamagePose() {}
    virtual void SubChangeDeathPose(float ratio) {}

    ObjTypeId::ID SubGetObjTypeId() const override { return ObjTypeId::MONSTER; }
    void SubUpdate(float deltaTime) override;
    void SubLanding(float jumpMoveY) override;
    float SubGetGravity() const override;
    void SubCollideProcess() override;

    // The body group's scale, kept apart from the facing (the direction group).
    void SetBodyScale(float x, float y);

    MonsterStatusData mStatus;
    STATE mState = ZERO;
    float mStateCountMax = 0.0f;
    float mStateCountNow = 0.0f;
    float mMutekiCount = 0.0f;
    float mBlowSpeed = 0.5f;
    float mDamageContinueCount = 0.0f;
    float mDamageContinueNum = 0.0f;

private:
    void Die(float blowPowerX);
    void DropMaterial(MaterialId::ID id, float blowPowerX);
};
