#pragma once
#include <string>

#include "frame/ids/MissionArgTypeId.h"

class QuestResultData;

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

    // The condition's format text ({0}: argument 1 as the kind reads it, {1}:
    // argument 2); "－" for ZERO, "???" for anything out of range.
    static std::string GetFormat(int id, bool eng);
    // How argument 1 of the kind is read; ZERO outside 1 .. 11.
    static MissionArgTypeId::ID GetMissionArgTypeId(int id);
    // The filled-in condition text, with monster, material and weapon-kind
    // names in the language asked for.
    static std::string CreateConditionStr(int id, int arg1, int arg2, bool eng);
    // Whether the finished quest meets the condition; false outside 1 .. 11.
    static bool IsClear(int id, int arg1, int arg2, const QuestResultData& qrData);
};

static_assert(MissionId::NO_KILL == 11);
static_assert(MissionId::NUM == 12);
