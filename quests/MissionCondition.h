// SPDX-License-Identifier: MIT
#pragma once
#include <string>

class QuestResultData;

// What a stage mission (a MissionId kind with its two arguments) says and
// whether a finished quest met it.
struct MissionCondition {
    // The filled-in condition text, with monster, material and weapon-kind
    // names in the language asked for.
    static std::string CreateConditionStr(int id, int arg1, int arg2, bool eng);
    // Whether the finished quest meets the condition; false outside 1 .. 11.
    static bool IsClear(int id, int arg1, int arg2, const QuestResultData& qrData);
};
