#pragma once
#include "battle/BaseObj.h"
#include "monsters/MonsterStatusData.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine
class BulletManager;
class DamageLabelManager;
class UnitHero;

// A monster of the field.
//
// This first form is a training dummy: a post that rises from the ground,
// stands still, takes the hero's hits and bullets with the full damage rules
// (combo bonus, critical, weakness, hit stop, shake, damage numbers, knock
// back and invulnerability), drops coins and counts its kill when it falls.
// The monster behaviours replace it.
class BaseMonster : public BaseObj {
    ENGINE_COMPONENT(BaseMonster)
public:
    enum STATE { ZERO, BORN, BATTLE, GUWA, PONYON, DAMAGE, DEATH };
    static constexpr float MUTEKI_TIME = 0.5f;
    static constexpr float DMG_CONTINUE_INTERVAL = 0.5f;
    static constexpr int MAX_DMG_CONTINUE_NUM = 4;
    static constexpr float BORN_TIME = 1.0f;
    static constexpr float DEATH_TIME = 1.2f;
    static constexpr float PONYON_TIME = 0.3f;

    BulletManager* BULLET_MANAGER = nullptr;
    DamageLabelManager* DMG_LBL_MANAGER = nullptr;
    UnitHero* TARGET_HERO = nullptr;
    engine::SceneObject* BODY_GROUP = nullptr;
    engine::SpriteRenderer* SPRITE_HEAD = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

    void InitMonster(MonsterId::ID id, int level, bool bossFlg);
    void AddDamage(const AttackData& atk, float blowPowerX, bool dmgReaction);
    void AddDamage(int dmgValue, bool critical, ElementId::ID elmId, int elmValue, SoundId::ID sound, float blowPowerX,
                   bool dmgReaction);
    bool IsLive() const { return mState != DEATH && mState != ZERO; }
    bool IsMuteki() const;
    STATE GetState() const { return mState; }
    const MonsterStatusData& GetStatus() const { return mStatus; }
    float GetMutekiCount() const { return mMutekiCount; }

protected:
    ObjTypeId::ID SubGetObjTypeId() const override { return ObjTypeId::MONSTER; }
    float SubGetGravity() const override;
    void SubUpdate(float deltaTime) override;
    void SubLanding(float jumpMoveY) override;
    void SubCollideProcess() override;

private:
    void ChangeState(STATE state);
    void Die();

    MonsterStatusData mStatus;
    STATE mState = ZERO;
    float mStateCountMax = 0.0f;
    float mStateCountNow = 0.0f;
    float mMutekiCount = 0.0f;
    float mBlowSpeed = 0.5f;
    float mDamageContinueCount = 0.0f;
    int mDamageContinueNum = 0;
};
