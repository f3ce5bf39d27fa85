// SPDX-License-Identifier: MIT
// The load sequence of Global: fresh game, fallback to the backup, repairs
// of values that must not be trusted, language and volumes.
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"
#include "ui/AudioManager.h"

#include <gtest/gtest.h>

namespace {
// The records hand the saved volumes to whoever listens; as in the game, the
// audio player does.
struct GlobalLoad : savetest::SaveFolderTest {
    // The base set-up runs before the audio player starts to listen, and TearDown undoes the two
    // in the opposite order.
    void SetUp() override {
        SaveFolderTest::SetUp();
        AudioManager::FollowSavedVolumes();
    }
    void TearDown() override {
        // The hook is static and would outlive this test, so it is taken away here. Otherwise a
        // later test's loads would still change the audio player's volumes.
        Global::SetVolumeHook(nullptr);
        SaveFolderTest::TearDown();
    }
};
} // namespace

TEST_F(GlobalLoad, FirstStartInAnEmptyFolderIsANewGameAndWritesNothing) {
    // A volume unlike the default of 50 percent, so that the 0.5 checked further down can only
    // have come from the load.
    AudioManager::Instance().SetSeVolume(0.9f);
    Global& g = Global::Instance();
    // Checked straight after the first Instance() call and again at the end of the test, so
    // neither the load nor the getters in between may create a file.
    EXPECT_TRUE(FileNames().empty());
    EXPECT_TRUE(g.IsEnglish());
    EXPECT_FALSE(g.IsDebug());
    PlayerSaveData& p = g.GetPlayerSD();
    EXPECT_EQ(p.mMaxEquipSetNum, 1);
    EXPECT_EQ(p.mEquipSetIndex, 0);
    // The positions are extension ids: 1 is the number of equipment sets and 2 the box size. They
    // match the one set checked above and the nine places per box checked below.
    EXPECT_EQ(g.GetExtensionSD().mLevelArray, (std::vector<int>{0, 1, 9, 9}));
    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part) {
        ASSERT_NE(g.GetEquipmentSD(part), nullptr);
        EXPECT_EQ(g.GetEquipmentSD(part)->GetMaxDataNum(), 9);
        // Place 0 of every box holds the bare entry. A set that points at 0 therefore wears
        // nothing for that part, and real pieces start at place 1.
        EXPECT_EQ(g.GetEquipmentSD(part)->GetDataValue(0), EquipmentSaveData::BARE_DATA_VALUE);
    }
    // The parts run from 1 to 6. The numbers just outside that range give a null pointer, so a
    // caller with an unchecked part number has to test for it.
    EXPECT_EQ(g.GetEquipmentSD(0), nullptr);
    EXPECT_EQ(g.GetEquipmentSD(7), nullptr);
    // The three starting pieces, worn by set 0.
    EXPECT_EQ(g.GetEquipmentDataValueBySet(0, EquipPartId::WEAPON), 1003001000);
    EXPECT_EQ(g.GetEquipmentDataValueBySet(0, EquipPartId::ARMOR), 1002001000);
    EXPECT_EQ(g.GetEquipmentDataValueBySet(0, EquipPartId::BOOTS), 1002001000);
    EXPECT_EQ(g.GetEquipmentDataValueBySet(0, EquipPartId::SHIELD), EquipmentSaveData::BARE_DATA_VALUE);
    // The bare entry counts as well: one bare entry and the starting armor make 2.
    EXPECT_EQ(g.GetEquipmentSD(EquipPartId::ARMOR)->CountDataNum(), 2);
    EXPECT_TRUE(g.GetRecordSD().IsCreated(WeaponId::WOODSWORD));
    EXPECT_TRUE(g.GetRecordSD().IsCreated(ArmorId::CLOTHES));
    EXPECT_TRUE(g.GetRecordSD().IsCreated(BootsId::CLOTHSHOES));
    EXPECT_EQ(g.GetRecordSD().mScoreResetValue, 3);
    SystemSaveData& s = g.GetSystemSD();
    EXPECT_EQ(s.mPlayerName, "Player");
    EXPECT_EQ(s.mBgmVolume, 50);
    EXPECT_EQ(s.mSeVolume, 50);
    // Saved volumes are percentages and the player works with fractions, so 50 arrives as 0.5 and
    // replaces the 0.9 set at the start.
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetBgmVolume(), 0.5f);
    EXPECT_EQ(g.GetRankingTop10SD().mMaxRecordNum, 30);
    EXPECT_EQ(g.GetRankingAroundSD().mMaxRecordNum, 30);
    EXPECT_EQ(g.GetShareData().mCollaboId, CollaboId::ZERO);
    EXPECT_FALSE(g.GetShareData().IsReservedSave(SaveFileId::PLAYER));
    EXPECT_TRUE(FileNames().empty());
}

