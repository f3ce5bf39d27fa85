// SPDX-License-Identifier: MIT
#include "save/StarSaveData.h"

#include "save/SaveArrayUtil.h"
#include "save/SaveRepairLog.h"

#include <string>

#include <cstdint>

namespace {
// Ranks and stages are small numbers; larger ones are refused before they
// could size an array.
constexpr int MAX_INDEX = 999;
} // namespace

// Maps a rank to its own array. Null for a rank outside 0 .. 3 is how the other methods recognise
// a rank that keeps no stars, so they test it before use.
std::vector<char16_t>* StarSaveData::RankArray(int rankIdx) {
    switch (rankIdx) {
    case 0: return &mStarNumRank0Array;
    case 1: return &mStarNumRank1Array;
    case 2: return &mStarNumRank2Array;
    case 3: return &mStarNumRank3Array;
    default: return nullptr;
    }
}

const std::vector<char16_t>* StarSaveData::RankArray(int rankIdx) const {
    // Casting const away is sound here because the other overload only takes an address and writes
    // nothing.
    return const_cast<StarSaveData*>(this)->RankArray(rankIdx);
}

void StarSaveData::InitStarSaveData() {
    *this = StarSaveData();
}

int StarSaveData::CountTotalStarNum() const {
    // Summed in 64 bits and then limited to the int range: two sums of 2000000000 give 4000000000,
    // returned as 2147483647.
    int64_t sum = 0;
    for (int v : mStarSumArray) sum += v;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

int StarSaveData::GetStarSum(int rankIdx) const {
    // The sign is tested before the cast, since a negative index would become a huge size_t. A
    // rank without an entry reads as 0.
    if (rankIdx < 0 || static_cast<size_t>(rankIdx) >= mStarSumArray.size()) return 0;
    return mStarSumArray[rankIdx];
}

void StarSaveData::CheckStarSumArray(int rankIdx) {
    if (rankIdx < 0 || rankIdx > MAX_INDEX) return;
    // The needed length is the index plus one, so MAX_INDEX limits the array to 1000 entries when
    // grown here.
    SaveArrayUtil::Grow(mStarSumArray, static_cast<size_t>(rankIdx) + 1, 0);
}

void StarSaveData::UpdateStarSum(int rankIdx) {
    if (rankIdx < 0 || rankIdx > MAX_INDEX) return;
    CheckStarSumArray(rankIdx);
    const std::vector<char16_t>* stars = RankArray(rankIdx);
    // Without stage stars there is nothing to add up, so the stored sum stays as it is instead of
    // becoming 0.
    if (!stars || stars->empty()) return;
    int sum = 0;
    for (char16_t c : *stars) sum += c;
    mStarSumArray[rankIdx] = sum;
}

int StarSaveData::GetStarNum(int rankIdx, int stageIdx) const {
    const std::vector<char16_t>* stars = RankArray(rankIdx);
    if (!stars || stageIdx < 0 || static_cast<size_t>(stageIdx) >= stars->size()) return 0;
    return (*stars)[stageIdx];
}

void StarSaveData::CheckStarNumArray(int rankIdx, int stageIdx) {
    std::vector<char16_t>* stars = RankArray(rankIdx);
    if (!stars || stageIdx < 0 || stageIdx > MAX_INDEX) return;
    SaveArrayUtil::Grow(*stars, static_cast<size_t>(stageIdx) + 1, u'\0');
}

// Keeps the best result: true means the stage's count went up. The rank's sum is not touched here;
// UpdateStarSum has to follow for it to include the new stars.
bool StarSaveData::UpdateStarNum(int rankIdx, int stageIdx, int starNum) {
    std::vector<char16_t>* stars = RankArray(rankIdx);
    if (!stars || stageIdx < 0 || stageIdx > MAX_INDEX) return false;
    // The array must reach stageIdx before it is indexed below; a stage added by this starts at 0
    // stars.
    CheckStarNumArray(rankIdx, stageIdx);
    if ((*stars)[stageIdx] < starNum) {
        (*stars)[stageIdx] = static_cast<char16_t>(starNum);
        return true;
    }
    return false;
}

void StarSaveData::ClampLoadedValues(SaveRepairLog& log) {
    for (int rank = 0; rank < STAR_RANK_NUM; ++rank) {
        // Dereferenced without a test because the loop stays within 0 .. 3, where RankArray has an
        // array for each rank.
        std::vector<char16_t>& stars = *RankArray(rank);
        int sum = 0;
        for (size_t stage = 0; stage < stars.size(); ++stage) {
            if (stars[stage] > MAX_STAGE_STAR_NUM) {
                log.Note("mStarNumRank" + std::to_string(rank) + "Array[" + std::to_string(stage) + "]",
                         std::to_string(static_cast<int>(stars[stage])) + " repaired to " +
                             std::to_string(MAX_STAGE_STAR_NUM));
                stars[stage] = static_cast<char16_t>(MAX_STAGE_STAR_NUM);
            }
            // Added after the repair, so the sum is built from the corrected counts: 3, 5, 2
            // becomes 3, 3, 2 and gives 8.
            sum += stars[stage];
        }
        // A rank with stars has a sum; a sum without stars is none.
        if (sum == GetStarSum(rank) || (sum == 0 && static_cast<size_t>(rank) >= mStarSumArray.size())) continue;
        CheckStarSumArray(rank);
        // Equal bounds force the value to the computed sum and log the change: a stored 10 with
        // stars adding up to 8 becomes 8. The array was grown just above, so the index exists.
        log.Clamp("mStarSumArray[" + std::to_string(rank) + "]", mStarSumArray[rank], sum, sum);
    }
    // Rank 4 and beyond keep no stars.
    for (size_t rank = STAR_RANK_NUM; rank < mStarSumArray.size(); ++rank)
        log.Clamp("mStarSumArray[" + std::to_string(rank) + "]", mStarSumArray[rank], 0, 0);
}
