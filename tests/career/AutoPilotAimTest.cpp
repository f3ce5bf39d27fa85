// SPDX-License-Identifier: MIT
// The pilot's aim: which way and how hard the hero is flung at a target.
#include "bots/AutoPilot.h"
#include "battle/UnitHero.h"
#include "ids/AttackDirId.h"

#include <gtest/gtest.h>

namespace {
struct AimCase {
    const char* what;
    float heroX, targetX, targetY;
    AttackDirId::ID dir; // the direction class the release picks
    bool towardsRight;
};

TEST(AutoPilotAim, FacesTheTargetAndPicksTheDirectionForItsHeight) {
    const AimCase cases[] = {
        {"walker to the right", 0.5f, 1.0f, 0.0f, AttackDirId::SIDE, true},
        {"walker to the left", 1.0f, 0.4f, 0.0f, AttackDirId::SIDE, false},
        {"walker close by on the left", 0.70f, 0.68f, 0.0f, AttackDirId::SIDE, false},
        {"flyer overhead, a little right", 0.5f, 0.55f, 0.3f, AttackDirId::TOP, true},
        {"flyer overhead, a little left", 0.5f, 0.45f, 0.3f, AttackDirId::TOP, false},
        {"flyer up and away to the right", 0.2f, 0.8f, 0.4f, AttackDirId::TOP_SIDE, true},
        {"flyer up and away to the left", 0.8f, 0.3f, 0.4f, AttackDirId::TOP_SIDE, false},
        {"a target just above the ground", 0.2f, 0.8f, 0.05f, AttackDirId::SIDE, true},
    };
    for (const auto& c : cases) {
        float deg = 0, power = 0;
        AutoPilot::CalcAim(c.heroX, 0.0f, c.targetX, c.targetY, deg, power);
        EXPECT_EQ(UnitHero::CalcAttackDirId(deg), c.dir) << c.what << ": " << deg;
        // Right is -90..90 degrees; never straight up, so the hero keeps a facing.
        EXPECT_EQ(deg > -90.0f && deg < 90.0f, c.towardsRight) << c.what << ": " << deg;
        EXPECT_NE(deg, 90.0f) << c.what;
        // A release at this power is an attack (0.2 and above), never beyond full.
        EXPECT_GE(power, 0.2f) << c.what;
        EXPECT_LE(power, 1.0f) << c.what;
    }
}

TEST(AutoPilotAim, FartherAndHigherTargetsGetStrongerFlings) {
    float prev = 0.0f;
    for (float d : {0.02f, 0.08f, 0.14f, 0.2f}) {
        float deg, power;
        AutoPilot::CalcAim(0.5f, 0.0f, 0.5f + d, 0.0f, deg, power);
        EXPECT_GT(power, prev) << d;
        prev = power;
    }
    float deg, power;
    AutoPilot::CalcAim(0.5f, 0.0f, 3.0f, 0.0f, deg, power);
    EXPECT_FLOAT_EQ(power, 1.0f);
    float low, high;
    AutoPilot::CalcAim(0.5f, 0.0f, 0.52f, 0.15f, deg, low);
    AutoPilot::CalcAim(0.5f, 0.0f, 0.52f, 0.3f, deg, high);
    EXPECT_GT(high, low);
}
} // namespace
