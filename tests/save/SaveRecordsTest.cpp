// SPDX-License-Identifier: MIT
// The operations of the saved records: packed set words, coin parts,
// capped counts, lazily grown arrays.
#include "engine/Clock.h"
#include "equipment/EquipmentParamData.h"
#include "ids/MaterialId.h"
#include "save/ColosseumCheckValue.h"
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RecordSaveData.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <gtest/gtest.h>

// Drives the saved-record classes in memory, without writing a file or loading through Global:
// each test builds records, calls their operations and compares the answers and the public fields
// underneath. Set words and equipment values share one decimal form, a leading 1 and three groups
// of three digits, so 1012007004 holds 12, 7 and 4. Arrays may start empty or short and are grown
// by calls that use them, indexes outside a set, box or array read as 0, and running counts stop
// at 999999999. The tests share no record; the clock source replaced in one of them is global.
TEST(PlayerSaveData, PartGroupsOfASetWord) {
    PlayerSaveData p;
    p.InitPlayerSaveData();
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray, (std::vector<int>{1000000000}));
    EXPECT_EQ(p.mEquipSetArmorBootsRingArray, (std::vector<int>{1000000000}));
    p.SetEquipSetIndexes(0, 12, 3, 4, 5, 6, 7);
    p.SetEquipSetIndexes(0, EquipPartId::SHIELD, 7);
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray[0], 1012007004);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::WEAPON), 12);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::SHIELD), 7);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::HELMET), 4);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::ARMOR), 5);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::BOOTS), 6);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::RING), 7);
    // Parts outside HELMET .. RING, and sets without an entry, change and give nothing.
    p.SetEquipSetIndexes(0, EquipPartId::ZERO, 9);
    p.SetEquipSetIndexes(0, EquipPartId::NUM, 9);
    p.SetEquipSetIndexes(5, EquipPartId::RING, 9);
    p.SetEquipSetIndexes(-1, EquipPartId::RING, 9);
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray, (std::vector<int>{1012007004}));
    EXPECT_EQ(p.mEquipSetArmorBootsRingArray, (std::vector<int>{1005006007}));
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::ZERO), 0);
    EXPECT_EQ(p.GetIndexAtEquipSet(3, EquipPartId::WEAPON), 0);
}

TEST(PlayerSaveData, MoreSetsGrowTheArraysWithBareSets) {
    PlayerSaveData p;
    p.mMaxEquipSetNum = 2;
    p.mEquipSetWeaponShieldHelmetArray = {1001002003, 1004005006};
    p.mEquipSetArmorBootsRingArray = {1007008009, 1001001001};
    p.mMaxEquipSetNum = 4;
    // The reads themselves grow the arrays: sets 2 and 3 have no entry until GetIndexAtEquipSet
    // meets the raised mMaxEquipSetNum, and the new entries hold bare indexes of 0.
    for (int set = 2; set < 4; ++set) {
        for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) EXPECT_EQ(p.GetIndexAtEquipSet(set, part), 0);
    }
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray.size(), 4u);
    EXPECT_EQ(p.GetIndexAtEquipSet(1, EquipPartId::HELMET), 6);
    p.CopyEquipSetIndexes(0, 3);
    EXPECT_EQ(p.GetIndexAtEquipSet(3, EquipPartId::BOOTS), 8);
    p.CopyEquipSetIndexes(0, 4); // beyond the arrays: nothing
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray.size(), 4u);
    // A hostile set count never sizes the arrays beyond the game's limit.
    p.mMaxEquipSetNum = 2000000000;
    // Two billion entries of four bytes would ask for 8 GB per array, so the set count has to be
    // bounded here.
    p.CheckEquipSetArray();
    EXPECT_LE(p.mEquipSetWeaponShieldHelmetArray.size(), 99u);
}

