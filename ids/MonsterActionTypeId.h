// SPDX-License-Identifier: MIT
#pragma once

// The generic behaviours monsters are driven by.
// Stored in save files and tables as the integer value, so the order is fixed.
struct MonsterActionTypeId {
    enum ID : int {
        ZERO, // 0
        SLIME, // 1
        RABBY, // 2
        BAT, // 3
        BEE, // 4
        EYEBALL, // 5
        AHRIMAN, // 6
        GOLEM, // 7
        VOLGANUS, // 8
        BLUEGILL, // 9
        OSTRICH, // 10
        NUM
    };

    // True for the behaviours that fly: BAT, BEE, EYEBALL, AHRIMAN, BLUEGILL.
    static bool IsFly(int id);
    // A one-line note of what the four options of a behaviour mean, for the
    // developer; nothing in the game depends on it.
    static const char* GetOptionInfo(int id);
};

static_assert(MonsterActionTypeId::OSTRICH == 10);
static_assert(MonsterActionTypeId::NUM == 11);
