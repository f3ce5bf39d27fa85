// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Rings. NONE (1) is the bare entry: a ring with no effect.
// Stored in save files and tables as the integer value, so the order is fixed.
struct RingId {
    enum ID : int {
        ZERO, // 0
        NONE, // 1
        LIFERING, // 2
        POWERRING, // 3
        ELEMENTRING, // 4
        SMASHRING, // 5
        RECOVERYRING, // 6
        SMOOTHRING, // 7
        RUBBERRING, // 8
        FEATHERRING, // 9
        GRAVITYRING, // 10
        SPRINGRING, // 11
        WINGRING, // 12
        LIFERINGZ, // 13
        POWERRINGZ, // 14
        ELEMENTRINGZ, // 15
        SMASHRINGZ, // 16
        RECOVERYRINGZ, // 17
        SMOOTHRINGZ, // 18
        RUBBERRINGZ, // 19
        FEATHERRINGZ, // 20
        GRAVITYRINGZ, // 21
        SPRINGRINGZ, // 22
        WINGRINGZ, // 23
        PROPELLERRING, // 24
        PROPELLERRINGZ, // 25
        REFLECTRING, // 26
        REFLECTRINGZ, // 27
        BATTLERING, // 28
        BATTLERINGZ, // 29
        NUM
    };

    // A uniform random ring, NONE .. BATTLERINGZ.
    static ID GetRandomRing();
    // The ring's effect text with `value` in place of {0}; "???" outside 1 .. 29,
    // the empty text for NONE.
    static std::string CreateInfoStr(int id, int value, bool eng);
};

static_assert(RingId::NONE == 1);
static_assert(RingId::BATTLERINGZ == 29);
static_assert(RingId::NUM == 30);
