#pragma once
#include "engine/Math.h"
#include "frame/ids/BulletId.h"
#include "monsters/BaseMonster.h"

namespace engine {
class SpriteRenderer;
}
class AttackCollider;
class BodyCollider;

// Every data-driven monster: its behaviour type from the catalog (slime,
// rabby, golem, volganus, ostrich on the ground; bat, bee, eyeball, ahriman,
// bluegill in the air) tuned by the row's four options and its movement
// values, plus the shots of particular kinds.
class MonsterSimple : public BaseMonster {
    ENGINE_COMPONENT(MonsterSimple)
public:
    engine::SpriteRenderer* SPRITE_BODY = nullptr;
    BodyCollider* BODY_COLLIDER = nullptr;
    AttackCollider* ATTACK_COLLIDER = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

    void ChangePose(int pose);
    int GetPose() const { return mPose; }
    void UpdateBodyCollider(int offsetSizeRotate);

    void SetSimplePoseCount(float cnt) { mSimplePoseCountNow = mSimplePoseCountMax = cnt; }
    void SetSimpleActionCount(float cnt) { mSimpleActionCountNow = mSimpleActionCountMax = cnt; }
    void ResetSimpleActionCount() { mSimpleActionCountNow = mSimpleActionCountMax; }
    float CalcSimplePoseRatio() const;
    float CalcSimpleActionRatio() const;

    // Read access for the behaviour checks.
    int GetActionCntTmp1() const { return mSimpleActionCntTmp1; }
    int GetActionCntTmp2() const { return mSimpleActionCntTmp2; }
    int GetActionOptInt() const { return mSimpleActionOptInt; }
    float GetActionOptFloat() const { return mSimpleActionOptFloat; }
    bool GetActionOptBool() const { return mSimpleActionOptBool; }
    engine::Vec2 GetActionVectorTmp1() const { return mSimpleActionVectorTmp1; }
    engine::Vec2 GetActionVectorTmp2() const { return mSimpleActionVectorTmp2; }
    float GetSimplePoseCountNow() const { return mSimplePoseCountNow; }
    float GetSimpleActionCountNow() const { return mSimpleActionCountNow; }

protected:
    void SubInitMonster() override;
    void SubMonsterBorned() override { InitByActionType(); }
    void SubMonsterUpdateBattle(float deltaTime) override { UpdateByActionType(deltaTime); }
    void SubMonsterLanding(float jumpMoveY, bool damageFlg) override { LandingByActionType(jumpMoveY, damageFlg); }
    void SubMonsterDamageReaction(bool death) override { DamageReactionByActionType(death); }
    void SubChangeDefaultPose() override { ChangePose(0); }
    void SubChangeDamagePose() override;
    void SubChangeDeathPose(float ratio) override;

private:
    void InitByActionType();
    void UpdateByActionType(float deltaTime);
    void LandingByActionType(float jumpMoveY, bool damageFlg);
    void DamageReactionByActionType(bool death);

    void InitSlimeType();
    void UpdateSlimeType(float deltaTime);
    void LandingSlimeType();
    void InitRabbyType();
    void UpdateRabbyType(float deltaTime);
    void LandingRabbyType(float jumpMoveY);
    void DamageReactionRabbyType();
    void InitGolemType();
    void UpdateGolemType(float deltaTime);
    void LandingGolemType(float jumpMoveY);
    void DamageReactionGolemType();
    void InitVolganusType();
    void UpdateVolganusType(float deltaTime);
    void LandingVolganusType(bool damageFlg);
    void InitOstrichType();
    void UpdateOstrichType(float deltaTime);
    void LandingOstrichType();
    void DamageReactionOstrichType();

    // The flying types (MonsterSimpleFly.cpp).
    void UpdateBatType(float deltaTime);
    void BatCountdown();
    void InitBeeType();
    void UpdateBeeType(float deltaTime);
    void BeePeriodStep();
    void InitEyeballType();
    void UpdateEyeballType(float deltaTime);
    void InitAhrimanType();
    void UpdateAhrimanType(float deltaTime);
    void ChooseAhrimanMove();
    void AhrimanLeap(float sideSign, float jumpRatio);
    void DamageReactionAhrimanType();
    void InitBluegillType();
    void PickBluegillCruise();
    void UpdateBluegillType(float deltaTime);
    // Vertical move by v (per second), stopping at the ground.
    void MoveByY(float v, float deltaTime);
    // The dash's sideways and vertical parts towards VectorTmp1; each part
    // stops on reaching its target (the sideways part also at a field edge).
    void StepDashX(float deltaTime);
    void StepDashY(float deltaTime);
    float HeroX() const;
    float HeroY() const;

    // -1 facing left, +1 facing right.
    float FacingSign() const { return IsLeft() ? -1.0f : 1.0f; }
    void MoveBy(float v, float deltaTime);
    void BounceAtEdges();
    void Squash(float strength);
    bool IsPoseCountOver() const { return mSimplePoseCountNow <= 0.0f; }
    MonsterId::ID Id() const { return GetMonsterId(); }
    // Starts a monster bullet; false when the pool had none.
    bool Shoot(BulletId::ID id, ElementId::ID elm, float x, float y, float powerX, float powerY, bool sound,
               float offsetR, float ratio);
    bool ShootAimed(BulletId::ID id, ElementId::ID elm, float x, float y, float aimOffsetY, bool sound, float offsetR,
                    float ratio);

    float mSimplePoseCountNow = 0.0f, mSimplePoseCountMax = 0.0f;
    float mSimpleActionCountNow = 0.0f, mSimpleActionCountMax = 0.0f;
    int mSimpleActionCntTmp1 = 0, mSimpleActionCntTmp2 = 0;
    engine::Vec2 mSimpleActionVectorTmp1{0, 0}, mSimpleActionVectorTmp2{0, 0};
    int mPose = 0;
    bool mSimpleActionOptBool = false;
    int mSimpleActionOptInt = 0;
    float mSimpleActionOptFloat = 0.0f;
};
