// SPDX-License-Identifier: MIT
// Record files in other layouts than our own. A file whose class carries
// fewer members than the record (an older or narrower version of it) loads
// with the missing fields at their defaults and is not damage; a file with a
// member the record does not have, or one of another kind, is damaged and
// the backup loads. The Mono-written files are in tests/data/save/layouts
// (MakeLayouts.cs there writes them); the table below also drops each field
// of every record class in turn through our own writer.
#include "ids/MonsterId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using savetest::DataDir;
using savetest::ReadHexFile;

std::vector<uint8_t> Layout(const std::string& name) { return ReadHexFile(DataDir() + "/layouts/" + name + ".hex"); }

// The system record the backup holds: unlike every layout's values.
SystemSaveData BackupSystem() {
    SystemSaveData s;
    s.InitSystemSaveData();
    s.mPlayerName = "Backup";
    s.mTotalPlayTime = 99;
    s.mBgmVolume = 1;
    s.mSeVolume = 2;
    s.mReviewRequestFlg = true;
    return s;
}

struct SystemLayout {
    const char* file;
    bool loads; // false: damaged, the backup loads
    // The values expected from the main file when it loads.
    const char* name;
    int playTime;
    int bgm;
    int se;
    int pullLength;
    bool pullReverse;
    int language;
    int uuid1;
};

void PrintTo(const SystemLayout& c, std::ostream* os) { *os << c.file; }

class SystemLayouts : public savetest::SaveFolderTest, public ::testing::WithParamInterface<SystemLayout> {};

