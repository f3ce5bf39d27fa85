#include "save/RankingCacheSaveData.h"

#include "save/SaveArrayUtil.h"

#include <algorithm>

template <class F>
void RankingCacheSaveData::ForEachIntArray(F f) {
    for (std::vector<int>* a :
         {&mUuid1Array, &mUuid2Array, &mRankArray, &mScoreArray, &mEquipInfo1Array, &mEquipInfo2Array,
          &mEquipColosseum1Array, &mEquipColosseum2Array, &mColosseumTimeComboArray, &mPlayTimeArray,
          &mCoinNumUpperArray, &mCoinNumLowerArray, &mMaterialNumArray, &mQuestNumArray, &mKillNumArray})
        f(*a);
}

void RankingCacheSaveData::InitRankingCacheSaveData(int count) {
    *this = RankingCacheSaveData();
    mMaxRecordNum = count;
}

void RankingCacheSaveData::CheckRecordDataArray() {
    size_t n = static_cast<size_t>(std::clamp(mMaxRecordNum, 0, RECORD_NUM));
    ForEachIntArray([n](std::vector<int>& a) { SaveArrayUtil::Grow(a, n, 0); });
    SaveArrayUtil::Grow(mUpdateDateArray, n, std::string());
    SaveArrayUtil::Grow(mNameArray, n, std::string());
}

void RankingCacheSaveData::ResetRecordData(int index) {
    if (index < 0 || index >= std::min(mMaxRecordNum, RECORD_NUM)) return;
    CheckRecordDataArray();
    ForEachIntArray([index](std::vector<int>& a) { a[index] = 0; });
    mUpdateDateArray[index].clear();
    mNameArray[index].clear();
}
