// SPDX-License-Identifier: MIT
// Every record class against a golden file written by hand from the format's
// description: the bytes read into the expected values and write back the same.
#include "save/SaveDataCodec.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

using savetest::DataDir;
using savetest::ReadHexFile;

namespace {
// Turns a golden hex file into a checked record. The file is found by T::CLASS_NAME, decoded into
// a default record, and encoded again to be compared with the same bytes. Both checks are EXPECTs,
// since a fatal ASSERT cannot be used in a function that returns a value, so after a failed decode
// the caller's field checks still run and fail as well. The first failure reported is then the one
// to read.
template <class T>
T GoldenRoundTrip() {
    std::vector<uint8_t> bytes = ReadHexFile(DataDir() + "/golden/" + T::CLASS_NAME + ".hex");
    T record;
    std::string error;
    EXPECT_TRUE(SaveDataCodec::Decode(bytes, record, error)) << T::CLASS_NAME << ": " << error;
    EXPECT_EQ(SaveDataCodec::Encode(record), bytes) << T::CLASS_NAME << " is not written back byte for byte";
    return record;
}
} // namespace

TEST(NrbfGolden, PlayerSaveData) {
    PlayerSaveData p = GoldenRoundTrip<PlayerSaveData>();
    EXPECT_EQ(p.mEquipSetIndex, 1);
    EXPECT_EQ(p.mMaxEquipSetNum, 2);
    // Each element packs three places of one set as three-digit groups behind a leading 1. Set 0's
    // weapon place 1 is the 001 in 1001000000, and set 1's ring place 3 is the 003 ending
    // 1000000003.
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray, (std::vector<int>{1001000000, 1000000000}));
    EXPECT_EQ(p.mEquipSetArmorBootsRingArray, (std::vector<int>{1001001000, 1000000003}));
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::WEAPON), 1);
    EXPECT_EQ(p.GetIndexAtEquipSet(1, EquipPartId::RING), 3);
}

TEST(NrbfGolden, MaterialSaveData) {
    MaterialSaveData m = GoldenRoundTrip<MaterialSaveData>();
    // 0 and -1 mean different things: material 4 holds 0 and counts as got once, while material 5
    // holds -1 and does not.
    EXPECT_EQ(m.mNumArray, (std::vector<int>{-1, -1, 0, 123456, 0, -1}));
    EXPECT_EQ(m.GetCoinNum(), 123456);
    EXPECT_TRUE(m.IsGetOnce(4));
    EXPECT_FALSE(m.IsGetOnce(5));
}

TEST(NrbfGolden, ExtensionSaveData) {
    ExtensionSaveData e = GoldenRoundTrip<ExtensionSaveData>();
    EXPECT_EQ(e.mLevelArray, (std::vector<int>{0, 1, 9, 9}));
}

TEST(NrbfGolden, SystemSaveData) {
    SystemSaveData s = GoldenRoundTrip<SystemSaveData>();
    EXPECT_EQ(s.mNcmbUuid1, 1234567890);
    EXPECT_EQ(s.mNcmbUuid2, 2020101412);
    EXPECT_EQ(s.mPenaltyLevel, 1);
    EXPECT_EQ(s.mLanguage, 1);
    EXPECT_EQ(s.mPlayerName, "Player");
    EXPECT_EQ(s.mTotalPlayTime, 3600);
    EXPECT_EQ(s.mTotalQuestNum, 12);
    EXPECT_EQ(s.mTotalKillNum, 300);
    EXPECT_EQ(s.mTipsIndex, 2);
    EXPECT_EQ(s.mLastNcmbAccessTime, 1000);
    EXPECT_EQ(s.mSentScore, 1002002000);
    EXPECT_EQ(s.mBgmVolume, 75);
    EXPECT_EQ(s.mSeVolume, 25);
    // One flag is true and the other below is false, so both bool values pass through the codec.
    EXPECT_TRUE(s.mPullReverseFlg);
    EXPECT_EQ(s.mPullLength, 120);
    EXPECT_FALSE(s.mReviewRequestFlg);
}

