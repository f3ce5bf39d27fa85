// SPDX-License-Identifier: MIT
#pragma once

// Size classes of monsters; GetSize gives the drawn size of a class.
// Stored in save files and tables as the integer value, so the order is fixed.
struct MonsterSizeId {
    enum ID : int {
        ZERO, // 0
        SIZE_16, // 1
        SIZE_20, // 2
        SIZE_32, // 3
        SIZE_40 // 4
    };

    // 16, 20, 32, 40 for SIZE_16 .. SIZE_40; 0 for anything else.
    static float GetSize(int id);
};

static_assert(MonsterSizeId::SIZE_16 == 1);
static_assert(MonsterSizeId::SIZE_40 == 4);
