// SPDX-License-Identifier: MIT
#include "quests/StageParamMaster.h"

#include "ids/RandomManager.h"

// Finds stages by rank and number, counts them and their stars, and draws the ordinary monsters
// that appear. The stage table is built once and shared by the lookups. GetEncountZako keeps the
// entries of the last stage asked for in the static arrays below, with running sums of their
// weights, and refills them when rank or stage number changes. A repeated draw for the same stage
// therefore needs only one random number and a short search.
int StageParamMaster::msCacheRank = -1;
int StageParamMaster::msCacheStageNo = -1;
int StageParamMaster::msMaxThreshold = 0;
std::array<MonsterId::ID, StageParamMaster::MAX_ZAKO_ARRAY_NUM> StageParamMaster::msCacheZakoIdArray = {};
std::array<int, StageParamMaster::MAX_ZAKO_ARRAY_NUM> StageParamMaster::msCacheZakoLevelArray = {};
std::array<int, StageParamMaster::MAX_ZAKO_ARRAY_NUM> StageParamMaster::msCacheZakoThresholdArray = {};

const std::vector<std::vector<StageParamData>>& StageParamMaster::GetStageData() {
    static const std::vector<std::vector<StageParamData>> STAGE_DATA = BuildStageData();
    return STAGE_DATA;
}

const StageParamData& StageParamMaster::GetStageParam(int rank, int stageNo) {
    const auto& data = GetStageData();
    // The fallback needs rank 0 to hold at least one stage.
    if (rank < 0 || rank >= static_cast<int>(data.size())) return data[0][0];
    const auto& stages = data[rank];
    if (stageNo < 1 || stageNo > static_cast<int>(stages.size())) return data[0][0];
    // Stage numbers start at 1 but the rows at 0, whereas the rank is used as the index directly.
    return stages[stageNo - 1];
}

int StageParamMaster::CountRankNum() { return static_cast<int>(GetStageData().size()) - 1; }

int StageParamMaster::CountStageNum(int rank) {
    const auto& data = GetStageData();
    if (rank < 0 || rank >= static_cast<int>(data.size())) return 0;
    return static_cast<int>(data[rank].size());
}

int StageParamMaster::CountAllStarNum() {
    int num = 0;
    const int ranks = static_cast<int>(GetStageData().size());
    // Leaves out rank 0 and the last rank: with five ranks, ranks 1 to 3 are counted. Each stage
    // has three missions and so three stars.
    for (int rank = 1; rank < ranks - 1; ++rank) num += CountStageNum(rank);
    return num * 3;
}

std::string StageParamMaster::GetKingSerifByRank(int rankIdx, bool eng) {
    if (rankIdx == 4) {
        return eng ? "These are experimental stages. No stars are earned."
                   : "これらは開発中の実験的なステージじゃ。クリアしても星は貰えんぞ！！";
    }
    return eng ? "Which quest do you want to take on?" : "どのクエストに挑戦するのじゃ？";
}

MonsterId::ID StageParamMaster::GetEncountZako(int rank, int stageNo, int& encountLevel) {
    // The keys start at -1, so the first draw for a real stage fills the cache.
    if (rank != msCacheRank || stageNo != msCacheStageNo) {
        const StageParamData& stage = GetStageParam(rank, stageNo);
        msCacheRank = rank;
        msCacheStageNo = stageNo;
        msMaxThreshold = 0;
        for (int i = 0; i < MAX_ZAKO_ARRAY_NUM; ++i) {
            msCacheZakoIdArray[i] = stage.GetZakoId(i);
            msCacheZakoLevelArray[i] = stage.GetZakoLevel(i);
            // Every entry counts by its weight, also one without a monster kind:
            // drawing it gives no monster this time (the world asks again).
            msMaxThreshold += stage.GetZakoEncountRatio(i);
            // Running sums: weights 5, 3 and 2 give thresholds 5, 8 and 10.
            msCacheZakoThresholdArray[i] = msMaxThreshold;
        }
    }
    if (msMaxThreshold > 0) {
        // Draws from 0 to msMaxThreshold - 1. With thresholds 5, 8 and 10, a draw of 6 passes the
        // first and picks the second entry.
        const int r = RandomManager::Instance().GetIntRand(0, msMaxThreshold);
        for (int i = 0; i < MAX_ZAKO_ARRAY_NUM; ++i) {
            // The comparison must be strict: an entry of weight 0 repeats the threshold before it,
            // or has 0 when first, and so is never picked.
            if (msCacheZakoThresholdArray[i] > r) {
                encountLevel = msCacheZakoLevelArray[i];
                return msCacheZakoIdArray[i];
            }
        }
    }
    encountLevel = msCacheZakoLevelArray[0];
    return msCacheZakoIdArray[0];
}