TEST(MaterialSaveData, CoinsCarryAndBorrowBetweenTheirParts) {
    MaterialSaveData m;
    m.InitMaterialSaveData();
    EXPECT_EQ(m.GetCoinNum(), 0);
    m.SetHasNum(MaterialId::COIN, 999999998);
    // 999999998 + 5 = 1000000003 passes the lower part's limit of 999999999, so 1 goes to G_COIN
    // and 3 stays in COIN.
    m.AddHasNum(MaterialId::COIN, 5);
    EXPECT_EQ(m.GetCoinPartNum(false), 3);
    EXPECT_EQ(m.GetCoinPartNum(true), 1);
    EXPECT_EQ(m.GetCoinNum(), 999999998LL + 5);

    MaterialSaveData b;
    b.CheckNumArray();
    b.mNumArray[MaterialId::G_COIN] = 1;
    b.mNumArray[MaterialId::COIN] = 4;
    // 4 - 10 is -6: one unit of the upper part is borrowed as 1000000000, and the lower part ends
    // at 999999994.
    EXPECT_TRUE(b.UseNum(MaterialId::COIN, 10));
    EXPECT_EQ(b.GetCoinPartNum(true), 0);
    EXPECT_EQ(b.GetCoinPartNum(false), 1000000000 - 6);
    EXPECT_EQ(b.GetCoinNum(), 1000000004LL - 10);
    // Nothing left to borrow: refused, unchanged.
    b.SetHasNum(MaterialId::COIN, 3);
    EXPECT_FALSE(b.UseNum(MaterialId::COIN, 4));
    EXPECT_EQ(b.GetCoinNum(), 3);
}

TEST(MaterialSaveData, CountsObtainedOnceAndCapped) {
    MaterialSaveData m;
    // A material never obtained is stored as -1 but reads as 0; IsGetOnce tells that apart from a
    // real 0.
    EXPECT_EQ(m.GetHasNum(MaterialId::STONE), 0);
    EXPECT_FALSE(m.IsGetOnce(MaterialId::STONE));
    m.AddHasNum(MaterialId::STONE, 4); // from never obtained (-1): becomes 4, not 3
    EXPECT_EQ(m.GetHasNum(MaterialId::STONE), 4);
    EXPECT_TRUE(m.UseNum(MaterialId::STONE, 4));
    EXPECT_EQ(m.GetHasNum(MaterialId::STONE), 0);
    // Used up is 0 and not -1, so the material still counts as obtained.
    EXPECT_TRUE(m.IsGetOnce(MaterialId::STONE));
    EXPECT_FALSE(m.UseNum(MaterialId::STONE, 1));

    m.SetHasNum(MaterialId::WOOD, 999999999 - 5);
    m.AddHasNum(MaterialId::WOOD, 10);
    EXPECT_EQ(m.GetHasNum(MaterialId::WOOD), 999999999);

    // Identifiers outside COIN .. 95 are ignored.
    for (int id : {-1, 0, 1, 2, 96, 1000}) {
        m.SetHasNum(id, 5);
        m.AddHasNum(id, 5);
        EXPECT_EQ(m.GetHasNum(id), 0) << id;
        // Even an amount of 0, which a count of 0 could pay, is refused for these identifiers.
        EXPECT_FALSE(m.UseNum(id, 0)) << id;
        EXPECT_FALSE(m.IsGetOnce(id)) << id;
    }
    EXPECT_EQ(m.mNumArray.size(), static_cast<size_t>(MaterialId::NUM));
    EXPECT_EQ(m.mNumArray[MaterialId::LIFEGEM], -1);

    // The total counts materials only, capped.
    EXPECT_EQ(m.CalcTotalMaterialNum(), 999999999);
    m.SetHasNum(MaterialId::WOOD, 10);
    m.SetHasNum(MaterialId::COIN, 500);
    EXPECT_EQ(m.CalcTotalMaterialNum(), 10);
}

TEST(MaterialSaveData, ARecipeIsShownOnceEachOfItsMaterialsWasObtained) {
    // WOOD obtained and all used, STONE held, IRON never obtained.
    MaterialSaveData m;
    m.AddHasNum(MaterialId::WOOD, 2);
    ASSERT_TRUE(m.UseNum(MaterialId::WOOD, 2));
    m.AddHasNum(MaterialId::STONE, 1);
    // Packs the three material identifiers into one word, a leading 1 and three digits for each
    // slot: WOOD 23, STONE 4 and an empty slot give 1023004000.
    auto recipe = [](int a, int b, int c) {
        return EquipmentParamData(EquipPartId::WEAPON, 1003000000, "Test", "Test", 1000000000, 1000000000,
                                  1000000000, 1000000000 + a * 1000000 + b * 1000 + c, 1001001001);
    };
    struct Case {
        int a, b, c;
        bool shown;
    };
    const Case cases[] = {
        {0, 0, 0, true},                                                  // no materials at all
        {MaterialId::WOOD, 0, 0, true},                                   // used up still counts
        {MaterialId::WOOD, MaterialId::STONE, 0, true},
        {MaterialId::IRON, 0, 0, false},                                  // first slot never obtained
        {MaterialId::WOOD, MaterialId::STONE, MaterialId::IRON, false},   // last slot never obtained
        {0, MaterialId::IRON, MaterialId::STONE, false},                  // empty slot skipped, the next checked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.IsReferenceableEquipment(recipe(c.a, c.b, c.c)), c.shown) << c.a << "/" << c.b << "/" << c.c;
    }
    m.AddHasNum(MaterialId::IRON, 1);
    EXPECT_TRUE(m.IsReferenceableEquipment(recipe(MaterialId::WOOD, MaterialId::STONE, MaterialId::IRON)));
}

