// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

class SaveRepairLog;

// Best stars per stage (file "star"): per rank 0 .. 3 one array of star
// counts by stage index, and the per-rank sums. Any array may be absent
// (empty) and is made or lengthened on demand. Rank 4 earns no stars.
class StarSaveData {
public:
    static constexpr const char* CLASS_NAME = "StarSaveData";

    std::vector<int> mStarSumArray;
    std::vector<char16_t> mStarNumRank0Array;
    std::vector<char16_t> mStarNumRank1Array;
    std::vector<char16_t> mStarNumRank2Array;
    std::vector<char16_t> mStarNumRank3Array;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.IntArray("mStarSumArray", s.mStarSumArray);
        v.CharArray("mStarNumRank0Array", s.mStarNumRank0Array);
        v.CharArray("mStarNumRank1Array", s.mStarNumRank1Array);
        v.CharArray("mStarNumRank2Array", s.mStarNumRank2Array);
        v.CharArray("mStarNumRank3Array", s.mStarNumRank3Array);
    }

    void InitStarSaveData();
    int CountTotalStarNum() const;
    int GetStarSum(int rankIdx) const;
    void UpdateStarSum(int rankIdx);
    void CheckStarSumArray(int rankIdx);
    int GetStarNum(int rankIdx, int stageIdx) const;
    bool UpdateStarNum(int rankIdx, int stageIdx, int starNum);
    void CheckStarNumArray(int rankIdx, int stageIdx);

    // Ranks that keep stars (0 .. 3), and the most stars of one stage (one
    // per mission).
    static constexpr int STAR_RANK_NUM = 4;
    static constexpr int MAX_STAGE_STAR_NUM = 3;
    // Stage stars read from a file kept to 0 .. 3 and the sums made again
    // from them (a sum is never trusted); each repair logged.
    void ClampLoadedValues(SaveRepairLog& log);

private:
    std::vector<char16_t>* RankArray(int rankIdx);
    const std::vector<char16_t>* RankArray(int rankIdx) const;
};
