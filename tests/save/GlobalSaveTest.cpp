// SPDX-License-Identifier: MIT
// Writing: backups, the reserve flags of SaveAllSD, failed writes, pause,
// deleting everything, and the state snapshot.
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "save/SaveStateJson.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

using GlobalSave = savetest::SaveFolderTest;

namespace {
// Reads one named file on its own without touching the Global in memory, so that the main file and
// the backup can be compared. It returns -1 when the file cannot be loaded, which no real kill
// count equals. Names given to it start with a slash, unlike those in FileNames().
int LoadedKills(const std::string& name) {
    auto s = Global::LoadSaveData<SystemSaveData>(name);
    return s ? s->mTotalKillNum : -1;
}
} // namespace

TEST_F(GlobalSave, EachWriteTurnsTheMainFileIntoTheBackup) {
    Global& g = Global::Instance();
    g.GetSystemSD().mTotalKillNum = 1;
    ASSERT_TRUE(g.SaveSystemSD());
    // The first write finds no older file, so there is no backup yet.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"tklark_system.bytes"}));
    g.GetSystemSD().mTotalKillNum = 2;
    ASSERT_TRUE(g.SaveSystemSD());
    g.GetSystemSD().mTotalKillNum = 3;
    ASSERT_TRUE(g.SaveSystemSD());
    // After writing 1, 2 and 3, the main file holds 3 and the backup 2. There is a single backup,
    // and each write replaces it.
    EXPECT_EQ(LoadedKills("/tklark_system.bytes"), 3);
    EXPECT_EQ(LoadedKills("/tklark_system_bk.bytes"), 2); // the first one is gone
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"tklark_system.bytes", "tklark_system_bk.bytes"}));
}

TEST_F(GlobalSave, SaveAllWithOnlyTheWeaponEditedWritesTheWeaponAndSystemFiles) {
    Global& g = Global::Instance();
    ShareData& sd = g.GetShareData();
    // Equipment needs both flags: the reserve says that equipment is to be written at all, and the
    // edit flag says which part's file.
    sd.SetSaveReserveFlg(SaveFileId::EQUIPMENT, true);
    sd.SetEquipmentEditFlg(EquipPartId::WEAPON, true);
    g.SaveAllSD();
    // The digit in the equipment file's name is the part number, 3 for the weapon. The system file
    // was not reserved, but SaveAllSD writes it anyway.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"tklark3_eq.bytes", "tklark_system.bytes"}));
    EXPECT_FALSE(sd.IsReservedSave(SaveFileId::EQUIPMENT));
    EXPECT_FALSE(sd.IsEditedEquipment(EquipPartId::WEAPON));

    // An edit flag without the EQUIPMENT reserve writes nothing but is cleared.
    sd.SetEquipmentEditFlg(EquipPartId::RING, true);
    g.SaveAllSD();
    // The ring is part 6, so this would be its file.
    EXPECT_FALSE(FileExists("tklark6_eq.bytes"));
    EXPECT_FALSE(sd.IsEditedEquipment(EquipPartId::RING));
}

TEST_F(GlobalSave, ReservedChangesSurviveARestart) {
    Global& g = Global::Instance();
    // The number of sets and the set level are raised together, so the saved files agree and the
    // load has nothing to repair.
    g.GetPlayerSD().mMaxEquipSetNum = 2;
    g.GetExtensionSD().SetLevel(ExtensionId::EQUIPSETEXTEND, 2);
    // Place 1 is the starting armor. An empty place would be set back to 0 at the next load.
    g.GetPlayerSD().SetEquipSetIndexes(1, EquipPartId::ARMOR, 1);
    g.GetPlayerSD().mEquipSetIndex = 1;
    // Close to the top of a 32-bit int, to show that a large amount comes back exactly.
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 1999999999);
    g.GetMaterialSD().AddHasNum(MaterialId::SILVER, 3);
    g.GetRecordSD().AddKillNum(MonsterId::BAT, 4);
    // The shield box holds only its bare entry so far, so this piece goes to place 1, where it is
    // looked up after the restart.
    g.GetEquipmentSD(EquipPartId::SHIELD)->AddDataValue(1002003004);
    // No reserve is set for the system record below. The name survives because SaveAllSD writes
    // that file each time.
    g.GetSystemSD().mPlayerName = "Ann";
    ShareData& sd = g.GetShareData();
    for (auto f : {SaveFileId::PLAYER, SaveFileId::MATERIAL, SaveFileId::EXTENSION, SaveFileId::RECORD, SaveFileId::EQUIPMENT})
        sd.SetSaveReserveFlg(f, true);
    sd.SetEquipmentEditFlg(EquipPartId::SHIELD, true);
    g.SaveAllSD();
    for (int f = SaveFileId::PLAYER; f <= SaveFileId::RECORD; ++f) EXPECT_FALSE(sd.IsReservedSave(static_cast<SaveFileId::ID>(f)));

    // From here on the values can only come from the files, as the instance that held the changes
    // is gone.
    Global::ResetInstance();
    Global& h = Global::Instance();
    EXPECT_EQ(h.GetPlayerSD().mEquipSetIndex, 1);
    EXPECT_EQ(h.GetPlayerSD().mMaxEquipSetNum, 2);
    EXPECT_EQ(h.GetPlayerSD().GetIndexAtEquipSet(1, EquipPartId::ARMOR), 1);
    EXPECT_EQ(h.GetMaterialSD().GetCoinNum(), 1999999999);
    EXPECT_EQ(h.GetMaterialSD().GetHasNum(MaterialId::SILVER), 3);
    EXPECT_EQ(h.GetRecordSD().GetKillNum(MonsterId::BAT), 4);
    EXPECT_EQ(h.GetEquipmentSD(EquipPartId::SHIELD)->GetDataValue(1), 1002003004);
    EXPECT_EQ(h.GetSystemSD().mPlayerName, "Ann");
    EXPECT_EQ(h.GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND), 2);
    // The star file and the caches are written only by their own writers.
    EXPECT_FALSE(FileExists("tklark_star.bytes"));
    EXPECT_FALSE(FileExists("tklark_ranking_top10.bytes"));
}

