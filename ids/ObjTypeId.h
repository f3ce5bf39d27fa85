// SPDX-License-Identifier: MIT
#pragma once

// The kind of a field object, which decides how a hit on it is handled.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ObjTypeId {
    enum ID : int {
        ZERO, // 0
        HERO, // 1
        MONSTER, // 2
        BULLET, // 3
        NUM
    };
};

static_assert(ObjTypeId::BULLET == 3);
static_assert(ObjTypeId::NUM == 4);
