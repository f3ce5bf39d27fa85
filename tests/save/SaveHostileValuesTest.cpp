// SPDX-License-Identifier: MIT
// Well-formed save files holding values no game writes: every one is kept to
// its record's range at load, and each repair is noted in the debug log.
#include "battle/WorldSaveLink.h"
#include "equipment/HeroStatusData.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"
#include "ui/MyStringUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Encodes records whose fields were set out of range by hand, writes them to the test's save
// folder and lets Global load them, then compares the loaded fields and the debug log with the
// expected repairs. The order matters: files first, then the log is cleared, then
// Global::Instance() is called, so the log holds what the load reported. A further load with
// values on the limits must repair nothing, and the last test calls the name rule directly. A
// failed write ends this helper but not the test that called it.
template <class T>
void Put(const std::string& name, const T& record) {
    ASSERT_TRUE(SaveFileStore::WriteReplacing(name, SaveDataCodec::Encode(record)));
}

// Counts the bytes that do not have the form 10xxxxxx, since UTF-8 uses that form for the second
// and later bytes of a character: a kana of three bytes counts as 1.
int CountCodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

using SaveHostileValues = savetest::SaveFolderTest;

TEST_F(SaveHostileValues, EveryRecordIsClampedAtLoadAndEachRepairLogged) {
    SystemSaveData s;
    s.InitSystemSaveData();
    // The length 5 is passed because the literal holds a zero byte that would otherwise end it,
    // and the literal stops after \x1b because a following d would be read as a hex digit.
    // Dropping the zero, the escape and the U+200B leaves Abcde, and 11 of the x characters fill
    // the name up to 16.
    s.mPlayerName = std::string("Ab\0c\x1b", 5) + "d\u200Be" + std::string(10000, 'x');
    s.mLanguage = 7;
    s.mBgmVolume = 300;
    s.mSeVolume = -5;
    s.mPullLength = -67;
    s.mTotalQuestNum = -3;
    s.mTotalKillNum = INT_MAX;
    s.mTotalPlayTime = INT_MIN;
    Put("/tklark_system.bytes", s);

    MaterialSaveData m;
    // Sizes the array first; the direct writes below index into it.
    m.CheckNumArray();
    m.mNumArray[MaterialId::G_COIN] = INT_MAX;
    m.mNumArray[MaterialId::COIN] = INT_MAX;
    m.mNumArray[MaterialId::STONE] = -5;
    m.mNumArray[MaterialId::WOOD] = INT_MAX;
    Put("/tklark_material.bytes", m);

    StarSaveData st;
    st.mStarNumRank0Array = {3, 200, 65535};
    st.mStarNumRank2Array = {1};
    // These sums contradict the star arrays above; after the load, ranks 0, 1 and 2 must read 9, 0
    // and 1, as counted from the repaired stars.
    st.mStarSumArray = {INT_MAX, -5, 7, 0, 99};
    Put("/tklark_star.bytes", st);

    ExtensionSaveData e;
    // Indexes 0 and 4 must read as level 0, so 5 and 1000 are dropped and the total is 1 + 9 + 9 =
    // 19.
    e.mLevelArray = {5, 1, 9, 9, 1000};
    Put("/tklark_extension.bytes", e);

    RecordSaveData r;
    r.InitRecordSaveData();
    r.mMonsterKillArray = {-5, INT_MAX};
    r.mMaxComboNum = -1;
    Put("/tklark_record.bytes", r);

    EquipmentSaveData w;
    w.InitEquipmentSaveData();
    w.mMaxDataNum = 9;
    w.mDataValueArray = {1002001000, 1999001000, 1003001000}; // position 0 not bare, an unknown weapon 999
    Put("/tklark3_eq.bytes", w);

    PlayerSaveData p;
    p.InitPlayerSaveData();
    p.mMaxEquipSetNum = 2;
    // Set 0 wears box position 1, which is where the unknown weapon 999 lies.
    p.mEquipSetWeaponShieldHelmetArray = {1001000000, 1000000000};
    p.mEquipSetArmorBootsRingArray = {1000000000, -7};
    Put("/tklark_player.bytes", p);

    RankingCacheSaveData rank;
    rank.InitRankingCacheSaveData(30);
    rank.mNameArray = {"Zed\n\n\nWIN", std::string(500, 'y')};
    Put("/tklark_rank_around.bytes", rank);

    engine::DebugLog::ClearRecent();
    // The load happens inside this call: the log is copied on the next line, before a record is
    // asked for, and the repairs must already be in it.
    Global& g = Global::Instance();
    std::string log = engine::DebugLog::RecentText();

    SystemSaveData& sys = g.GetSystemSD();
    EXPECT_EQ(sys.mPlayerName, "Abcdexxxxxxxxxxx");
    EXPECT_EQ(CountCodePoints(sys.mPlayerName), SystemSaveData::MAX_PLAYER_NAME_LENGTH);
    EXPECT_EQ(WorldSaveLink::GetPlayerName(), "Abcdexxxxxxxxxxx"); // what the HUD shows
    EXPECT_EQ(sys.mLanguage, 0);
    EXPECT_EQ(sys.mBgmVolume, 100);
    EXPECT_EQ(sys.mSeVolume, 0);
    EXPECT_EQ(sys.mPullLength, SystemSaveData::MIN_PULL_LENGTH);
    EXPECT_EQ(sys.mTotalQuestNum, 0);
    EXPECT_EQ(sys.mTotalKillNum, 999999999);
    EXPECT_EQ(sys.mTotalPlayTime, 0);

    MaterialSaveData& mat = g.GetMaterialSD();
    EXPECT_EQ(mat.GetCoinPartNum(true), 999999999);
    EXPECT_EQ(mat.GetCoinPartNum(false), 999999999);
    // Upper part times 1000000000 plus lower part: both at 999999999 give eighteen nines, which
    // needs 64 bits.
    EXPECT_EQ(mat.GetCoinNum(), 999999999999999999LL);
    EXPECT_EQ(MyStringUtil::CreateCoinNumStr(mat.GetCoinPartNum(true), mat.GetCoinPartNum(false)),
              "999999999999999999G");
    EXPECT_FALSE(mat.IsGetOnce(MaterialId::STONE));
    EXPECT_EQ(mat.GetHasNum(MaterialId::WOOD), 999999999);
    // Full coins stay full: a gain neither wraps nor loses coins.
    mat.AddHasNum(MaterialId::COIN, 5);
    EXPECT_EQ(mat.GetCoinNum(), 999999999999999999LL);

    StarSaveData& stars = g.GetStarSD();
    EXPECT_EQ(stars.mStarNumRank0Array, (std::vector<char16_t>{3, 3, 3}));
    EXPECT_EQ(stars.GetStarSum(0), 9);
    EXPECT_EQ(stars.GetStarSum(1), 0);
    EXPECT_EQ(stars.GetStarSum(2), 1);
    EXPECT_EQ(stars.GetStarSum(4), 0);
    EXPECT_EQ(stars.CountTotalStarNum(), 10);

    EXPECT_EQ(g.GetExtensionSD().GetLevel(0), 0);
    EXPECT_EQ(g.GetExtensionSD().GetLevel(4), 0);
    EXPECT_EQ(g.GetExtensionSD().CalcTotalLevel(), 19);

    EXPECT_EQ(g.GetRecordSD().mMonsterKillArray[0], 0);
    EXPECT_EQ(g.GetRecordSD().mMonsterKillArray[1], 999999999);
    EXPECT_EQ(g.GetRecordSD().mMaxComboNum, 0);

    EquipmentSaveData& weapons = *g.GetEquipmentSD(EquipPartId::WEAPON);
    EXPECT_EQ(weapons.GetDataValue(0), EquipmentSaveData::BARE_DATA_VALUE);
    EXPECT_EQ(weapons.GetDataValue(1), EquipmentSaveData::BARE_DATA_VALUE);
    EXPECT_EQ(weapons.GetDataValue(2), 1003001000);
    // The set wore the unknown weapon: the hero keeps a sane HP.
    HeroStatusData hero;
    hero.InitHeroStatusData(0, g);
    EXPECT_GT(hero.mMaxHp, 0);

    EXPECT_EQ(g.GetPlayerSD().mEquipSetArmorBootsRingArray[1], 0);
    EXPECT_EQ(g.GetRankingAroundSD().mNameArray[0], "ZedWIN");
    EXPECT_EQ(g.GetRankingAroundSD().mNameArray[1], std::string(SystemSaveData::MAX_PLAYER_NAME_LENGTH, 'y'));

    for (const char* field :
         {"SystemSaveData mPlayerName", "mLanguage 7", "mBgmVolume 300 repaired to 100", "mSeVolume -5 repaired to 0",
          "mPullLength -67 repaired to 0", "mTotalQuestNum", "mTotalKillNum", "mTotalPlayTime", "mNumArray[2]",
          "mNumArray[3]", "mNumArray[4] -5 repaired to -1", "mNumArray[23]", "mStarNumRank0Array[1] 200 repaired to 3",
          "mStarSumArray[0]", "mStarSumArray[1]", "mStarSumArray[4]", "mLevelArray[0]", "mLevelArray[4]",
          "mMonsterKillArray[0]", "mMonsterKillArray[1]", "mMaxComboNum", "mDataValueArray[0]",
          "mDataValueArray[1] 1999001000", "equipment set word 1", "mNameArray[0]", "mNameArray[1]"})
        EXPECT_NE(log.find(field), std::string::npos) << field << " not in:\n" << log;
}