TEST_F(GlobalSave, AFailedWriteKeepsItsFlagForTheNextSaveAll) {
    Global& g = Global::Instance();
    ShareData& sd = g.GetShareData();
    g.GetPlayerSD().mEquipSetIndex = 0;
    g.GetMaterialSD().AddHasNum(MaterialId::STONE, 2);
    // The boots box already has the bare entry and the starting pair, so this piece takes place 2,
    // the one read at the end of the test.
    g.GetEquipmentSD(EquipPartId::BOOTS)->AddDataValue(1003001000);
    // A folder with content in the way of the temporary files (which the
    // store cannot clear away) makes these writes fail.
    for (const char* temp : {"tklark_player.bytes.tmp", "tklark5_eq.bytes.tmp"}) {
        std::filesystem::create_directory(PathOf(temp));
        WriteFile(std::string(temp) + "/x", {1});
    }
    sd.SetSaveReserveFlg(SaveFileId::PLAYER, true);
    sd.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    sd.SetSaveReserveFlg(SaveFileId::EQUIPMENT, true);
    sd.SetEquipmentEditFlg(EquipPartId::BOOTS, true);
    // The helmet's file is not blocked, so one SaveAllSD call has an equipment part that fails and
    // one that succeeds.
    sd.SetEquipmentEditFlg(EquipPartId::HELMET, true);
    engine::DebugLog::ClearRecent();
    g.SaveAllSD();
    EXPECT_TRUE(sd.IsReservedSave(SaveFileId::PLAYER));
    EXPECT_FALSE(sd.IsReservedSave(SaveFileId::MATERIAL));
    // One failed part is enough to keep the reserve for all equipment. The edit flags then tell
    // the parts apart: boots stay marked, while the helmet is done and will not be written again.
    EXPECT_TRUE(sd.IsReservedSave(SaveFileId::EQUIPMENT));
    EXPECT_TRUE(sd.IsEditedEquipment(EquipPartId::BOOTS));
    EXPECT_FALSE(sd.IsEditedEquipment(EquipPartId::HELMET));
    EXPECT_TRUE(FileExists("tklark_material.bytes"));
    EXPECT_TRUE(FileExists("tklark1_eq.bytes"));
    // The data goes to the temporary file first, so a write that fails there leaves no
    // half-written main file.
    EXPECT_FALSE(FileExists("tklark_player.bytes"));
    EXPECT_NE(engine::DebugLog::RecentText().find("cannot write /tklark_player.bytes.tmp"), std::string::npos);

    std::filesystem::remove_all(PathOf("tklark_player.bytes.tmp"));
    std::filesystem::remove_all(PathOf("tklark5_eq.bytes.tmp"));
    // No flag is set again here. The second call writes the player and the boots only because the
    // first one kept their flags.
    g.SaveAllSD();
    EXPECT_FALSE(sd.IsReservedSave(SaveFileId::PLAYER));
    EXPECT_FALSE(sd.IsEditedEquipment(EquipPartId::BOOTS));
    EXPECT_TRUE(FileExists("tklark_player.bytes"));
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetEquipmentSD(EquipPartId::BOOTS)->GetDataValue(2), 1003001000);
}

