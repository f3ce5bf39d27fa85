// SPDX-License-Identifier: MIT
#pragma once
#include "battle/BaseMonster.h"

namespace engine {
class SpriteRenderer;
}
class AttackCollider;
class BodyCollider;

// The two sword-wielding kinds, the skull knight and the lizardman. Each time
// one stands on the ground it reads the angle at which it sees the hero and
// picks a move: a ground tackle when the hero is level, a leap when the hero is
// in the air, a vertical jump (or, for the lizardman, a leap away) when the
// hero is straight above. The sword is a third box that changes with the pose.
class MonsterSkullknight : public BaseMonster {
    ENGINE_COMPONENT(MonsterSkullknight)
public:
    engine::SpriteRenderer* SPRITE_BODY = nullptr;
    BodyCollider* BODY_COLLIDER = nullptr;
    AttackCollider* ATTACK_COLLIDER = nullptr;
    AttackCollider* WEAPON_COLLIDER = nullptr;

    // Poses: 0 stand, 1 landing, 2 hit, 3 tackle, 4 leap, 5 vertical jump.
    enum POSE { STAND, LANDING, HIT, TACKLE, LEAP, VERTICAL };

    template <class V> void References(V& v) {
        BaseMonster::References(v);
        v(ENGINE_REF(SPRITE_BODY));
        v(ENGINE_REF(BODY_COLLIDER));
        v(ENGINE_REF(ATTACK_COLLIDER));
        v(ENGINE_REF(WEAPON_COLLIDER));
    }

    void ChangePose(int pose);
    int GetPose() const { return mPose; }
    void UpdateBodyCollider(int offsetSizeRotate);
    void UpdateWeaponCollider(int offsetSizeRotate);
    // The same operations for a pose editing tool.
    void EditPose(int pose) { ChangePose(pose); }
    void EditBodyCollider(int v) { UpdateBodyCollider(v); }
    void EditWeaponCollider(int v) { UpdateWeaponCollider(v); }

    // The body and sword boxes of a kind's pose (0: no sword).
    static int GetBodyBox(MonsterId::ID id, int pose);
    static int GetWeaponBox(MonsterId::ID id, int pose);

    float GetTackleSpeed() const { return mTackleSpeed; }
    float GetTackleTime() const { return mTackleTime; }
    float GetTackleCount() const { return mTackleCount; }

protected:
    void SubInitMonster() override;
    void SubMonsterBorned() override { InitByMonster(); }
    void SubMonsterUpdateBattle(float deltaTime) override;
    void SubMonsterLanding(float jumpMoveY, bool damageFlg) override;
    void SubMonsterDamageReaction(bool) override { mTackleCount = 0.0f; }
    void SubChangeDefaultPose() override { ChangePose(STAND); }
    void SubChangeDamagePose() override { ChangePose(HIT); }
    void SubChangeDeathPose(float ratio) override;

private:
    void InitByMonster();
    void InitBySkullknight();
    void InitByLizardman();
    void UpdateBySkullknight(float deltaTime);
    void UpdateByLizardman(float deltaTime);
    void LandingBySkullknight();
    void LandingByLizardman();
    // The running ground tackle; false when none runs.
    bool UpdateTackle(float deltaTime);
    void StartGroundTackle();
    float FacingSign() const { return IsLeft() ? -1.0f : 1.0f; }
    bool IsHeroInAir() const;
    void SetColliderBox(engine::Component* c, int v);

    int mPose = -1;
    float mTackleSpeed = 1.0f;
    float mTackleTime = 1.0f;
    float mTackleCount = 0.0f;
};