TEST(MaterialSaveData, ShortArrayFromAnOlderFileGrowsWithDefaults) {
    MaterialSaveData m;
    m.mNumArray = {-1, -1}; // before the coin entries existed
    // New entries take the default of their index: 0 for the two coin parts, which are summed as
    // amounts, and -1 for a material not yet obtained.
    m.CheckNumArray();
    EXPECT_EQ(m.mNumArray[MaterialId::G_COIN], 0);
    EXPECT_EQ(m.mNumArray[MaterialId::COIN], 0);
    EXPECT_EQ(m.mNumArray[MaterialId::STONE], -1);
}

TEST(ExtensionSaveData, LevelsByIdentifier) {
    ExtensionSaveData e;
    EXPECT_EQ(e.GetLevel(2), 0);
    EXPECT_EQ(e.CalcTotalLevel(), 0);
    e.SetLevel(4, 3); // beyond the set
    EXPECT_TRUE(e.mLevelArray.empty());
    e.SetLevel(2, 9);
    e.SetLevel(3, 10);
    EXPECT_EQ(e.mLevelArray, (std::vector<int>{0, 0, 9, 10}));
    EXPECT_EQ(e.CalcTotalLevel(), 19);
    EXPECT_EQ(e.GetLevel(7), 0);
}

TEST(SystemSaveData, DefaultsAndRankingIdentity) {
    // InitSystemSaveData builds the identity from the current time, so the clock is fixed before
    // the call.
    engine::Clock::SetClockSource([] { return int64_t{1602680400}; }); // 2020-10-14 13:00:00 UTC
    SystemSaveData s;
    s.mBgmVolume = 3;
    s.InitSystemSaveData();
    // The source is global; left in place, later tests in this process would see this hour.
    engine::Clock::SetClockSource(nullptr);
    // After a leading 10 come two digits each for year, month, day and hour: 1020101413.
    EXPECT_EQ(s.mNcmbUuid2, 1000000000 + 20 * 1000000 + 10 * 10000 + 14 * 100 + 13);
    EXPECT_EQ(s.mBgmVolume, 50);
    EXPECT_EQ(s.mSeVolume, 50);
    EXPECT_EQ(s.mPullLength, 100);
    EXPECT_EQ(s.mPlayerName, "");
    EXPECT_TRUE(s.CheckUuid(0, s.mNcmbUuid2));
    EXPECT_FALSE(s.CheckUuid(1, s.mNcmbUuid2));
}

TEST(SystemSaveData, RankingAccessInterval) {
    struct Case {
        int last, play;
        bool changed, expected;
    };
    // After a change, more than 600 of play time must lie between accesses: 601 passes and 600
    // does not. Without a change 601 is too little and 1801 is enough. A last access of 0 lets the
    // access through, as 0 against 5 shows.
    const Case cases[] = {
        {1000, 1601, true, true},  {1000, 1601, false, false}, {1000, 1600, true, false},
        {1000, 2801, false, true}, {0, 5, false, true},        {0, 0, true, true},
        {3000, 1000, false, true}, // the difference counts either way
    };
    for (const Case& c : cases) {
        SystemSaveData s;
        s.mLastNcmbAccessTime = c.last;
        s.mTotalPlayTime = c.play;
        EXPECT_EQ(s.IsAbleNcmbAccessByInterval(c.changed), c.expected) << c.last << " " << c.play << " " << c.changed;
    }
    SystemSaveData s;
    s.mTotalPlayTime = 77;
    s.UpdateLastNcmbAccessTime();
    EXPECT_EQ(s.mLastNcmbAccessTime, 77);
    // A last time of 0 passes the check above even with little play time, so the reset allows the
    // next access at once.
    s.ResetLastNcmbAccessTime();
    EXPECT_EQ(s.mLastNcmbAccessTime, 0);
    s.mTotalQuestNum = 999999990;
    s.AddTotalQuestNum(20);
    s.AddTotalKillNum(5);
    EXPECT_EQ(s.mTotalQuestNum, 999999999);
    EXPECT_EQ(s.mTotalKillNum, 5);
}

