// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/MissionArgTypeId.h"

// Kinds of stage mission. The filled-in texts and the clear checks, which
// need the catalogs and the quest result, are MissionCondition's.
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

    // The condition's format text ({0}: argument 1 as the kind reads it, {1}:
    // argument 2); "－" for ZERO, "???" for anything out of range.
    static std::string GetFormat(int id, bool eng);
    // How argument 1 of the kind is read; ZERO outside 1 .. 11.
    static MissionArgTypeId::ID GetMissionArgTypeId(int id);
};

static_assert(MissionId::NO_KILL == 11);
static_assert(MissionId::NUM == 12);