TEST(NrbfGolden, StarSaveData) {
    StarSaveData s = GoldenRoundTrip<StarSaveData>();
    EXPECT_EQ(s.mStarSumArray, (std::vector<int>{4, 0, 2}));
    // These are char16_t elements holding the plain numbers 3, 0 and 1, not the digit characters
    // '3', '0' and '1'.
    EXPECT_EQ(s.mStarNumRank0Array, (std::vector<char16_t>{3, 0, 1}));
    EXPECT_TRUE(s.mStarNumRank1Array.empty());
    EXPECT_EQ(s.mStarNumRank2Array, (std::vector<char16_t>{2}));
    EXPECT_TRUE(s.mStarNumRank3Array.empty());
    // Both ways of adding give 6: 4 + 0 + 2 over the sums, and 3 + 0 + 1 + 2 over the rank arrays.
    EXPECT_EQ(s.CountTotalStarNum(), 6);
}

TEST(NrbfGolden, RecordSaveData) {
    RecordSaveData r = GoldenRoundTrip<RecordSaveData>();
    EXPECT_EQ(r.mMonsterKillArray, (std::vector<int>{0, 31, 5}));
    EXPECT_TRUE(r.IsCreated(WeaponId::WOODSWORD));
    EXPECT_FALSE(r.IsCreated(WeaponId::ARROW));
    EXPECT_TRUE(r.mCreateShieldArray.empty());
    EXPECT_TRUE(r.IsCreated(ArmorId::CLOTHES));
    EXPECT_TRUE(r.IsCreated(BootsId::CLOTHSHOES));
    EXPECT_EQ(r.mScoreResetValue, 3);
    EXPECT_EQ(r.mMaxComboNum, 25);
    EXPECT_EQ(r.mColosseumScore, 120);
    EXPECT_EQ(r.mColosseumComboNum, 40);
    EXPECT_EQ(r.mColosseumTime, 95);
    EXPECT_EQ(r.GetColosseumWeaponId(), 3);
    EXPECT_EQ(r.GetColosseumShieldId(), 2);
    EXPECT_EQ(r.GetColosseumHelmetId(), 1);
    EXPECT_EQ(r.GetColosseumArmorId(), 2);
    EXPECT_EQ(r.GetColosseumRingId(), 1);
    EXPECT_EQ(r.mRandomSeed, 555);
    // Two entries of mMonsterKillArray are above zero, yet one monster counts as collected, so a
    // kill number above zero is not enough by itself.
    EXPECT_EQ(r.CountCollectMonsterNum(), 1);
}

TEST(NrbfGolden, EquipmentSaveData) {
    EquipmentSaveData e = GoldenRoundTrip<EquipmentSaveData>();
    EXPECT_EQ(e.mMaxDataNum, 9);
    // The array has three entries under a maximum of 9, and the round trip must neither pad it nor
    // drop its trailing 0.
    EXPECT_EQ(e.mDataValueArray, (std::vector<int>{1001001000, 1003001000, 0}));
}

TEST(NrbfGolden, RankingCacheSaveData) {
    RankingCacheSaveData c = GoldenRoundTrip<RankingCacheSaveData>();
    // Record 0 is filled and record 1 is blank, with 0 for numbers and an empty string for texts.
    // Arrays not compared here are covered by the byte comparison alone.
    EXPECT_EQ(c.mMaxRecordNum, 2);
    EXPECT_EQ(c.mUuid1Array, (std::vector<int>{1234567890, 0}));
    EXPECT_EQ(c.mUpdateDateArray, (std::vector<std::string>{"2020/10/14", ""}));
    EXPECT_EQ(c.mNameArray, (std::vector<std::string>{"Alice", ""}));
    EXPECT_EQ(c.mColosseumTimeComboArray, (std::vector<int>{1000950025, 0}));
    EXPECT_EQ(c.mCoinNumLowerArray, (std::vector<int>{123456, 0}));
    EXPECT_EQ(c.mKillNumArray, (std::vector<int>{300, 0}));
}
