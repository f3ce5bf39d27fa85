// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// The direction class of an attack, picked from the hero's release angle.
// Stored in save files and tables as the integer value, so the order is fixed.
struct AttackDirId {
    enum ID : int {
        TOP, // 0
        TOP_SIDE, // 1
        SIDE, // 2
        BOTTOM_SIDE, // 3
        BOTTOM, // 4
        NUM
    };

    // Short Japanese label of the direction; "？" for anything else.
    static std::string GetName(int id);
};

static_assert(AttackDirId::TOP == 0);
static_assert(AttackDirId::BOTTOM == 4);
static_assert(AttackDirId::NUM == 5);
