// SPDX-License-Identifier: MIT
// The pilot's shots for bows and staves: the launch it picks, flown the way
// the world moves a bullet frame by frame, passes through the target; it
// keeps to the directions in which the weapon shoots; and a target out of
// reach is told apart.
#include "bots/AutoPilot.h"
#include "battle/UnitHero.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/AttackDirId.h"
#include "ids/BulletId.h"
#include "ids/WeaponId.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr float kDeg = 57.29578f;

// The bullet's flight as the world runs it at 60 frames a second: the start
// point and lift of its launch, then the fall applied only while it is in
// the air, and a stop on the ground. The height when it passes targetX, or
// NAN when it lands or leaves the field first.
float FlyFrames(const AutoPilot::ShotModel& m, float x0, float y0, float deg, float power, float targetX) {
    const float phi = deg / kDeg;
    float px = std::cos(phi) * power, py = std::sin(phi) * power;
    if (m.lift > 0.0f) {
        float ax = m.lift * std::cos(phi), ay = m.lift * std::sin(phi);
        px = ax + (1.0f - std::fabs(ax)) * px;
        py = ay + (1.0f - std::fabs(ay)) * py;
    }
    float vx = px * m.speedX, vy = py * m.speedY;
    if (m.radial && std::fabs(vx) < 0.1f) vx = std::cos(phi) < 0.0f ? -0.1f : 0.1f;
    float x = x0 + m.startOut * std::cos(phi), y = y0 + m.startOut * std::sin(phi) + m.startUp;
    const float dt = 1.0f / 60.0f;
    for (int f = 0; f < 60 * 10; ++f) {
        const float nx = x + vx * dt;
        if ((x - targetX) * (nx - targetX) <= 0.0f) return y;
        if (y > 0.0f) {
            vy -= m.gravity * dt;
            y += vy * dt;
            if (y <= 0.0f) return NAN;
        }
        x = nx;
    }
    return NAN;
}

struct ShotCase {
    const char* what;
    float heroX, targetX, targetY;
};

const ShotCase kTargets[] = {
    {"walker close by", 0.5f, 0.8f, 0.08f},   {"walker far off", 0.2f, 1.3f, 0.08f},
    {"walker on the left", 1.2f, 0.5f, 0.08f}, {"flyer up and away", 0.3f, 0.9f, 0.45f},
    {"flyer nearly overhead", 0.5f, 0.62f, 0.5f},
};

TEST(AutoPilotShot, ArrowsAndStaffShotsPassThroughTheTarget) {
    const WeaponParamData& staff = WeaponParamMaster::GetParam(WeaponId::STAFF);
    const int staffShot = AutoPilot::ShotBulletAt(staff, BulletId::ARROW, 0.0f);
    ASSERT_GT(staffShot, 0) << "the staff shoots sideways";
    for (int kind : {static_cast<int>(BulletId::ARROW), staffShot}) {
        const AutoPilot::ShotModel m = AutoPilot::ShotModelFor(kind);
        for (const ShotCase& c : kTargets) {
            float deg = 0, power = 0, miss = 1;
            ASSERT_TRUE(AutoPilot::CalcShotAim(m, c.heroX, 0.0f, c.targetX, c.targetY, [](float) { return true; },
                                               deg, power, miss))
                << kind << " " << c.what;
            EXPECT_LT(miss, AutoPilot::SHOT_TOLERANCE) << kind << " " << c.what;
            // Towards the target's side, and really through it when flown.
            EXPECT_EQ(std::cos(deg / kDeg) > 0.0f, c.targetX > c.heroX) << kind << " " << c.what;
            const float h = FlyFrames(m, c.heroX, 0.0f, deg, power, c.targetX);
            ASSERT_FALSE(std::isnan(h)) << kind << " " << c.what << " at " << deg;
            EXPECT_NEAR(h, c.targetY, AutoPilot::SHOT_TOLERANCE + 0.02f) << kind << " " << c.what << " at " << deg;
        }
    }
}

TEST(AutoPilotShot, KeepsToTheDirectionsThatShoot) {
    const AutoPilot::ShotModel m = AutoPilot::ShotModelFor(BulletId::ARROW);
    // Only the side sector shoots: a flyer up high gets the best side shot,
    // never a launch of the upper sectors (which would fling the hero).
    auto sideOnly = [](float d) { return UnitHero::CalcAttackDirId(d) == AttackDirId::SIDE; };
    float deg = 0, power = 0, miss = 0;
    ASSERT_TRUE(AutoPilot::CalcShotAim(m, 0.3f, 0.0f, 1.2f, 0.3f, sideOnly, deg, power, miss));
    EXPECT_EQ(UnitHero::CalcAttackDirId(deg), AttackDirId::SIDE) << deg;
    // No direction shoots at all: no shot.
    EXPECT_FALSE(AutoPilot::CalcShotAim(m, 0.3f, 0.0f, 1.2f, 0.3f, [](float) { return false; }, deg, power, miss));
}

TEST(AutoPilotShot, AShotThatFallsShortIsNoHit) {
    // A slow, heavy shot cannot carry across the field.
    AutoPilot::ShotModel heavy;
    heavy.speedX = heavy.speedY = 0.5f;
    heavy.gravity = 5.0f;
    heavy.radial = true;
    float h = 0, t = 0;
    EXPECT_FALSE(AutoPilot::CalcShotHeight(heavy, 0.0f, 0.0f, 45.0f, 1.0f, 3.0f, h, t));
    float deg = 0, power = 0, miss = 0;
    bool any = AutoPilot::CalcShotAim(heavy, 0.0f, 0.0f, 3.0f, 0.1f, [](float) { return true; }, deg, power, miss);
    EXPECT_TRUE(!any || miss >= AutoPilot::SHOT_TOLERANCE);
    // The same shot reaches a target close by.
    EXPECT_TRUE(AutoPilot::CalcShotAim(heavy, 0.0f, 0.0f, 0.03f, 0.1f, [](float) { return true; }, deg, power, miss));
}

TEST(AutoPilotShot, OnlyShootingDirectionsNameABullet) {
    const WeaponParamData& sword = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
    const WeaponParamData& bow = WeaponParamMaster::GetParam(WeaponId::WOODBOW);
    for (float d : {0.0f, 45.0f, 80.0f, 135.0f}) EXPECT_EQ(AutoPilot::ShotBulletAt(sword, BulletId::ARROW, d), 0) << d;
    // A bow fires the status's arrow, whichever it is.
    EXPECT_EQ(AutoPilot::ShotBulletAt(bow, BulletId::PENETRATING_ARROW, 0.0f), BulletId::PENETRATING_ARROW);
}
} // namespace