TEST(EquipmentSaveData, BoxPositions) {
    EquipmentSaveData e;
    e.InitEquipmentSaveData();
    e.mMaxDataNum = 9;
    // The bare piece made by the init holds position 0, so the first added value lands at 1 and
    // the returned position says so.
    EXPECT_EQ(e.AddDataValue(EquipmentSaveData::CreateArmorDataValue(ArmorId::CLOTHES, 1, 0)), 1);
    EXPECT_EQ(e.GetDataValue(0), 1001001000);
    EXPECT_EQ(e.GetDataValue(1), 1002001000);
    EXPECT_EQ(e.CountDataNum(), 2);
    for (int i = 2; i < 9; ++i) EXPECT_EQ(e.AddDataValue(1003001000 + i), i);
    std::vector<int> full = e.mDataValueArray;
    EXPECT_EQ(e.AddDataValue(1004001000), -1);
    EXPECT_EQ(e.mDataValueArray, full);
    EXPECT_EQ(e.CountDataNum(), 9);
    // Position 0 is the bare piece and cannot be deleted; the array stays as it was.
    e.DeleteDataValue(0);
    EXPECT_EQ(e.mDataValueArray, full);
    e.DeleteDataValue(1);
    // Deleting closes the gap: 1003001002 moves from position 2 to 1, and the freed last position
    // reads 0.
    EXPECT_EQ(e.GetDataValue(1), 1003001002);
    EXPECT_EQ(e.GetDataValue(8), 0);
    EXPECT_EQ(e.GetDataValue(99), 0);
    EXPECT_EQ(e.GetDataValue(-1), 0);
    // A shorter saved array gains empty positions up to the box size.
    EquipmentSaveData s;
    s.mMaxDataNum = 5;
    s.mDataValueArray = {1001001000, 1002001000};
    // Counting grows the array to 5, but the added positions are 0 and are not counted.
    EXPECT_EQ(s.CountDataNum(), 2);
    EXPECT_EQ(s.mDataValueArray.size(), 5u);
}

TEST(EquipmentSaveData, DataValueCodes) {
    int v = EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 12, 345);
    EXPECT_EQ(v, 1003012345);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(v), 3);
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(v), 12);
    EXPECT_EQ(EquipmentSaveData::DataValue2Opt(v), 345);
    EXPECT_EQ(EquipmentSaveData::CreateNewLevelDataValue(v, 999), 1003999345);
    // Opt keeps three digits: 1007 becomes 007, and the level 12 beside it gains no carry.
    EXPECT_EQ(EquipmentSaveData::CreateNewOptDataValue(v, 1007), 1003012007);
    // An identifier outside its part's set reads as 0, as weapon 123, ring 30 and armor 54 do;
    // weapon 122 and armor 53 are still inside.
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(1123001000), 0);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(1122001000), 122);
    EXPECT_EQ(EquipmentSaveData::DataValue2RingId(1030001000), 0);
    EXPECT_EQ(EquipmentSaveData::DataValue2ArmorId(1054001000), 0);
    EXPECT_EQ(EquipmentSaveData::DataValue2ArmorId(1053001000), 53);
}

TEST(StarSaveData, BestStarsAndSums) {
    StarSaveData s;
    s.InitStarSaveData();
    EXPECT_EQ(s.CountTotalStarNum(), 0);
    EXPECT_FALSE(s.UpdateStarNum(4, 0, 3)); // rank 4 earns no stars
    // The answer says whether the stored best improved: 2 on an empty stage does, an equal 2 or a
    // lower 1 does not.
    EXPECT_TRUE(s.UpdateStarNum(1, 5, 2));
    EXPECT_FALSE(s.UpdateStarNum(1, 5, 2));
    EXPECT_FALSE(s.UpdateStarNum(1, 5, 1));
    EXPECT_TRUE(s.UpdateStarNum(1, 2, 3));
    EXPECT_EQ(s.mStarNumRank1Array.size(), 6u);
    EXPECT_EQ(s.GetStarNum(1, 5), 2);
    EXPECT_EQ(s.GetStarNum(1, 9), 0);
    EXPECT_EQ(s.GetStarNum(4, 0), 0);
    s.UpdateStarSum(1);
    // 2 stars on stage 5 and 3 on stage 2 make 5; writing index 1 also makes index 0.
    EXPECT_EQ(s.mStarSumArray, (std::vector<int>{0, 5}));
    s.UpdateStarSum(3); // no stage array yet: only the sum array grows
    EXPECT_EQ(s.mStarSumArray, (std::vector<int>{0, 5, 0, 0}));
    EXPECT_EQ(s.CountTotalStarNum(), 5);
    EXPECT_EQ(s.GetStarSum(1), 5);
    EXPECT_EQ(s.GetStarSum(7), 0);
}

