// SPDX-License-Identifier: MIT
#include "battle/AttackActionPoseMaster.h"

#include "battle/AttackOption.h"
#include "battle/UnitHero.h"

namespace {
// Sets how the hero holds weapon and armour as an attack begins. SetStartPose decodes digits of
// the action's option into a push length, an angle and a weapon position, picks a Pose of part
// offsets by action, and hands them to Apply, which passes them to the hero. The weapon's angle is
// set apart from Apply, so each case decides whether to change it.
struct Pose {
    float bootsLX, bootsLY, bootsRX, bootsRY, armorX, armorY, helmetX, helmetY, shieldX, shieldY;
};

void Apply(UnitHero* t, float wx, float wy, float push, const Pose& p) {
    t->SetWeaponPos(wx, wy);
    t->SetWeaponPushLength(push);
    t->SetBootsPos(p.bootsLX, p.bootsLY, p.bootsRX, p.bootsRY);
    t->SetArmorPos(p.armorX, p.armorY);
    t->SetHelmetPos(p.helmetX, p.helmetY);
    t->SetShieldPos(p.shieldX, p.shieldY);
}
} // namespace

void AttackActionPoseMaster::SetStartPose(UnitHero* t, AttackActionId::ID id, int opt, float deg) {
    using A = AttackActionId;
    AttackOption o{opt};
    // Digit 6 serves two uses: a push length here, and the angle of the wide attacks below. For
    // option 3000000 it is 3, giving b = 0.03 and a = -60, so wideAngle is 75 degrees.
    float b = static_cast<float>(o.D(6)) * 0.01f;
    float a = -20.0f * static_cast<float>(o.D(6));
    float wideAngle = 135.0f + a;
    // Digit 5 moves the weapon from -0.06 at 0 to 0.06 at 9.
    float wideX = static_cast<float>(o.D(5)) * 0.12f / 9.0f - 0.06f;
    // Digit 4 runs the other way, from 0.12 at 0 down to -0.06 at 9.
    float wideY = -0.18f * static_cast<float>(o.D(4)) / 9.0f + 0.12f;
    const Pose zero{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Pose dash{0, 0, 0.02f, 0, 0, 0, 0.01f, 0, 0, 0.01f};
    const Pose jumpSlash{0, 0.01f, 0.01f, 0, 0, 0.01f, 0, 0.01f, -0.01f, 0.01f};
    const Pose pushUp{-0.01f, 0.01f, 0.01f, 0, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0.01f};
    switch (id) {
    case A::PUSH_UP:
    case A::PUSH_UP_MAGIC:
        t->SetWeaponDeg(deg, false);
        Apply(t, -0.04f, 0, b - 0.01f, pushUp);
        break;
    case A::RUSH:
    case A::RUSH_MAGIC:
        t->SetWeaponDeg(deg, false);
        Apply(t, 0, 0.01f, b - 0.03f, dash);
        break;
    case A::DASH_SLASH_DOWN:
    case A::DASH_SLASH_UP:
    case A::DASH_SLASH_DOWN_MAGIC:
    // The dash slashes leave the weapon at the angle it already has; deg is not used.
    case A::DASH_SLASH_UP_MAGIC: Apply(t, 0, 0.01f, b - 0.03f, dash); break;
    case A::GLIDING:
    case A::GLIDING_MAGIC:
        t->SetWeaponDeg(deg, false);
        Apply(t, 0, 0, b - 0.05f, {0.01f, 0, -0.01f, 0.01f, 0.01f, 0, 0.01f, 0, 0, 0.03f});
        break;
    case A::SLIDING:
    case A::SLIDING_MAGIC:
        t->SetWeaponDeg(-90.0f, false);
        // The push is reversed here: a larger digit 6 shortens it, from 0.04 at 0 to -0.05 at 9.
        Apply(t, 0, 0.03f, 0.04f - b, {0.03f, 0, -0.02f, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0, -0.01f});
        break;
    case A::ROLLING_JUMP:
    case A::ROLLING_JUMP_MAGIC:
        t->SetWeaponDeg(25.0f, false);
        Apply(t, 0, -0.03f, b - 0.03f, {-0.01f, 0.01f, -0.02f, 0, 0.01f, -0.01f, 0.01f, -0.01f, 0.02f, 0});
        break;
    case A::FRONT_STEP:
        t->SetWeaponDeg(deg, true);
        Apply(t, 0, 0, b - 0.05f, {0, 0.01f, 0.01f, 0, 0, 0, 0.01f, 0, 0, 0.01f});
        break;
    case A::BACK_STEP:
        t->SetWeaponDeg(deg, false);
        Apply(t, 0, 0, b - 0.05f, {0.01f, 0, -0.01f, 0.01f, 0, 0, 0.01f, 0, 0.01f, 0});
        break;
    case A::HOPPING:
    case A::HOPPING_MAGIC:
        t->SetWeaponDeg(deg, false);
        Apply(t, -0.04f, 0, b - 0.05f, {0, 0.01f, 0.01f, 0.01f, -0.01f, 0, 0, 0, 0.02f, -0.01f});
        break;
    case A::SHOOT_BULLET_SWING:
        t->SetWeaponDeg(deg, false);
        Apply(t, 0, 0, b - 0.03f, zero);
        break;
    case A::WIDE_FOREHAND:
        t->SetWeaponDeg(wideAngle, false);
        Apply(t, wideX, wideY, 0, pushUp);
        break;
    case A::WIDE_BACKHAND:
        // Half a turn from the forehand's angle: 75 degrees becomes -105.
        t->SetWeaponDeg(wideAngle - 180.0f, true);
        // The push stays 0 because digit 6 has already gone into the angle.
        Apply(t, wideX, wideY, 0, pushUp);
        break;
    case A::WIDE_RUSH:
        t->SetWeaponDeg(wideAngle, false);
        Apply(t, wideX, wideY, 0, dash);
        break;
    case A::HEAD_BREAK:
        t->SetWeaponDeg(-45.0f, false);
        Apply(t, -0.04f, 0, b - 0.01f, jumpSlash);
        break;
    case A::JUMP_SLASH_DOWN:
    case A::JUMP_SLASH_UP:
    case A::JUMP_SLASH_DOWN_MAGIC:
    // Same offsets as HEAD_BREAK, but the weapon's angle is left alone.
    case A::JUMP_SLASH_UP_MAGIC: Apply(t, -0.04f, 0, b - 0.01f, jumpSlash); break;
    case A::SHOOT_BULLET_THRUST:
        t->SetWeaponDeg(deg, false);
        Apply(t, -0.02f, 0, b - 0.01f, {0, 0.01f, 0.01f, 0, 0, 0.01f, 0, 0, -0.01f, 0.01f});
        break;
    // Actions not listed still write zero offsets, so that no pose from an earlier action remains.
    default:
        t->SetWeaponDeg(deg, false);
        Apply(t, 0, 0, 0, zero);
        break;
    }
}
