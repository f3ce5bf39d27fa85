// SPDX-License-Identifier: MIT
// Beams, bolts, slashes and winds.
#include "battle/bullets/BulletKindStep.h"
#include "ui/AudioManager.h"

// Through poses 0, 1 and 2 over and over, pointing along the flight.
void UpdateBolt(BulletKindStep& s) {
    if (s.PoseTick()) s.ChangePose(s.Pose() >= 2 ? 0 : s.Pose() + 1);
    s.TurnAlongFlight();
}

void UpdateBeam(BulletKindStep& s) {
    s.FlickerPose();
    s.TurnAlongFlight();
}

// Points along its flight, and stops where it is in its last half second.
void UpdateSlash(BulletKindStep& s) {
    if (s.EraseCount() > 0.5f) {
        s.TurnAlongFlight();
    } else {
        s.MoveX() = 0.0f;
        s.JumpMoveY() = 0.0f;
    }
}

// Spins, and hangs in the air for its last two seconds.
void UpdateWindCutter(BulletKindStep& s) {
    s.Spin(-480.0f);
    if (s.EraseCount() < 2.0f) {
        s.Gravity() = 0.0f;
        s.MoveX() = 0.0f;
        s.JumpMoveY() = 0.0f;
    }
}

// Goes away once it has stopped.
void UpdateTornado(BulletKindStep& s) {
    s.FlickerPose();
    if (s.MoveX() == 0.0f) s.SetVanish(0.5f);
}

// Hurts half as much after each hit.
void HitHalve(BulletKindStep& s) { s.HalveNumbers(); }

// Blown back off what it hit, weaker, and in play again for a while.
void HitTornado(BulletKindStep& s) {
    s.HalveNumbers();
    s.EraseCount() = 0.0f;
    s.bullet.SetSpriteOpacity(1.0f);
    s.bullet.DoJump(0.2f);
    s.MoveX() *= -0.8f;
}

// Winds down once on the ground, unless it is already fading.
void LandTornado(BulletKindStep& s) {
    const float e = s.EraseCount();
    if (!(e > 0.0f && e <= 0.5f)) s.SetVanish(1.0f);
}

// Glances off what it hit and off the ground.
void HitReflect(BulletKindStep& s) { s.JumpMoveY() = -s.JumpMoveY(); }

void LandRayBounce(BulletKindStep& s) {
    s.bullet.DoJump(-s.jumpMoveY);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_ICE);
}

void HitBeamFade(BulletKindStep& s) { s.SetVanish(0.3f); }

// Splashes on the ground and fades.
void LandBeam(BulletKindStep& s) {
    s.SetBasePicture(21);
    s.ChangePose(0);
    s.SetVanish(0.3f);
}