TEST_F(GlobalLoad, JapaneseDeviceAndSavedLanguage) {
    engine::Device::SetLanguageOverride("ja");
    // No system file exists yet, so the device's language decides, both for the texts and for the
    // default name.
    EXPECT_FALSE(Global::Instance().IsEnglish());
    EXPECT_EQ(Global::Instance().GetSystemSD().mPlayerName, "トクラークさん");

    // The saved language wins over the device's; 0 follows the device.
    for (auto [saved, device, english] : {std::tuple{1, "ja", true}, {2, "en", false}, {0, "ja", false}, {7, "en", true}}) {
        // Each round changes the record left by the round before, saves it and loads it again. The
        // saved values 1 and 2 mean English and Japanese, whatever the device says. The unknown
        // value 7 is no obstacle to loading and gives English on an English device.
        Global::Instance().GetSystemSD().mLanguage = saved;
        Global::Instance().GetSystemSD().mSeVolume = 80;
        Global::Instance().GetSystemSD().mPlayerName = "Mossel";
        ASSERT_TRUE(Global::Instance().SaveSystemSD());
        // The device language has to change before the reset, because the next Instance() call
        // does the loading and must already see it.
        engine::Device::SetLanguageOverride(device);
        Global::ResetInstance();
        EXPECT_EQ(Global::Instance().IsEnglish(), english) << saved << " " << device;
        EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.8f);
        // Nothing in this test sets the id. It follows from the loaded name, while a new game
        // named "Player" has ZERO.
        EXPECT_EQ(Global::Instance().GetShareData().mCollaboId, CollaboId::MOSSEL);
    }
}

TEST_F(GlobalLoad, MissingMainFileLoadsTheBackup) {
    Global::Instance().GetPlayerSD().mEquipSetIndex = 0;
    Global::Instance().GetPlayerSD().SetEquipSetIndexes(0, EquipPartId::SHIELD, 0);
    Global::Instance().GetSystemSD().mTotalKillNum = 11;
    // The first save writes 11 and the second, with 22, turns that file into the backup. After the
    // main file is removed, 11 proves that the backup was read: 22 would be the lost main file and
    // 0 a new game.
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    Global::Instance().GetSystemSD().mTotalKillNum = 22;
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    ASSERT_TRUE(FileExists("tklark_system_bk.bytes"));
    std::filesystem::remove(PathOf("tklark_system.bytes"));
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetSystemSD().mTotalKillNum, 11);
}

TEST_F(GlobalLoad, TruncatedOrForeignMainFileLoadsTheBackupAndLogsWhy) {
    Global& g = Global::Instance();
    // The two saves leave 200 coins in the main file and 100 in the backup, so the amount found
    // after a load tells which file was used.
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 100);
    ASSERT_TRUE(g.SaveMaterialSD());
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 100);
    ASSERT_TRUE(g.SaveMaterialSD());
    std::vector<uint8_t> main = savetest::ReadBinary(PathOf("tklark_material.bytes"));
    // Half the file still begins like a proper record, but an array in it now announces more bytes
    // than are left. That is the reason expected in the log.
    main.resize(main.size() / 2);
    WriteFile("tklark_material.bytes", main);
    // Old log lines are dropped first, so whatever is found below was written by the coming load.
    engine::DebugLog::ClearRecent();
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 100);
    std::string log = engine::DebugLog::RecentText();
    EXPECT_NE(log.find("tklark_material.bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot load /tklark_material.bytes: array longer than the data"), std::string::npos) << log;

    // A file holding another class counts as unreadable too.
    ASSERT_TRUE(Global::Instance().SaveExtensionSD());
    // This file is well formed and fails only because its class is wrong. The backup still holds
    // 100 coins, since loading from it did not use it up.
    std::filesystem::copy_file(PathOf("tklark_extension.bytes"), PathOf("tklark_material.bytes"),
                               std::filesystem::copy_options::overwrite_existing);
    engine::DebugLog::ClearRecent();
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 100);
    // The log names the class that was found in the file, which tells a mixed-up file from a
    // damaged one.
    EXPECT_NE(engine::DebugLog::RecentText().find("ExtensionSaveData"), std::string::npos);

    // Both unusable: a fresh record for that file only.
    WriteFile("tklark_material.bytes", {0x00, 0x01});
    // An empty file must fail like a damaged one, not count as an empty record.
    WriteFile("tklark_material_bk.bytes", {});
    Global::Instance().GetSystemSD().mTotalQuestNum = 5;
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 0);
    // The system record was saved with a value of its own to show that one unusable file does not
    // reset the others.
    EXPECT_EQ(Global::Instance().GetSystemSD().mTotalQuestNum, 5);
}