TEST_F(GlobalSave, GoingToTheBackgroundWritesEveryReservedFile) {
    Global& g = Global::Instance();
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 70); // a sale
    g.GetShareData().SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    g.OnApplicationPause();
    // The material file was reserved, and the system file comes with it as in SaveAllSD. No other
    // file appears.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"tklark_material.bytes", "tklark_system.bytes"}));
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 70);
}

TEST_F(GlobalSave, DurableWritesLeaveNoTemporaryFile) {
    SaveFileStore::SetDurable(true);
    Global& g = Global::Instance();
    ASSERT_TRUE(g.SaveStarSD());
    ASSERT_TRUE(g.SaveStarSD());
    ASSERT_TRUE(g.SaveRankingTop10SD());
    ASSERT_TRUE(g.SaveRankingAroundSD());
    // The full list of names also rules out any leftover temporary file. The star record was saved
    // twice and so has a backup, while each ranking cache was saved once and has none.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"tklark_rank_around.bytes", "tklark_ranking_top10.bytes",
                                                     "tklark_star.bytes", "tklark_star_bk.bytes"}));
}

TEST_F(GlobalSave, TheEndOfAQuestFlushesTheFolderOnceForAllItsFiles) {
    SaveFileStore::SetDurable(true);
    Global& g = Global::Instance();
    ShareData& sd = g.GetShareData();
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 30);
    g.GetRecordSD().AddKillNum(MonsterId::BAT, 2);
    sd.SetSaveReserveFlg(SaveFileId::RECORD, true);
    sd.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    // The counter keeps running from one save to the next, so only the difference from this point
    // says anything.
    const long before = SaveFileStore::GetFolderSyncCount();
    g.SaveAllSD();
    // Three files are written, the reserved two and the system file, but the folder is flushed
    // once for all of them. A flush for each file would give 3.
    EXPECT_EQ(SaveFileStore::GetFolderSyncCount() - before, 1);
    EXPECT_EQ(FileNames(),
              (std::vector<std::string>{"tklark_material.bytes", "tklark_record.bytes", "tklark_system.bytes"}));
    // A single file written on its own still flushes the folder itself.
    ASSERT_TRUE(g.SaveSystemSD());
    // One flush from SaveAllSD and one from this single save.
    EXPECT_EQ(SaveFileStore::GetFolderSyncCount() - before, 2);
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 30);
    EXPECT_EQ(Global::Instance().GetRecordSD().GetKillNum(MonsterId::BAT), 2);
}

TEST_F(GlobalSave, DeleteAllSaveDataStartsANewGame) {
    Global& g = Global::Instance();
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 5);
    // The second round turns the files of the first into backups, so main files and backups are
    // both there to be deleted.
    for (int round = 0; round < 2; ++round) {
        g.SaveMaterialSD();
        g.SaveStarSD();
        g.SaveRecordSD();
        g.SaveRankingAroundSD();
        for (int p = 1; p <= 6; ++p) g.SaveEquipmentSD(p);
        g.SavePlayerSD();
    }
    // Part 0 has no box in memory, yet files with that number belong to the game and must go too.
    WriteFile("tklark0_eq.bytes", {1});
    WriteFile("tklark0_eq_bk.bytes", {1});
    WriteFile("tklark_system.bytes.tmp", {1});
    // A file that is not the game's own must survive the deletion.
    WriteFile("unrelated.txt", {1});
    Global::DeleteAllSaveData();
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"unrelated.txt"}));
    // The data in memory is replaced as well: the 5 coins are gone without a call to
    // ResetInstance() here. The reference g must not be used after the deletion, so the instance
    // is fetched anew.
    EXPECT_EQ(Global::Instance().GetMaterialSD().GetCoinNum(), 0);
    EXPECT_EQ(Global::Instance().GetEquipmentDataValueBySet(0, EquipPartId::WEAPON), 1003001000);
}

