// Beams, bolts, slashes and winds.
#include "battle/bullets/BulletKindStep.h"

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
