// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Math.h"
#include "ids/BulletId.h"
#include "ids/MonsterActionTypeId.h"
#include "battle/BaseMonster.h"

namespace engine {
class SpriteRenderer;
}
class AttackCollider;
class BodyCollider;
struct AhrimanTurn;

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

    template <class V> void References(V& v) {
        BaseMonster::References(v);
        v(ENGINE_REF(SPRITE_BODY));
        v(ENGINE_REF(BODY_COLLIDER));
        v(ENGINE_REF(ATTACK_COLLIDER));
    }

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

    // Each behaviour type's own routines: one file per type in
    // monsters/kinds/ defines the four for its type (explicit
    // specializations), and the table of monsters/kinds/MonsterKindTable.cpp
    // names the type's file. Types without a line there do nothing of their own.
    template <MonsterActionTypeId::ID K> void KindInit();
    template <MonsterActionTypeId::ID K> void KindUpdate(float deltaTime);
    // After a landing; damageFlg when the landing ends a knock-back.
    template <MonsterActionTypeId::ID K> void KindLanding(float jumpMoveY, bool damageFlg);
    template <MonsterActionTypeId::ID K> void KindDamageReaction();
    struct KindRoutines {
        void (MonsterSimple::*init)();
        void (MonsterSimple::*update)(float deltaTime);
        void (MonsterSimple::*landing)(float jumpMoveY, bool damageFlg);
        void (MonsterSimple::*damageReaction)();
    };
    // The routines of a type, or nothing for a type without its own.
    static const KindRoutines* KindOf(MonsterActionTypeId::ID type);

    // What one monster does of its own, unlike the rest of its type, as it
    // lands and when hit: routines and their tables by monster in the
    // type's file (the rabby and golem types).
    template <MonsterId::ID M> void MonsterLandingOf(float jumpMoveY);
    template <MonsterId::ID M> void MonsterHitOf();

    // Helpers of single types (in the types' files).
    void BatCountdown();
    void BeePeriodStep();
    void ChooseAhrimanMove();
    // What one monster of the ahriman type does at a turn (its routines and
    // their table in the type's file).
    template <MonsterId::ID M> void AhrimanTurnOf(AhrimanTurn& turn);
    void AhrimanLeap(float sideSign, float jumpRatio);
    void PickBluegillCruise();
    // Movement shared by the flying types (MonsterSimpleFly.cpp).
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
