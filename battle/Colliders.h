// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

class BaseObj;

// Marks a trigger area as the attack of its owner.
class AttackCollider : public engine::Component {
    ENGINE_COMPONENT(AttackCollider)
public:
    BaseObj* OWNER = nullptr;
    template <class V> void References(V& v) {
        v(ENGINE_REF(OWNER));
    }
};

// Marks a trigger area as the body of its owner: every physics step in which
// it overlaps an attack area puts that attack's owner into the owner's inbox.
class BodyCollider : public engine::Component {
    ENGINE_COMPONENT(BodyCollider)
public:
    BaseObj* OWNER = nullptr;
    template <class V> void References(V& v) {
        v(ENGINE_REF(OWNER));
    }
    void OnTriggerStay(engine::TriggerArea* mine, engine::TriggerArea* other) override;
};

// The trigger layers of the field. Only a body and an attack of opposing
// sides meet, so a body never hears of its own attack or a fellow monster's.
struct FieldLayer {
    enum : int { HERO_BODY = 1, HERO_ATTACK = 2, MONSTER_BODY = 3, MONSTER_ATTACK = 4 };
    // Sets the layer matrix for the field (hero attacks and monster bodies
    // meet, monster attacks and the hero's body meet).
    static void SetUpCollisions();
};
