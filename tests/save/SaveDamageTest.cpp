// SPDX-License-Identifier: MIT
// Damaged main files of every record class: each loads the intact backup,
// says why in the debug log, and the next save leaves that backup in place.
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

enum class FieldDamage { None, Rename, OtherKind, Extra };

// Writes a record's fields as SaveFieldWriter does, but damages its first
// field (renamed, written as another kind) or adds one more.
class DamagingWriter {
public:
    DamagingWriter(nrbf::ClassWriter& w, FieldDamage d) : mW(w), mDamage(d) {}
    void Int(const char* n, const int32_t& v) {
        if (Field(n)) mW.AddInt32(Name(n).c_str(), v);
        else if (mKind) mW.AddInt64(n, v);
    }
    void Bool(const char* n, const bool& v) {
        if (Field(n)) mW.AddBool(Name(n).c_str(), v);
        else if (mKind) mW.AddInt32(n, v);
    }
    void String(const char* n, const std::string& v) {
        if (Field(n)) mW.AddString(Name(n).c_str(), v);
        else if (mKind) mW.AddInt32(n, 0);
    }
    void IntArray(const char* n, const std::vector<int32_t>& v) {
        if (Field(n)) mW.AddInt32Array(Name(n).c_str(), v);
        else if (mKind) mW.AddBoolArray(n, std::vector<bool>(v.size(), true));
    }
    void BoolArray(const char* n, const std::vector<bool>& v) {
        if (Field(n)) mW.AddBoolArray(Name(n).c_str(), v);
        else if (mKind) mW.AddInt32Array(n, std::vector<int32_t>(v.begin(), v.end()));
    }
    void CharArray(const char* n, const std::vector<char16_t>& v) {
        if (Field(n)) mW.AddCharArray(Name(n).c_str(), v);
        else if (mKind) mW.AddInt32Array(n, std::vector<int32_t>(v.begin(), v.end()));
    }
    void StringArray(const char* n, const std::vector<std::string>& v) {
        if (Field(n)) mW.AddStringArray(Name(n).c_str(), v);
        else if (mKind) mW.AddString(n, "x");
    }
    void Finish() {
        if (mDamage == FieldDamage::Extra) mW.AddInt32("mAddedLater", 1);
    }

private:
    // True when the field is written as it is (perhaps renamed).
    bool Field(const char*) {
        bool first = mIndex++ == 0;
        mKind = first && mDamage == FieldDamage::OtherKind;
        mRename = first && mDamage == FieldDamage::Rename;
        return !(first && mDamage == FieldDamage::OtherKind);
    }
    // One letter changed, as a damaged byte does.
    std::string Name(const char* n) const {
        std::string s = n;
        if (mRename) s[1] = static_cast<char>(s[1] ^ 0x20);
        return s;
    }
    nrbf::ClassWriter& mW;
    FieldDamage mDamage;
    int mIndex = 0;
    bool mKind = false, mRename = false;
};

template <class T>
std::vector<uint8_t> EncodeDamaged(const T& record, FieldDamage d) {
    nrbf::ClassWriter w(T::CLASS_NAME);
    DamagingWriter fields(w, d);
    T::VisitFields(record, fields);
    fields.Finish();
    return w.Finish();
}

// One record class in its file, with a state that differs from a new game's.
struct RecordCase {
    std::string name; // the main file, as Global names it
    std::string backup;
    std::vector<uint8_t> intact;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> damagedFiles;
    std::function<std::vector<uint8_t>(Global&)> loaded;
    std::function<bool(Global&)> save;
    std::function<bool(const std::vector<uint8_t>&)> decodes;
};

template <class T>
RecordCase Make(const std::string& base, const T& record, T& (*get)(Global&), std::function<bool(Global&)> save) {
    RecordCase c;
    c.name = "tklark" + base + ".bytes";
    c.backup = "tklark" + base + "_bk.bytes";
    c.intact = SaveDataCodec::Encode(record);
    // (A member left out is an older layout, not damage: SaveLayoutTest.)
    c.damagedFiles = {{"member renamed", EncodeDamaged(record, FieldDamage::Rename)},
                      {"member of another kind", EncodeDamaged(record, FieldDamage::OtherKind)},
                      {"extra member", EncodeDamaged(record, FieldDamage::Extra)}};
    for (size_t cut : {c.intact.size() - 1, c.intact.size() / 2, size_t{17}, size_t{0}})
        c.damagedFiles.push_back({"cut to " + std::to_string(cut) + " bytes",
                                  std::vector<uint8_t>(c.intact.begin(), c.intact.begin() + static_cast<long>(cut))});
    c.loaded = [get](Global& g) { return SaveDataCodec::Encode(get(g)); };
    c.save = std::move(save);
    c.decodes = [](const std::vector<uint8_t>& bytes) {
        T r;
        std::string error;
        return SaveDataCodec::Decode(bytes, r, error);
    };
    return c;
}

