// SPDX-License-Identifier: MIT
#pragma once

// Whom a bullet hurts: the monsters (HERO_ATTACK) or the hero (MONSTER_ATTACK).
// Stored in save files and tables as the integer value, so the order is fixed.
struct BulletTypeId {
    enum ID : int {
        ZERO, // 0
        HERO_ATTACK, // 1
        MONSTER_ATTACK, // 2
        NUM
    };
};

static_assert(BulletTypeId::MONSTER_ATTACK == 2);
static_assert(BulletTypeId::NUM == 3);
