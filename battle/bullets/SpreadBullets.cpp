// SPDX-License-Identifier: MIT
// Launchers: kinds that burst into shots of other kinds in the frame they
// start in, and go (or become a blast).
#include "battle/bullets/BulletKindStep.h"
#include "ids/RandomManager.h"

#include <cmath>

// Three stones thrown up and apart.
void UpdateStoneBlast(BulletKindStep& s) {
    for (float px : {0.2f, 0.0f, -0.2f})
        s.Fire(BulletId::STONE, 1.0f, s.x, s.y - 0.15f, px, s.rnd.GetFloatRand(0.5f, 1.0f), true, 0.1f, 1.0f);
    s.Disable();
}

// Three or five shots 20 degrees apart around the launch direction.
void UpdateMultiShot(BulletKindStep& s) {
    const bool three = s.Kind() == BulletId::MULTI_SHOT_3;
    const int n = three ? 3 : 5;
    const float first = three ? -20.0f : -40.0f;
    for (int i = 0; i < n; ++i) {
        const float a = s.phi + (first + 20.0f * static_cast<float>(i)) * BulletKindStep::kRad;
        s.Fire(BulletId::BLASTSHOT, 1.0f, s.x, s.y, std::cos(a), std::sin(a), true, 0.1f, s.LaunchPowerRatio());
    }
    s.Disable();
}

void UpdateWaterBlast(BulletKindStep& s) {
    for (float px : {0.2f, 0.0f, -0.2f})
        s.Fire(BulletId::WATERBALL_S, 0.5f, s.x, s.y - 0.15f, px, 0.5f, true, 0.1f, 1.0f);
    s.ChangeKind(BulletId::BLAST_L);
}

// Three needles 20 degrees apart around the launch direction.
void UpdateNeedleFan(BulletKindStep& s) {
    for (float d : {-20.0f, 0.0f, 20.0f}) {
        const float a = s.phi + d * BulletKindStep::kRad;
        s.Fire(BulletId::NEEDLE_SHOT, 0.5f, s.x, s.y, std::cos(a), std::sin(a), true, 0.0f, s.LaunchPowerRatio());
    }
    s.Disable();
}

// Four needles in random directions, and a small blast without a sound.
void UpdateNeedleBlast(BulletKindStep& s) {
    for (int i = 0; i < 4; ++i) {
        const float a = s.rnd.GetFloatRand(0.0f, 360.0f) * BulletKindStep::kRad;
        s.Fire(BulletId::NEEDLE_SHOT, 0.5f, s.x, s.y, std::sin(a), std::cos(a), true, 0.1f, 1.0f);
    }
    s.ChangeKind(BulletId::BLAST_S, false);
}

// Two bolts at right angles to the launch direction.
void UpdateThunderTwin(BulletKindStep& s) {
    for (float d : {-90.0f, 90.0f}) {
        const float a = s.phi + d * BulletKindStep::kRad;
        s.Fire(BulletId::THUNDER, 0.5f, s.x, s.y, std::cos(a), std::sin(a), false, 0.1f, s.LaunchPowerRatio());
    }
    s.Disable();
}

// A bolt straight down from the top of the field onto this place.
void UpdateThunderBolt(BulletKindStep& s) {
    if (ObjBullet* b = s.Fire(BulletId::THUNDER, 1.0f, s.x, 2.0f, 0.0f, -1.0f, false, 0.1f, 1.0f))
        BulletKindStep::StopAlong(*b);
    s.Disable();
}