std::vector<RecordCase> AllRecords() {
    std::vector<RecordCase> cases;
    PlayerSaveData player;
    player.InitPlayerSaveData();
    player.mMaxEquipSetNum = 3;
    player.mEquipSetIndex = 2;
    cases.push_back(Make<PlayerSaveData>("_player", player, [](Global& g) -> PlayerSaveData& { return g.GetPlayerSD(); },
                                         std::mem_fn(&Global::SavePlayerSD)));
    MaterialSaveData material;
    material.AddHasNum(MaterialId::COIN, 123);
    material.AddHasNum(MaterialId::STONE, 5);
    cases.push_back(Make<MaterialSaveData>("_material", material,
                                           [](Global& g) -> MaterialSaveData& { return g.GetMaterialSD(); },
                                           std::mem_fn(&Global::SaveMaterialSD)));
    ExtensionSaveData extension;
    extension.mLevelArray = {0, 3, 20, 12};
    cases.push_back(Make<ExtensionSaveData>("_extension", extension,
                                            [](Global& g) -> ExtensionSaveData& { return g.GetExtensionSD(); },
                                            std::mem_fn(&Global::SaveExtensionSD)));
    StarSaveData star;
    star.UpdateStarNum(0, 0, 3);
    star.UpdateStarNum(0, 1, 1);
    star.UpdateStarSum(0);
    cases.push_back(Make<StarSaveData>("_star", star, [](Global& g) -> StarSaveData& { return g.GetStarSD(); },
                                       std::mem_fn(&Global::SaveStarSD)));
    RecordSaveData record;
    record.InitRecordSaveData();
    record.AddKillNum(MonsterId::SLIME, 7);
    record.mMaxComboNum = 9;
    cases.push_back(Make<RecordSaveData>("_record", record, [](Global& g) -> RecordSaveData& { return g.GetRecordSD(); },
                                         std::mem_fn(&Global::SaveRecordSD)));
    SystemSaveData system;
    system.InitSystemSaveData();
    system.mPlayerName = "Mossel";
    system.mTotalKillNum = 42;
    cases.push_back(Make<SystemSaveData>("_system", system, [](Global& g) -> SystemSaveData& { return g.GetSystemSD(); },
                                         std::mem_fn(&Global::SaveSystemSD)));
    RankingCacheSaveData ranking;
    ranking.InitRankingCacheSaveData(5);
    ranking.mUuid1Array = {1, 2};
    ranking.mNameArray = {"Ann", "Bo"};
    cases.push_back(Make<RankingCacheSaveData>("_ranking_top10", ranking,
                                               [](Global& g) -> RankingCacheSaveData& { return g.GetRankingTop10SD(); },
                                               std::mem_fn(&Global::SaveRankingTop10SD)));
    EquipmentSaveData weapons;
    weapons.InitEquipmentSaveData();
    weapons.mMaxDataNum = 9;
    weapons.AddDataValue(1003001000);
    weapons.AddDataValue(1005002000);
    cases.push_back(Make<EquipmentSaveData>(
        "3_eq", weapons, [](Global& g) -> EquipmentSaveData& { return *g.GetEquipmentSD(EquipPartId::WEAPON); },
        [](Global& g) { return g.SaveEquipmentSD(EquipPartId::WEAPON); }));
    return cases;
}

class SaveDamage : public savetest::SaveFolderTest {
protected:
    void ClearFolder() {
        Global::ResetInstance();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(mDir)) std::filesystem::remove_all(e.path(), ec);
    }
};

} // namespace

TEST_F(SaveDamage, EveryDamagedMainFileLoadsTheBackupAndTheNextSaveKeepsIt) {
    for (RecordCase& rc : AllRecords()) {
        // What the intact file loads as, alone; a new game loads otherwise.
        ClearFolder();
        std::vector<uint8_t> freshRecord = rc.loaded(Global::Instance());
        ClearFolder();
        WriteFile(rc.name, rc.intact);
        std::vector<uint8_t> expected = rc.loaded(Global::Instance());
        ASSERT_NE(expected, freshRecord) << rc.name << ": the case's state must differ from a new game's";

        std::vector<std::string> kinds;
        for (auto& [what, bytes] : rc.damagedFiles) kinds.push_back(what);
        for (const char* special : {"over the size limit", "a FIFO", "a folder"}) kinds.push_back(special);
        for (size_t k = 0; k < kinds.size(); ++k) {
            const std::string& what = kinds[k];
            SCOPED_TRACE(rc.name + ": " + what);
            ClearFolder();
            WriteFile(rc.backup, rc.intact);
            if (k < rc.damagedFiles.size()) {
                WriteFile(rc.name, rc.damagedFiles[k].second);
            } else if (what == "over the size limit") {
                // A sparse file of 3 GB: nothing of it may be read.
                WriteFile(rc.name, rc.intact);
                std::filesystem::resize_file(PathOf(rc.name), 3ull << 30);
            } else if (what == "a FIFO") {
                ASSERT_EQ(mkfifo(PathOf(rc.name).c_str(), 0644), 0);
            } else {
                std::filesystem::create_directory(PathOf(rc.name));
            }
            engine::DebugLog::ClearRecent();
            Global& g = Global::Instance();
            EXPECT_EQ(rc.loaded(g), expected) << "the backup was not loaded";
            std::string log = engine::DebugLog::RecentText();
            EXPECT_NE(log.find("cannot load /" + rc.name), std::string::npos) << log;
            EXPECT_NE(log.find(rc.name + " unusable, loaded its backup"), std::string::npos) << log;

            // The next save replaces the damaged file and keeps the backup.
            ASSERT_TRUE(rc.save(g)) << engine::DebugLog::RecentText();
            EXPECT_EQ(savetest::ReadBinary(PathOf(rc.backup)), rc.intact) << "the good backup was replaced";
            EXPECT_TRUE(rc.decodes(savetest::ReadBinary(PathOf(rc.name))));
            // Once a good main file is written, saving rotates as always.
            ASSERT_TRUE(rc.save(g));
            EXPECT_TRUE(rc.decodes(savetest::ReadBinary(PathOf(rc.backup))));
            Global::ResetInstance();
            EXPECT_EQ(rc.loaded(Global::Instance()), expected) << "the saved state does not load back";
        }
    }
}

