// SPDX-License-Identifier: MIT
#include "save/RankingRecordData.h"

#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/HelmetId.h"
#include "ids/RingId.h"
#include "ids/ShieldId.h"
#include "ids/WeaponId.h"

namespace {

// Non-negative remainder: packed values from the network may be negative.
int Mod(int v, int m) {
    // C++ gives the remainder the sign of the dividend, so -7 % 1000 is -7; adding m turns it into
    // 993 and the result stays within 0 .. m - 1.
    int r = v % m;
    return r < 0 ? r + m : r;
}

// The remainder also drops the leading 1 of a packed word: 1001002003 / 1000000 is 1001, which
// leaves 1. GroupB and GroupC give 2 and 3 for the same word.
int GroupA(int packed) { return Mod(packed / 1000000, 1000); }
int GroupB(int packed) { return Mod(packed / 1000, 1000); }
int GroupC(int packed) { return Mod(packed, 1000); }

// The bare piece for a group that names no piece of the part.
int Known(int id, int num) { return id >= num ? 1 : id; }

} // namespace

// Assigning a fresh object restores the member defaults, so the equipment words become
// BARE_EQUIP_INFO and each part reads as piece 1.
void RankingRecordData::InitRankingRecordData() { *this = RankingRecordData(); }

// Stores the values as given, without range checks; the getters do the unpacking and bring odd
// values into range.
void RankingRecordData::InitRankingRecordData(int uuid1, int uuid2, int penaltyLevel, const std::string& updateDate,
                                              int rank, const std::string& name, int score, int equipInfo1,
                                              int equipInfo2, int equipColosseum1, int equipColosseum2,
                                              int colosseumTimeCombo, int playTime, int coinNumUpper,
                                              int coinNumLower, int materialNum, int questNum, int killNum) {
    mUuid1 = uuid1;
    mUuid2 = uuid2;
    mPenaltyLevel = penaltyLevel;
    mUpdateDate = updateDate;
    mRank = rank;
    mName = name;
    mScore = score;
    mEquipInfo1 = equipInfo1;
    mEquipInfo2 = equipInfo2;
    mEquipColosseum1 = equipColosseum1;
    mEquipColosseum2 = equipColosseum2;
    mColosseumTimeCombo = colosseumTimeCombo;
    mPlayTime = playTime;
    mCoinNumUpper = coinNumUpper;
    mCoinNumLower = coinNumLower;
    mMaterialNum = materialNum;
    mQuestNum = questNum;
    mKillNum = killNum;
}

// mScore has two readings. As stars, 12034567 gives 12; as a colosseum score the last digit is
// dropped and the next five are kept, giving 3456.
int RankingRecordData::GetScoreStarNum() const { return Mod(mScore / 1000000, 1000); }
int RankingRecordData::GetColosseumScore() const { return Mod(mScore / 10, 100000); }
// Time sits above the four combo digits: 123450067 reads as time 12345 and combo 67.
int RankingRecordData::GetColosseumRecordTime() const { return Mod(mColosseumTimeCombo / 10000, 100000); }
int RankingRecordData::GetColosseumRecordCombo() const { return Mod(mColosseumTimeCombo, 10000); }

int RankingRecordData::GetEquipWeaponId(bool c) const {
    return Known(GroupA(c ? mEquipColosseum1 : mEquipInfo1), WeaponId::NUM);
}
int RankingRecordData::GetEquipShieldId(bool c) const {
    return Known(GroupB(c ? mEquipColosseum1 : mEquipInfo1), ShieldId::NUM);
}
int RankingRecordData::GetEquipHelmetId(bool c) const {
    return Known(GroupC(c ? mEquipColosseum1 : mEquipInfo1), HelmetId::NUM);
}
// Armor, boots and ring come from the second word of the chosen pair.
int RankingRecordData::GetEquipArmorId(bool c) const {
    return Known(GroupA(c ? mEquipColosseum2 : mEquipInfo2), ArmorId::NUM);
}
int RankingRecordData::GetEquipBootsId(bool c) const {
    return Known(GroupB(c ? mEquipColosseum2 : mEquipInfo2), BootsId::NUM);
}
int RankingRecordData::GetEquipRingId(bool c) const {
    return Known(GroupC(c ? mEquipColosseum2 : mEquipInfo2), RingId::NUM);
}
