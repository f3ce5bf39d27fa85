// SPDX-License-Identifier: MIT
#include "battle/bullets/BulletKindStep.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "ids/RandomManager.h"

#include <cmath>

// Place and age are copied, so they keep their starting values even after a routine moves or
// restarts the bullet.
BulletKindStep::BulletKindStep(ObjBullet& b, float deltaTime, float landingMoveY)
    : bullet(b), dt(deltaTime), jumpMoveY(landingMoveY), x(b.GetPosX()), y(b.GetPosY()), t(b.mLifeTime),
      phi(std::atan2(b.mTmpPowerY, b.mTmpPowerX)), pic(b.SPRITE_BODY ? b.SPRITE_BODY->GetObject() : nullptr),
      rnd(RandomManager::Instance()) {}

// Adds to the present angle: -480 over 0.05 s turns it by -24 degrees.
void BulletKindStep::Spin(float degPerSec) {
    if (!bullet.BODY_GROUP) return;
    const engine::Vec3 e = bullet.BODY_GROUP->GetLocalEuler();
    bullet.BODY_GROUP->SetLocalEuler(0, 0, e.z + degPerSec * dt);
}

// Sets the scale from the age, so nothing builds up; k = 0.15 peaks at 1.15 by 0.85.
void BulletKindStep::Wobble(float k, float w) {
    if (pic) pic->SetLocalScale(1.0f + k * std::sin(w * t), 1.0f - k * std::sin(w * t));
}