TEST_P(SystemLayouts, LoadWithTheMissingFieldsAtTheirDefaultsOrAsDamage) {
    const SystemLayout& c = GetParam();
    WriteFile("tklark_system.bytes", Layout(c.file));
    WriteFile("tklark_system_bk.bytes", SaveDataCodec::Encode(BackupSystem()));
    const SystemSaveData& s = Global::Instance().GetSystemSD();
    const std::string log = engine::DebugLog::RecentText();
    if (!c.loads) {
        EXPECT_EQ(s.mPlayerName, "Backup") << log;
        EXPECT_EQ(s.mTotalPlayTime, 99);
        EXPECT_TRUE(s.mReviewRequestFlg);
        EXPECT_NE(log.find("cannot load"), std::string::npos) << log;
        EXPECT_NE(log.find("unusable, loaded its backup"), std::string::npos) << log;
        return;
    }
    EXPECT_EQ(s.mPlayerName, c.name) << log;
    EXPECT_EQ(s.mTotalPlayTime, c.playTime);
    EXPECT_EQ(s.mBgmVolume, c.bgm);
    EXPECT_EQ(s.mSeVolume, c.se);
    EXPECT_EQ(s.mPullLength, c.pullLength);
    EXPECT_EQ(s.mPullReverseFlg, c.pullReverse);
    EXPECT_EQ(s.mLanguage, c.language);
    EXPECT_EQ(s.mNcmbUuid1, c.uuid1);
    // Not carried by any of the loading layouts: the default.
    EXPECT_FALSE(s.mReviewRequestFlg);
    EXPECT_GT(s.mNcmbUuid2, 1000000000) << "a ranking identity needs its second half";
    EXPECT_EQ(log.find("unusable"), std::string::npos) << log;
    EXPECT_NE(log.find("mReviewRequestFlg: loaded at the defaults"), std::string::npos) << log;

    // The next save writes the whole record; the old file becomes the backup.
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    SystemSaveData again;
    std::string error;
    std::vector<std::string> missing;
    ASSERT_TRUE(SaveDataCodec::Decode(savetest::ReadBinary(PathOf("tklark_system.bytes")), again, error, &missing)) << error;
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(again.mPlayerName, c.name);
    EXPECT_EQ(savetest::ReadBinary(PathOf("tklark_system_bk.bytes")), Layout(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Mono, SystemLayouts,
    ::testing::Values(
        // Older and narrower layouts: they load.
        SystemLayout{"system_no_review", true, "Tom's", 7200, 80, 30, 120, true, 1, 1234567890},
        SystemLayout{"system_early", true, "ゆうしゃ", 360, 10, 90, 100, false, 2, 0},
        SystemLayout{"system_narrow", true, "Narrow", 1800, 60, 70, 90, false, 1, 0},
        // A member renamed, retyped or unknown: damage.
        SystemLayout{"system_renamed", false, "", 0, 0, 0, 0, false, 0, 0},
        SystemLayout{"system_retyped", false, "", 0, 0, 0, 0, false, 0, 0},
        SystemLayout{"system_retyped_flag", false, "", 0, 0, 0, 0, false, 0, 0},
        SystemLayout{"system_unknown", false, "", 0, 0, 0, 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.file); });

class RecordLayout : public savetest::SaveFolderTest {};

TEST_F(RecordLayout, AQuestRecordWithoutItsRandomSeedLoadsTheRest) {
    WriteFile("tklark_record.bytes", Layout("record_no_seed"));
    RecordSaveData& r = Global::Instance().GetRecordSD();
    EXPECT_EQ(r.mMaxComboNum, 21) << engine::DebugLog::RecentText();
    EXPECT_EQ(r.mMonsterKillArray.at(1), 3);
    EXPECT_EQ(r.mMonsterKillArray.at(2), 7);
    EXPECT_TRUE(r.mCreateWeaponArray.at(3));
    EXPECT_EQ(r.mRandomSeed, RecordSaveData().mRandomSeed);
}

// Every field of a record as text, in field order.
struct FieldDump {
    std::vector<std::string> out;
    void Int(const char*, const int32_t& v) { out.push_back(std::to_string(v)); }
    void Long(const char*, const int64_t& v) { out.push_back(std::to_string(v)); }
    void Bool(const char*, const bool& v) { out.push_back(v ? "true" : "false"); }
    void String(const char*, const std::string& v) { out.push_back("'" + v + "'"); }
    template <class E>
    void Array(const std::vector<E>& v) {
        std::string s = "[";
        for (const auto& e : v) s += std::to_string(static_cast<int64_t>(e)) + ",";
        out.push_back(s + "]");
    }
    void IntArray(const char*, const std::vector<int32_t>& v) { Array(v); }
    void BoolArray(const char*, const std::vector<bool>& v) {
        std::string s = "[";
        for (bool e : v) s += e ? "1," : "0,";
        out.push_back(s + "]");
    }
    void CharArray(const char*, const std::vector<char16_t>& v) { Array(v); }
    void StringArray(const char*, const std::vector<std::string>& v) {
        std::string s = "[";
        for (const auto& e : v) s += "'" + e + "',";
        out.push_back(s + "]");
    }
};

template <class T>
std::vector<std::string> Dump(const T& record) {
    FieldDump d;
    T::VisitFields(record, d);
    return d.out;
}

// Writes a record as our writer does, leaving out the field at `drop`.
class DroppingWriter {
public:
    DroppingWriter(nrbf::ClassWriter& w, size_t drop) : mW(w), mDrop(drop) {}
    void Int(const char* n, const int32_t& v) {
        if (Keep(n)) mW.AddInt32(n, v);
    }
    void Long(const char* n, const int64_t& v) {
        if (Keep(n)) mW.AddInt64(n, v);
    }
    void Bool(const char* n, const bool& v) {
        if (Keep(n)) mW.AddBool(n, v);
    }
    void String(const char* n, const std::string& v) {
        if (Keep(n)) mW.AddString(n, v);
    }
    void IntArray(const char* n, const std::vector<int32_t>& v) {
        if (Keep(n)) mW.AddInt32Array(n, v);
    }
    void BoolArray(const char* n, const std::vector<bool>& v) {
        if (Keep(n)) mW.AddBoolArray(n, v);
    }
    void CharArray(const char* n, const std::vector<char16_t>& v) {
        if (Keep(n)) mW.AddCharArray(n, v);
    }
    void StringArray(const char* n, const std::vector<std::string>& v) {
        if (Keep(n)) mW.AddStringArray(n, v);
    }
    std::string dropped;

private:
    bool Keep(const char* n) {
        if (mIndex++ != mDrop) return true;
        dropped = n;
        return false;
    }
    nrbf::ClassWriter& mW;
    size_t mDrop;
    size_t mIndex = 0;
};

template <class T>
void EachFieldDroppedInTurnLoadsTheOthers(const T& record) {
    const std::vector<std::string> full = Dump(record);
    const std::vector<std::string> defaults = Dump(T());
    for (size_t k = 0; k < full.size(); ++k) {
        nrbf::ClassWriter w(T::CLASS_NAME);
        DroppingWriter fields(w, k);
        T::VisitFields(record, fields);
        const std::vector<uint8_t> bytes = w.Finish();
        SCOPED_TRACE(std::string(T::CLASS_NAME) + " without " + fields.dropped);
        T loaded;
        std::string error;
        std::vector<std::string> missing;
        ASSERT_TRUE(SaveDataCodec::Decode(bytes, loaded, error, &missing)) << error;
        EXPECT_EQ(missing, std::vector<std::string>{fields.dropped});
        std::vector<std::string> expected = full;
        expected[k] = defaults[k];
        EXPECT_EQ(Dump(loaded), expected);
    }
}

TEST(SaveLayouts, EveryRecordClassWithAnyOneFieldLeftOutLoadsTheOthersAndTheDefault) {
    PlayerSaveData player;
    player.InitPlayerSaveData();
    player.mMaxEquipSetNum = 3;
    player.mEquipSetIndex = 2;
    EachFieldDroppedInTurnLoadsTheOthers(player);
    MaterialSaveData material;
    material.AddHasNum(MaterialId::COIN, 123);
    EachFieldDroppedInTurnLoadsTheOthers(material);
    ExtensionSaveData extension;
    extension.mLevelArray = {0, 3, 20, 12};
    EachFieldDroppedInTurnLoadsTheOthers(extension);
    StarSaveData star;
    star.UpdateStarNum(0, 1, 2);
    star.UpdateStarSum(0);
    EachFieldDroppedInTurnLoadsTheOthers(star);
    RecordSaveData record;
    record.InitRecordSaveData();
    record.AddKillNum(MonsterId::SLIME, 7);
    record.mMaxComboNum = 9;
    record.mRandomSeed = 77;
    EachFieldDroppedInTurnLoadsTheOthers(record);
    SystemSaveData system;
    system.InitSystemSaveData();
    system.mNcmbUuid1 = 1500000000;
    system.mPlayerName = "Mossel";
    system.mTotalKillNum = 42;
    system.mBgmVolume = 7;
    system.mPullReverseFlg = true;
    system.mReviewRequestFlg = true;
    EachFieldDroppedInTurnLoadsTheOthers(system);
    RankingCacheSaveData ranking;
    ranking.InitRankingCacheSaveData(5);
    ranking.mUuid1Array = {1, 2};
    ranking.mNameArray = {"Ann", "Bo"};
    EachFieldDroppedInTurnLoadsTheOthers(ranking);
    EquipmentSaveData weapons;
    weapons.InitEquipmentSaveData();
    weapons.mMaxDataNum = 9;
    weapons.AddDataValue(1003001000);
    EachFieldDroppedInTurnLoadsTheOthers(weapons);
}

// A system record without its ranking identity's second half gets a new
// one at load (a pair needs both), and forgets a first half without it.
TEST_F(RecordLayout, ASystemRecordWithoutTheSecondHalfOfItsIdentityGetsANewPair) {
    nrbf::ClassWriter w(SystemSaveData::CLASS_NAME);
    w.AddInt32("mNcmbUuid1", 1500000000);
    w.AddString("mPlayerName", "Half");
    w.AddInt32("mTotalPlayTime", 50);
    WriteFile("tklark_system.bytes", w.Finish());
    const SystemSaveData& s = Global::Instance().GetSystemSD();
    EXPECT_EQ(s.mPlayerName, "Half");
    EXPECT_EQ(s.mTotalPlayTime, 50);
    EXPECT_EQ(s.mNcmbUuid1, 0);
    EXPECT_GT(s.mNcmbUuid2, 1000000000);
    EXPECT_EQ(s.mBgmVolume, 50);
}

} // namespace
