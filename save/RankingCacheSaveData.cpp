// SPDX-License-Identifier: MIT
#include "save/RankingCacheSaveData.h"

#include "save/RankingRecordData.h"
#include "save/SaveArrayUtil.h"

#include <algorithm>

// Keeps a ranking list as parallel arrays, one per field, where the same index in every array
// makes up one record. Each read, write or reset first checks the index against the smaller of
// mMaxRecordNum and RECORD_NUM, then has CheckRecordDataArray grow the arrays to that size, so
// that every accepted index exists in all of them. The number arrays are handled together through
// ForEachIntArray, the two text arrays separately.
template <class F>
void RankingCacheSaveData::ForEachIntArray(F f) {
    // A new int field must be added to this list too, or its array is neither grown nor reset and
    // indexing it would run past its end.
    for (std::vector<int>* a :
         {&mUuid1Array, &mUuid2Array, &mRankArray, &mScoreArray, &mEquipInfo1Array, &mEquipInfo2Array,
          &mEquipColosseum1Array, &mEquipColosseum2Array, &mColosseumTimeComboArray, &mPlayTimeArray,
          &mCoinNumUpperArray, &mCoinNumLowerArray, &mMaterialNumArray, &mQuestNumArray, &mKillNumArray})
        f(*a);
}

void RankingCacheSaveData::InitRankingCacheSaveData(int count) {
    *this = RankingCacheSaveData();
    // Must follow the assignment, which sets the count back to 0. The arrays stay empty until
    // CheckRecordDataArray runs.
    mMaxRecordNum = count;
}

void RankingCacheSaveData::CheckRecordDataArray() {
    // A count of 50 gives 30 entries, a count of -2 gives none; mMaxRecordNum itself keeps its
    // value.
    size_t n = static_cast<size_t>(std::clamp(mMaxRecordNum, 0, RECORD_NUM));
    ForEachIntArray([n](std::vector<int>& a) { SaveArrayUtil::Grow(a, n, 0); });
    SaveArrayUtil::Grow(mUpdateDateArray, n, std::string());
    SaveArrayUtil::Grow(mNameArray, n, std::string());
}

void RankingCacheSaveData::ResetRecordData(int index) {
    if (index < 0 || index >= std::min(mMaxRecordNum, RECORD_NUM)) return;
    CheckRecordDataArray();
    // This also sets mUuid1 to 0, the mark of an empty entry. PlayerRecords::RankingList stops at
    // the first one, so resetting an entry in the middle hides those after it.
    ForEachIntArray([index](std::vector<int>& a) { a[index] = 0; });
    mUpdateDateArray[index].clear();
    mNameArray[index].clear();
}

void RankingCacheSaveData::SetRecordData(int index, const RankingRecordData& r) {
    if (index < 0 || index >= std::min(mMaxRecordNum, RECORD_NUM)) return;
    CheckRecordDataArray();
    mUuid1Array[index] = r.mUuid1;
    mUuid2Array[index] = r.mUuid2;
    mUpdateDateArray[index] = r.mUpdateDate;
    mRankArray[index] = r.mRank;
    mNameArray[index] = r.mName;
    mScoreArray[index] = r.mScore;
    mEquipInfo1Array[index] = r.mEquipInfo1;
    mEquipInfo2Array[index] = r.mEquipInfo2;
    mEquipColosseum1Array[index] = r.mEquipColosseum1;
    mEquipColosseum2Array[index] = r.mEquipColosseum2;
    mColosseumTimeComboArray[index] = r.mColosseumTimeCombo;
    mPlayTimeArray[index] = r.mPlayTime;
    mCoinNumUpperArray[index] = r.mCoinNumUpper;
    mCoinNumLowerArray[index] = r.mCoinNumLower;
    mMaterialNumArray[index] = r.mMaterialNum;
    mQuestNumArray[index] = r.mQuestNum;
    mKillNumArray[index] = r.mKillNum;
}

void RankingCacheSaveData::GetRecordData(int index, RankingRecordData& r) {
    // The record is left as it was, so a caller that reuses one still sees its former content.
    if (index < 0 || index >= std::min(mMaxRecordNum, RECORD_NUM)) return;
    CheckRecordDataArray();
    r.mUuid1 = mUuid1Array[index];
    r.mUuid2 = mUuid2Array[index];
    r.mUpdateDate = mUpdateDateArray[index];
    r.mRank = mRankArray[index];
    r.mName = mNameArray[index];
    r.mScore = mScoreArray[index];
    r.mEquipInfo1 = mEquipInfo1Array[index];
    r.mEquipInfo2 = mEquipInfo2Array[index];
    r.mEquipColosseum1 = mEquipColosseum1Array[index];
    r.mEquipColosseum2 = mEquipColosseum2Array[index];
    r.mColosseumTimeCombo = mColosseumTimeComboArray[index];
    r.mPlayTime = mPlayTimeArray[index];
    r.mCoinNumUpper = mCoinNumUpperArray[index];
    r.mCoinNumLower = mCoinNumLowerArray[index];
    r.mMaterialNum = mMaterialNumArray[index];
    r.mQuestNum = mQuestNumArray[index];
    r.mKillNum = mKillNumArray[index];
}
