// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

class RankingRecordData;

// A downloaded ranking list kept for the ranking popup (files
// "ranking_top10" and "rank_around"): mMaxRecordNum entries, one array per
// record field. An entry with mUuid1 0 is empty; filled entries come first.
class RankingCacheSaveData {
public:
    static constexpr const char* CLASS_NAME = "RankingCacheSaveData";
    // The number of entries both caches hold.
    static constexpr int RECORD_NUM = 30;

    int mMaxRecordNum = 0;
    std::vector<int> mUuid1Array;
    std::vector<int> mUuid2Array;
    std::vector<std::string> mUpdateDateArray;
    std::vector<int> mRankArray;
    std::vector<std::string> mNameArray;
    std::vector<int> mScoreArray;
    std::vector<int> mEquipInfo1Array;
    std::vector<int> mEquipInfo2Array;
    std::vector<int> mEquipColosseum1Array;
    std::vector<int> mEquipColosseum2Array;
    std::vector<int> mColosseumTimeComboArray;
    std::vector<int> mPlayTimeArray;
    std::vector<int> mCoinNumUpperArray;
    std::vector<int> mCoinNumLowerArray;
    std::vector<int> mMaterialNumArray;
    std::vector<int> mQuestNumArray;
    std::vector<int> mKillNumArray;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.Int("mMaxRecordNum", s.mMaxRecordNum);
        v.IntArray("mUuid1Array", s.mUuid1Array);
        v.IntArray("mUuid2Array", s.mUuid2Array);
        v.StringArray("mUpdateDateArray", s.mUpdateDateArray);
        v.IntArray("mRankArray", s.mRankArray);
        v.StringArray("mNameArray", s.mNameArray);
        v.IntArray("mScoreArray", s.mScoreArray);
        v.IntArray("mEquipInfo1Array", s.mEquipInfo1Array);
        v.IntArray("mEquipInfo2Array", s.mEquipInfo2Array);
        v.IntArray("mEquipColosseum1Array", s.mEquipColosseum1Array);
        v.IntArray("mEquipColosseum2Array", s.mEquipColosseum2Array);
        v.IntArray("mColosseumTimeComboArray", s.mColosseumTimeComboArray);
        v.IntArray("mPlayTimeArray", s.mPlayTimeArray);
        v.IntArray("mCoinNumUpperArray", s.mCoinNumUpperArray);
        v.IntArray("mCoinNumLowerArray", s.mCoinNumLowerArray);
        v.IntArray("mMaterialNumArray", s.mMaterialNumArray);
        v.IntArray("mQuestNumArray", s.mQuestNumArray);
        v.IntArray("mKillNumArray", s.mKillNumArray);
    }

    // Sets the entry count and drops every array.
    void InitRankingCacheSaveData(int count);
    // Makes missing arrays with mMaxRecordNum empty entries, grows shorter ones.
    void CheckRecordDataArray();
    // Empties one entry (texts empty, numbers 0), for 0 <= index < mMaxRecordNum.
    void ResetRecordData(int index);
    // Copy every field but the penalty level into or out of one entry, for
    // 0 <= index < mMaxRecordNum only (other indexes change nothing).
    void SetRecordData(int index, const RankingRecordData& record);
    void GetRecordData(int index, RankingRecordData& record);

private:
    template <class F>
    void ForEachIntArray(F f);
};
