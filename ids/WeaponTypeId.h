// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// The kinds of weapon; the kind decides the attack actions and the icon.
// Stored in save files and tables as the integer value, so the order is fixed.
struct WeaponTypeId {
    enum ID : int {
        ZERO, // 0
        HAND, // 1
        SWORD, // 2
        KNIFE, // 3
        SPEAR, // 4
        HAMMER, // 5
        WAND, // 6
        BOW, // 7
        NUM
    };

    // "SWORD"/"剣" and so on; "???" for ZERO and anything out of range.
    static std::string GetName(int id, bool eng);
    // The equipment icon of the kind: 10 .. 15 for SWORD .. BOW, 9 otherwise.
    static int GetIconPicNo(int id);
};

static_assert(WeaponTypeId::SWORD == 2);
static_assert(WeaponTypeId::BOW == 7);
static_assert(WeaponTypeId::NUM == 8);