TEST_F(GlobalLoad, ExtensionLevelsAreRaisedToTheirMinimumAndCappedAtTheTop) {
    struct Case {
        int box, expectedBox;
    };
    // Only the box level varies. For 3 the array is {0, 0, 3, 12}: the box level rises to its
    // minimum of 9, the set level from 0 to 1, and 12 stays as it is. 150 is cut to 99, and the
    // two huge values show that the limits hold near the ends of int.
    for (Case c : {Case{3, 9}, Case{15, 15}, Case{150, 99}, Case{-2000000000, 9}, Case{2000000000, 99}}) {
        ExtensionSaveData e;
        e.mLevelArray = {0, 0, c.box, 12};
        // The record goes straight to the store, so the bad levels reach the file as they are and
        // the load alone has to repair them.
        ASSERT_TRUE(SaveFileStore::WriteReplacing("/tklark_extension.bytes", SaveDataCodec::Encode(e)));
        Global::ResetInstance();
        Global& g = Global::Instance();
        EXPECT_EQ(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPBOXEXTEND), c.expectedBox) << c.box;
        EXPECT_EQ(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND), 1);
        EXPECT_EQ(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND), 12);
        // The capacity of the boxes comes from the repaired level, not from the number in the
        // file.
        EXPECT_EQ(g.GetEquipmentSD(EquipPartId::RING)->GetMaxDataNum(), c.expectedBox);
        // A new game has no ring, so the first one added goes to place 1, right after the bare
        // entry.
        EXPECT_EQ(g.GetEquipmentSD(EquipPartId::RING)->AddDataValue(1002001000), 1);
        // The array is as long as the box's capacity, not as the number of pieces: with 150 in the
        // file it has 99 entries, two of them used.
        EXPECT_EQ(g.GetEquipmentSD(EquipPartId::RING)->mDataValueArray.size(), static_cast<size_t>(c.expectedBox));
    }
}

TEST_F(GlobalLoad, ImpossibleSetValuesAreRepairedNotTrusted) {
    ExtensionSaveData e;
    // The set level of 3 is what an impossible number of sets falls back to in the cases below.
    e.mLevelArray = {0, 3, 9, 9};
    SaveFileStore::WriteReplacing("/tklark_extension.bytes", SaveDataCodec::Encode(e));
    struct Case {
        int index, maxSets, expectedIndex, expectedMax;
    };
    // An index outside the sets becomes 0: 7 of 2 sets, or -1. A set count of 500 or 0 is replaced
    // by the set level 3, but 9 is accepted although it is above that level, and index 2 then
    // stays valid.
    for (Case c : {Case{7, 2, 0, 2}, Case{-1, 3, 0, 3}, Case{1, 500, 1, 3}, Case{0, 0, 0, 3}, Case{2, 9, 2, 9}}) {
        PlayerSaveData p;
        p.mEquipSetIndex = c.index;
        p.mMaxEquipSetNum = c.maxSets;
        SaveFileStore::WriteReplacing("/tklark_player.bytes", SaveDataCodec::Encode(p));
        Global::ResetInstance();
        EXPECT_EQ(Global::Instance().GetPlayerSD().mEquipSetIndex, c.expectedIndex) << c.index << "/" << c.maxSets;
        EXPECT_EQ(Global::Instance().GetPlayerSD().mMaxEquipSetNum, c.expectedMax) << c.index << "/" << c.maxSets;
    }
    // A set pointing at an empty or missing box position wears the bare entry.
    PlayerSaveData p;
    p.mMaxEquipSetNum = 2;
    p.SetEquipSetIndexes(0, 1, 0, 0, 1, 1, 0);
    // Weapon place 5 lies inside the box of nine but is empty, and boots place 700 lies far
    // outside it. Both must become 0, while armor place 1 holds the starting piece and is kept.
    p.SetEquipSetIndexes(1, 5, 0, 0, 1, 700, 0);
    SaveFileStore::WriteReplacing("/tklark_player.bytes", SaveDataCodec::Encode(p));
    Global::ResetInstance();
    PlayerSaveData& loaded = Global::Instance().GetPlayerSD();
    EXPECT_EQ(loaded.GetIndexAtEquipSet(0, EquipPartId::WEAPON), 1);
    EXPECT_EQ(loaded.GetIndexAtEquipSet(1, EquipPartId::WEAPON), 0);
    EXPECT_EQ(loaded.GetIndexAtEquipSet(1, EquipPartId::ARMOR), 1);
    EXPECT_EQ(loaded.GetIndexAtEquipSet(1, EquipPartId::BOOTS), 0);

    // A ranking cache that claims a billion entries.
    RankingCacheSaveData cache;
    cache.mMaxRecordNum = 1000000000;
    SaveFileStore::WriteReplacing("/tklark_rank_around.bytes", SaveDataCodec::Encode(cache));
    Global::ResetInstance();
    // The claimed size is not used: the cache comes back with the 30 entries of a new game.
    EXPECT_EQ(Global::Instance().GetRankingAroundSD().mMaxRecordNum, 30);
}