TEST_F(GlobalSave, StateSnapshotReportsTheSavedProgress) {
    Global& g = Global::Instance();
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 999999999);
    // 999999999 and 2 make 1000000001, so the amount goes past nine digits and must not be cut off
    // there.
    g.GetMaterialSD().AddHasNum(MaterialId::COIN, 2);
    g.GetMaterialSD().AddHasNum(MaterialId::STONE, 3);
    g.GetMaterialSD().AddHasNum(MaterialId::WOOD, 1);
    // The wood is used up again. It stays in the snapshot with an amount of 0, unlike a material
    // that was never owned.
    g.GetMaterialSD().UseNum(MaterialId::WOOD, 1);
    g.GetSystemSD().mTotalPlayTime = 61;
    engine::Json root = engine::Json::Object();
    // The function adds its data to the object it is given, under the key "save", so the caller
    // has to supply the root.
    AppendSaveStateJson(root);
    const engine::Json* save = root.Find("save");
    ASSERT_NE(save, nullptr);
    std::vector<std::string> keys;
    EXPECT_EQ(save->Find("coins")->AsInt(), 1000000001);
    const engine::Json* materials = save->Find("materials");
    ASSERT_NE(materials, nullptr);
    // Stone and wood only: coins have their own entry and are not repeated among the materials.
    EXPECT_EQ(materials->Size(), 2u);
    EXPECT_EQ(materials->Find(std::to_string(MaterialId::STONE))->AsInt(), 3);
    EXPECT_EQ(materials->Find(std::to_string(MaterialId::WOOD))->AsInt(), 0);
    EXPECT_EQ(save->Find("mTotalPlayTime")->AsInt(), 61);
    EXPECT_EQ(save->Find("mPlayerName")->AsString(), "Player");
    EXPECT_EQ(save->Find("mBgmVolume")->AsInt(), 50);
    EXPECT_EQ(save->Find("mEquipSetIndex")->AsInt(), 0);
    EXPECT_EQ(save->Find("mMaxEquipSetNum")->AsInt(), 1);
    const engine::Json* ext = save->Find("extensions");
    ASSERT_NE(ext, nullptr);
    ASSERT_EQ(ext->Size(), 4u);
    // Position 2 is the box level, 9 in a new game.
    EXPECT_EQ(ext->At(2).AsInt(), 9);
    for (const char* k : {"mTotalQuestNum", "mTotalKillNum", "mSeVolume"}) EXPECT_NE(save->Find(k), nullptr) << k;
    // Every part's owned pieces in box order and the places the current set wears.
    const engine::Json* boxes = save->Find("equipment");
    const engine::Json* worn = save->Find("wornSet");
    ASSERT_NE(boxes, nullptr);
    ASSERT_NE(worn, nullptr);
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
        const engine::Json* pieces = boxes->Find(std::to_string(part));
        ASSERT_NE(pieces, nullptr) << part;
        // The bare entry is listed too, so a part without any piece still has one element, and
        // places in the list equal places in the box.
        EXPECT_EQ(static_cast<int>(pieces->Size()), g.GetEquipmentSD(part)->CountDataNum()) << part;
        // The worn place names the piece the set wears.
        const int at = worn->Find(std::to_string(part))->AsInt();
        // A fatal check, because the lines below use the place as an index into the list.
        ASSERT_LT(static_cast<size_t>(at), pieces->Size()) << part;
        const int value = g.GetEquipmentDataValueBySet(0, part);
        EXPECT_EQ(pieces->At(static_cast<size_t>(at)).Find("id")->AsInt(), EquipmentSaveData::DataValue2Id(value)) << part;
        EXPECT_EQ(pieces->At(static_cast<size_t>(at)).Find("level")->AsInt(), EquipmentSaveData::DataValue2Level(value)) << part;
    }
    {
        // A second shield, worn.
        EquipmentSaveData* shields = g.GetEquipmentSD(EquipPartId::SHIELD);
        // Five places are plenty: the bare entry and the new shield take two of them.
        shields->mMaxDataNum = 5;
        // AddDataValue returns the place the piece was put in, here 1, and the set then wears that
        // place. The three numbers are id 4, level 7 and option 12, each read back below.
        const int at = shields->AddDataValue(EquipmentSaveData::CreateDataValue(4, 7, 12));
        g.GetPlayerSD().SetEquipSetIndexes(0, EquipPartId::SHIELD, at);
        // The snapshot is a copy of one moment, so the new shield needs a second one. The first
        // root stays untouched, as the pointer to its "save" entry is used again after this block.
        engine::Json again = engine::Json::Object();
        AppendSaveStateJson(again);
        const engine::Json* pieces = again.Find("save")->Find("equipment")->Find(std::to_string(EquipPartId::SHIELD));
        ASSERT_EQ(pieces->Size(), 2u);
        EXPECT_EQ(pieces->At(1).Find("id")->AsInt(), 4);
        EXPECT_EQ(pieces->At(1).Find("level")->AsInt(), 7);
        EXPECT_EQ(pieces->At(1).Find("option")->AsInt(), 12);
        EXPECT_EQ(again.Find("save")->Find("wornSet")->Find(std::to_string(EquipPartId::SHIELD))->AsInt(), 1);
    }
    // Read from the first snapshot: nothing here changed these two options, so they show their
    // starting values.
    EXPECT_EQ(save->Find("mPullLength")->AsInt(), 100);
    EXPECT_FALSE(save->Find("mPullReverseFlg")->AsBool());
}