TEST(RecordSaveData, KillsFlagsAndScoreReset) {
    RecordSaveData r;
    r.InitRecordSaveData();
    EXPECT_EQ(r.mScoreResetValue, 3);
    EXPECT_FALSE(r.CheckScoreResetValue());
    // 67 is outside the monster set, and the call must give up before it sizes the array.
    r.AddKillNum(static_cast<MonsterId::ID>(67), 5);
    EXPECT_TRUE(r.mMonsterKillArray.empty());
    r.AddKillNum(MonsterId::PLAGUE, 999999990);
    r.AddKillNum(MonsterId::PLAGUE, 20);
    EXPECT_EQ(r.GetKillNum(MonsterId::PLAGUE), 999999999);
    r.AddKillNum(MonsterId::SLIME, 29);
    // 29 kills are one short of the 30 that make SLIME count as collected, so PLAGUE is the one
    // counted.
    EXPECT_EQ(r.CountCollectMonsterNum(), 1);
    r.AddKillNum(MonsterId::SLIME, 1);
    EXPECT_EQ(r.CountCollectMonsterNum(), 2);

    // The answer is whether the flag changed, so setting it twice gives true and then false.
    EXPECT_TRUE(r.SetCreateFlg(WeaponId::WOODSWORD, true));
    EXPECT_FALSE(r.SetCreateFlg(WeaponId::WOODSWORD, true));
    EXPECT_TRUE(r.SetCreateFlg(WeaponId::WOODSWORD, false));
    EXPECT_FALSE(r.SetCreateFlg(static_cast<RingId::ID>(30), true));
    EXPECT_EQ(r.mCreateWeaponArray.size(), 123u);
    r.SetCreateFlg(RingId::LIFERING, true);
    r.SetCreateFlg(RingId::POWERRING, true);
    EXPECT_EQ(r.CountCreatedEquipment(EquipPartId::RING), 2);
    EXPECT_EQ(r.CountCreatedEquipment(EquipPartId::ZERO), 0);

    // An older generation loses its colosseum best and best combo once.
    r.mScoreResetValue = 2;
    r.mColosseumScore = 150;
    r.mMaxComboNum = 40;
    r.mColosseumEquip1 = 1003001001;
    EXPECT_TRUE(r.CheckScoreResetValue());
    EXPECT_EQ(r.mColosseumScore, 0);
    EXPECT_EQ(r.mMaxComboNum, 0);
    EXPECT_EQ(r.mColosseumEquip1, 0);
    EXPECT_EQ(r.mRandomSeed, CreateColosseumCheckValue(0, 0));
    EXPECT_EQ(r.GetKillNum(MonsterId::SLIME), 30);
    // The first call brought the record to the current generation, so a second finds nothing to
    // reset.
    EXPECT_FALSE(r.CheckScoreResetValue());
    // Unpacked colosseum ids beyond a part's set read as the bare piece.
    r.mColosseumEquip1 = 1123055054;
    // 1123055054 unpacks to 123, 55 and 54: the first two are past their sets and give 1, while
    // helmet 54 is still inside.
    EXPECT_EQ(r.GetColosseumWeaponId(), 1);
    EXPECT_EQ(r.GetColosseumShieldId(), 1);
    EXPECT_EQ(r.GetColosseumHelmetId(), 54);
}

TEST(RankingCacheSaveData, EntriesAreMadeAndEmptied) {
    RankingCacheSaveData c;
    c.InitRankingCacheSaveData(30);
    c.CheckRecordDataArray();
    EXPECT_EQ(c.mKillNumArray.size(), 30u);
    EXPECT_EQ(c.mNameArray.size(), 30u);
    c.mUuid1Array[4] = 5;
    c.mNameArray[4] = "Zed";
    c.ResetRecordData(4);
    EXPECT_EQ(c.mUuid1Array[4], 0);
    EXPECT_EQ(c.mNameArray[4], "");
    // The 30 entries run from 0 to 29.
    c.ResetRecordData(30); // outside: nothing, no crash
    c.ResetRecordData(-1);
}
