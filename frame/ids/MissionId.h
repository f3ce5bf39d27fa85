#pragma once

// Kinds of stage mission.
// Stored in save files and tables as the integer value, so the order is fixed.
struct MissionId {
    enum ID : int {
        ZERO, // 0
        LOW_DMG, // 1
        HIGH_HP_RATIO, // 2
        KILL_NUM, // 3
        LOW_HP, // 4
        LOW_ATK, // 5
        KILL_MNS, // 6
        SAVE_MNS, // 7
        GET_MAT, // 8
        USE_WEAPON, // 9
        MAX_COMBO, // 10
        NO_KILL, // 11
        NUM
    };
};

static_assert(MissionId::NO_KILL == 11);
static_assert(MissionId::NUM == 12);