TEST_F(SaveDamage, AnIntactMainFileStillRotatesIntoTheBackup) {
    // The other side of keeping the backup: after a normal load the first
    // save makes the loaded file the backup.
    SystemSaveData s;
    s.InitSystemSaveData();
    s.mTotalKillNum = 5;
    WriteFile("tklark_system.bytes", SaveDataCodec::Encode(s));
    WriteFile("tklark_system_bk.bytes", {1, 2, 3});
    Global::Instance().GetSystemSD().mTotalKillNum = 6;
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    EXPECT_EQ(savetest::ReadBinary(PathOf("tklark_system_bk.bytes")), SaveDataCodec::Encode(s));
}

TEST_F(SaveDamage, SpecialFilesInTheWayOfAWriteNeverBlockIt) {
    // A FIFO with the temporary file's name would block a plain open for
    // ever; a FIFO or a folder with the backup's name would stop the
    // rotation. The store clears them and writes.
    Global& g = Global::Instance();
    ASSERT_EQ(mkfifo(PathOf("tklark_system.bytes.tmp").c_str(), 0644), 0);
    g.GetSystemSD().mTotalKillNum = 1;
    ASSERT_TRUE(g.SaveSystemSD());
    ASSERT_EQ(mkfifo(PathOf("tklark_system_bk.bytes").c_str(), 0644), 0);
    g.GetSystemSD().mTotalKillNum = 2;
    ASSERT_TRUE(g.SaveSystemSD());
    EXPECT_EQ(Global::LoadSaveData<SystemSaveData>("/tklark_system_bk.bytes")->mTotalKillNum, 1);
    EXPECT_NE(engine::DebugLog::RecentText().find("not a regular file"), std::string::npos);

    // A folder with content cannot be cleared: the backup's place is lost,
    // but the record is still saved.
    std::filesystem::remove(PathOf("tklark_system_bk.bytes"));
    std::filesystem::create_directory(PathOf("tklark_system_bk.bytes"));
    WriteFile("tklark_system_bk.bytes/x", {1});
    g.GetSystemSD().mTotalKillNum = 3;
    ASSERT_TRUE(g.SaveSystemSD());
    EXPECT_EQ(Global::LoadSaveData<SystemSaveData>("/tklark_system.bytes")->mTotalKillNum, 3);

    // Writing never opens a special file: a FIFO with a reader waiting is
    // refused, not written into.
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0644), 0);
    int reader = ::open(PathOf("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(engine::DataFolder::Write("fifo", {1, 2, 3}));
    char buf[4];
    EXPECT_LE(::read(reader, buf, sizeof buf), 0);
    ::close(reader);
}

TEST_F(SaveDamage, ALinkWhereTheTemporaryFileGoesIsRemovedAndTheSaveGoesOn) {
    // A link to a file of the folder, to a file outside it, to a folder and
    // to nothing: each is removed (never written through), the record is
    // saved, and what the link pointed at is untouched.
    const std::string outside = mDir + "_outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside + "/victim") << "outside";
    WriteFile("inside", {7, 7});
    struct Case {
        const char* name;
        std::string target;
    };
    const Case cases[] = {{"a file in the folder", PathOf("inside")},
                          {"a file outside the folder", outside + "/victim"},
                          {"a folder", outside},
                          {"nothing", PathOf("gone")}};
    Global& g = Global::Instance();
    int kills = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_symlink(c.target, PathOf("tklark_system.bytes.tmp"));
        g.GetSystemSD().mTotalKillNum = ++kills;
        ASSERT_TRUE(g.SaveSystemSD());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(PathOf("tklark_system.bytes.tmp"))));
        EXPECT_EQ(Global::LoadSaveData<SystemSaveData>("/tklark_system.bytes")->mTotalKillNum, kills);
    }
    EXPECT_EQ(savetest::ReadBinary(PathOf("inside")), (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(savetest::ReadBinary(outside + "/victim"), (std::vector<uint8_t>{'o', 'u', 't', 's', 'i', 'd', 'e'}));
    EXPECT_NE(engine::DebugLog::RecentText().find("which is not a regular file"), std::string::npos);
    std::filesystem::remove_all(outside);
}
