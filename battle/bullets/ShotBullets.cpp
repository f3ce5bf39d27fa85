// Shots that fly straight or in an arc and keep their shape.
#include "battle/bullets/BulletKindStep.h"

void UpdateFlickeringShot(BulletKindStep& s) { s.FlickerPose(); }

// Flaps between its two poses and points along its flight while it flies
// and can hurt.
void UpdateFlappingShot(BulletKindStep& s) {
    if (s.bullet.IsJumping() && !s.Attack().mThroughFlg) {
        s.FlickerPose();
        s.TurnAlongFlight();
    }
}

// Kinds whose picture holds still however they fly.
void UpdateStillShot(BulletKindStep&) {}

// Arrows, needles and every other kind: they point along their flight while
// they fly and can hurt.
void UpdateTurningShot(BulletKindStep& s) {
    if (s.Attack().HasDamage() && s.bullet.IsJumping()) s.TurnAlongFlight();
}