TEST_F(GlobalLoad, ScoreAndCollectionRatio) {
    Global& g = Global::Instance();
    // The starting set: weapon 3, shield 1, helmet 1, armor 2, boots 2, ring 1.
    int d = Global::CalcRankingCheckDigit({3, 1, 1, 2, 2, 1});
    StarSaveData& stars = g.GetStarSD();
    // Four stages with three stars each give the 12 stars used in the score.
    for (int stage = 0; stage < 4; ++stage) stars.UpdateStarNum(0, stage, 3);
    stars.UpdateStarSum(0);
    EXPECT_EQ(stars.CountTotalStarNum(), 12);
    g.GetRecordSD().mColosseumScore = 345;
    int score = g.CreateRankingScore();
    // The parts sit in fixed decimal places: a leading 1, three digits of stars, five of colosseum
    // score and the check digit. Here that is 1012003450 plus d.
    EXPECT_EQ(score, 1000000000 + 12 * 1000000 + 345 * 10 + d);
    EXPECT_EQ(score / 1000000 % 1000, 12);
    EXPECT_EQ(score / 10 % 100000, 345);
    // Only the last five digits of the colosseum score fit. 100345 counts as 345, so the score is
    // the same as before and nothing spills over into the stars.
    g.GetRecordSD().mColosseumScore = 100345;
    EXPECT_EQ(g.CreateRankingScore(), score);

    // The check digit follows the equipped pieces.
    EXPECT_NE(Global::CalcRankingCheckDigit({4, 1, 1, 2, 2, 1}), d);
    // Set 0 wears the weapon at place 1, so overwriting that place changes the worn piece without
    // touching the set. The digits 004 after the leading 1 are the id, hence the 4 in the check
    // below.
    g.GetEquipmentSD(EquipPartId::WEAPON)->SetDataValue(1, 1004001000);
    EXPECT_EQ(g.CreateRankingScore() % 10, Global::CalcRankingCheckDigit({4, 1, 1, 2, 2, 1}));

    // New game: 3 pieces created, no monster collected, extension levels 0+1+9+9
    // over 291 producible pieces, 66 monsters and 128 extension levels.
    EXPECT_FLOAT_EQ(g.CalcCollectionRatio(), 22.0f / 485.0f);
    // Thirty kills of one kind of monster add one to the collection, not thirty: 22 becomes 23.
    for (int k = 0; k < 30; ++k) g.GetRecordSD().AddKillNum(MonsterId::SLIME, 1);
    EXPECT_FLOAT_EQ(g.CalcCollectionRatio(), 23.0f / 485.0f);
}

TEST_F(GlobalLoad, SavedVolumesReachOnlyTheListenerAndALateOneAtOnce) {
    Global::Instance().GetSystemSD().mSeVolume = 30;
    Global::Instance().GetSystemSD().mBgmVolume = 70;
    ASSERT_TRUE(Global::Instance().SaveSystemSD());

    // Nobody listening: loading leaves the player's volumes alone.
    Global::SetVolumeHook(nullptr);
    AudioManager::Instance().SetSeVolume(0.9f);
    Global::ResetInstance();
    // The record itself was loaded with its 30. Only handing it on to the audio player depends on
    // the hook.
    EXPECT_EQ(Global::Instance().GetSystemSD().mSeVolume, 30);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.9f);

    // A listener set after the load gets the volumes in memory at once.
    AudioManager::FollowSavedVolumes();
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().GetBgmVolume(), 0.7f);
}
