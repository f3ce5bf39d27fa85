#pragma once
#include "quests/StageParamData.h"

// The stages by rank and number. This first form makes every stage from a
// rule of our own (the town and the colosseum are one screen and two
// screens; quests grow with the rank); the stage catalog replaces it.
class StageParamMaster {
public:
    static StageParamData GetStageParam(int rank, int stageNo);
    // Stages of a rank (0 for a rank that does not exist): the town and the
    // colosseum make rank 0.
    static int GetStageNum(int rank);
    // Draws an ordinary monster of the stage; `level` receives its level.
    static MonsterId::ID GetEncountZako(int rank, int stageNo, int& level);
};