TEST_F(SaveHostileValues, ValuesInRangeAreLeftAsTheyAreAndNothingIsLogged) {
    SystemSaveData s;
    s.InitSystemSaveData();
    s.mPlayerName = "トクラークさん"; // 7 characters of 3 bytes each
    s.mPullLength = SystemSaveData::MAX_PULL_LENGTH;
    s.mBgmVolume = 0;
    s.mTotalKillNum = 999999999;
    Put("/tklark_system.bytes", s);
    MaterialSaveData m;
    m.AddHasNum(MaterialId::COIN, 999999999);
    // 999999999 + 1 carries: the upper part becomes 1 and the lower 0.
    m.AddHasNum(MaterialId::COIN, 1);
    Put("/tklark_material.bytes", m);
    engine::DebugLog::ClearRecent();
    Global& g = Global::Instance();
    // Comparing the encoded bytes covers the fields the codec writes, including those this test
    // leaves alone.
    EXPECT_EQ(SaveDataCodec::Encode(g.GetSystemSD()), SaveDataCodec::Encode(s));
    EXPECT_EQ(g.GetMaterialSD().GetCoinNum(), 1000000000);
    EXPECT_EQ(engine::DebugLog::RecentText().find("repaired"), std::string::npos) << engine::DebugLog::RecentText();
}

TEST(SystemNameRules, NamesAreCutByCharactersNotBytes) {
    EXPECT_EQ(SystemSaveData::ToAllowedPlayerName("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ"), "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ");
    // An emoji takes four bytes, so the 16 kept here are 64 bytes; a cut by bytes could split one.
    EXPECT_EQ(SystemSaveData::ToAllowedPlayerName("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀");
    EXPECT_EQ(SystemSaveData::ToAllowedPlayerName("\xEF\xBB\xBFPlayer\t\u202E"), "Player");
    EXPECT_EQ(SystemSaveData::ToAllowedPlayerName(""), "");
}
