// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <string>
#include <vector>

#include "quests/StageParamData.h"

// The stages, by rank and stage number (both from the caller's side: rank
// 0 .. 4, stage 1 ..). Rank 0 holds the town and the colosseum; rank 4 the
// experimental stages, which earn no stars.
class StageParamMaster {
public:
    static constexpr int MAX_ZAKO_ARRAY_NUM = 3;

    // Stage 1 of rank 0 (the town) when rank or stage number is out of range.
    static const StageParamData& GetStageParam(int rank, int stageNo);
    // The ranks a player can choose from: the number of ranks - 1.
    static int CountRankNum();
    // 0 for a rank out of range.
    static int CountStageNum(int rank);
    // 3 x the stages of ranks 1 up to the second-to-last rank.
    static int CountAllStarNum();
    static std::string GetKingSerifByRank(int rankIdx, bool eng);

    // A random ordinary monster of the stage and its level, drawn by the
    // entries' weights (an entry of kind 0 with a weight gives ZERO when
    // drawn); when every weight is 0, entry 0 is returned.
    static MonsterId::ID GetEncountZako(int rank, int stageNo, int& encountLevel);

    static const std::vector<std::vector<StageParamData>>& GetStageData();

private:
    // The rows themselves, in StageRows.cpp.
    static std::vector<std::vector<StageParamData>> BuildStageData();

    static int msCacheRank;
    static int msCacheStageNo;
    static int msMaxThreshold;
    static std::array<MonsterId::ID, MAX_ZAKO_ARRAY_NUM> msCacheZakoIdArray;
    static std::array<int, MAX_ZAKO_ARRAY_NUM> msCacheZakoLevelArray;
    static std::array<int, MAX_ZAKO_ARRAY_NUM> msCacheZakoThresholdArray;
};
