// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// One downloaded ranking record, as the ranking lists show it.
class RankingRecordData {
public:
    // Every part bare: 1000000000 + 1 x 1000000 + 1 x 1000 + 1.
    static constexpr int BARE_EQUIP_INFO = 1001001001;

    int mUuid1 = 0;
    int mUuid2 = 0;
    int mPenaltyLevel = 0;
    std::string mUpdateDate;
    int mRank = 0; // 1-based
    std::string mName;
    int mScore = 0;
    int mEquipInfo1 = BARE_EQUIP_INFO;
    int mEquipInfo2 = BARE_EQUIP_INFO;
    int mEquipColosseum1 = BARE_EQUIP_INFO;
    int mEquipColosseum2 = BARE_EQUIP_INFO;
    int mColosseumTimeCombo = 0;
    int mPlayTime = 0;
    int mCoinNumUpper = 0;
    int mCoinNumLower = 0;
    int mMaterialNum = 0;
    int mQuestNum = 0;
    int mKillNum = 0;

    void InitRankingRecordData();
    void InitRankingRecordData(int uuid1, int uuid2, int penaltyLevel, const std::string& updateDate, int rank,
                               const std::string& name, int score, int equipInfo1, int equipInfo2,
                               int equipColosseum1, int equipColosseum2, int colosseumTimeCombo, int playTime,
                               int coinNumUpper, int coinNumLower, int materialNum, int questNum, int killNum);
    void CopyRankingRecordData(const RankingRecordData& src) { *this = src; }

    int GetScoreStarNum() const;
    int GetColosseumScore() const;
    int GetColosseumRecordTime() const;
    int GetColosseumRecordCombo() const;
    // The identifiers worn, from the normal packings or the colosseum ones;
    // a group beyond the part's catalog reads as the bare piece (1).
    int GetEquipWeaponId(bool colosseum) const;
    int GetEquipShieldId(bool colosseum) const;
    int GetEquipHelmetId(bool colosseum) const;
    int GetEquipArmorId(bool colosseum) const;
    int GetEquipBootsId(bool colosseum) const;
    int GetEquipRingId(bool colosseum) const;
};
