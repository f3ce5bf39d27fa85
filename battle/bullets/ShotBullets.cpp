// SPDX-License-Identifier: MIT
// Shots that fly straight or in an arc and keep their shape.
#include "battle/bullets/BulletKindStep.h"
#include "ids/RandomManager.h"

#include <cmath>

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

// Nothing of its own (on landing, on a hit).
void Nothing(BulletKindStep&) {}

void Vanish(BulletKindStep& s) { s.Disable(); }

// Lands as it would hit.
void LandAsHit(BulletKindStep& s) { s.bullet.DoHitReaction(); }

// Bounces off what it hit and stops hurting; once down it lies a while and
// can be stepped on again.
void HitBanana(BulletKindStep& s) {
    s.Attack().mThroughFlg = true;
    s.SetVanish(ObjBullet::ERASE_TIME);
    s.MoveX() = s.rnd.GetFloatRand(-0.5f, 0.5f);
    s.bullet.DoJump(0.5f);
}

void LandBanana(BulletKindStep& s) {
    if (s.EraseCount() <= 0.0f) s.EraseCount() = 3.0f;
    s.Attack().mThroughFlg = false;
}

// Splits into two smaller blades either side of its flight.
void HitLeafSplit(BulletKindStep& s) {
    const float th = s.FlightDeg();
    for (float a : {85.0f - th, 95.0f - th})
        s.Fire(BulletId::LEAFCUTTER, 0.5f, s.x, s.y - 0.02f, std::sin(a * BulletKindStep::kRad),
               std::cos(a * BulletKindStep::kRad), true, 0.1f, 1.0f);
    s.Disable();
}

// A small blast, unless it hit in the frame it was fired in.
void HitSmallBlastUnlessNew(BulletKindStep& s) {
    if (s.t <= 0.0f) s.Disable();
    else s.ChangeKind(BulletId::BLAST_S);
}

// A small fire blast of the shot's damage, silently.
void HitGunBlast(BulletKindStep& s) {
    const AttackData& a = s.Attack();
    const int dmg = a.mDamageValue > 0 ? a.mDamageValue : a.mElementValue;
    s.bullet.InitBullet(s.Type(), BulletId::BLAST_S, dmg, a.mMotionRatio, ElementId::FIRE, 0, s.x, s.y, 0.0f, 0.0f,
                        s.bullet.IsLeft(), false, 0.1f, 1.0f);
}

// Bounces off to a random side.
void HitSeedBounce(BulletKindStep& s) {
    float v = s.rnd.GetFloatRand(0.1f, 0.3f);
    if (s.rnd.GetRand() < 0.5f) v = -v;
    s.MoveX() = v;
    s.bullet.DoJump(s.rnd.GetFloatRand(1.0f, 1.25f));
}

void LandSprout(BulletKindStep& s) { s.ChangeKind(BulletId::SPROUT); }

// Burns a second on the ground.
void LandFireBit(BulletKindStep& s) { s.EraseCount() = 1.0f; }

void HitBlackHole(BulletKindStep& s) { s.ChangeKind(BulletId::BLACKHOLE); }
