// SPDX-License-Identifier: MIT
#include "battle/Colliders.h"

#include "battle/BaseObj.h"
#include "engine/SceneObject.h"
#include "engine/TriggerArea.h"

void BodyCollider::OnTriggerStay(engine::TriggerArea* mine, engine::TriggerArea* other) {
    if (!other) return;
    // Only this object's own body area reports, not other areas beside it.
    if (mine->GetObject() != GetObject()) return;
    auto* attack = other->GetObject()->GetComponent<AttackCollider>();
    if (attack) OWNER->AddCollideReserveAttacker(attack->OWNER);
}

void FieldLayer::SetUpCollisions() {
    engine::Physics::SetLayerCollision(HERO_ATTACK, MONSTER_BODY, true);
    engine::Physics::SetLayerCollision(MONSTER_ATTACK, HERO_BODY, true);
}
