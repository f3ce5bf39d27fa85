// SPDX-License-Identifier: MIT
#pragma once

// Skills granted by equipment.
// Stored in save files and tables as the integer value, so the order is fixed.
struct SkillId {
    enum ID : int {
        ZERO, // 0
        HPUP, // 1
        ATKUP, // 2
        ELMUP, // 3
        CRITUP, // 4
        RCVUP, // 5
        FRICDWN, // 6
        JUMPUP, // 7
        JUMPPLS, // 8
        RADAR, // 9
        SWORDUP, // 10
        KNIFEUP, // 11
        SPEARUP, // 12
        HAMMERUP, // 13
        WANDUP, // 14
        BOWUP, // 15
        SUCTION, // 16
        SEEKRCV, // 17
        DROPUP, // 18
        BARROW, // 19
        PARROW, // 20
        MARROW, // 21
        FLOATUP, // 22
        BLOWUP, // 23
        REFLECTOR, // 24
        ENCOUNTER, // 25
        NUM
    };
};

static_assert(SkillId::ENCOUNTER == 25);
static_assert(SkillId::NUM == 26);
