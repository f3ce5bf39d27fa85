// SPDX-License-Identifier: MIT
#pragma once

// How a mission's argument is read.
// Stored in save files and tables as the integer value, so the order is fixed.
struct MissionArgTypeId {
    enum ID : int {
        ZERO, // 0
        VALUE, // 1
        VALUE_10, // 2
        VALUE_100, // 3
        VALUE_1000, // 4
        RATIO, // 5
        MONSTER_ID, // 6
        MATERIAL_ID, // 7
        WEAPON_TYPE_ID, // 8
        NUM
    };
};

static_assert(MissionArgTypeId::WEAPON_TYPE_ID == 8);
static_assert(MissionArgTypeId::NUM == 9);
