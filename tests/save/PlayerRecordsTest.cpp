// SPDX-License-Identifier: MIT
// The screens' query of the records: its reads follow the save loaded now,
// and its named changes keep to the rules of the records they change.
#include "ids/GameConst.h"
#include "ids/MaterialId.h"
#include "quests/QuestResultData.h"
#include "save/Global.h"
#include "save/PlayerRecords.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Fixture whose one PlayerRecords outlives each Global::ResetInstance in a test. The tests change
// the save through it or through Global, drop the instance, and read again through the same
// object, which shows what reached the disk. This works only while PlayerRecords looks the save up
// on each call; a reference kept across a reset would point into the old instance.
struct Records : savetest::SaveFolderTest {
    PlayerRecords records;
};
} // namespace

TEST_F(Records, TheNameIsKeptAsTheRulesAllowAndAnEmptyOneBecomesTheLanguagesDefault) {
    // The cases cover a plain name, control characters being dropped, 20 characters cut to 16, and
    // an empty name in either language. The literal "d" stands apart because \x01d would be read
    // as one longer hex escape.
    struct Case {
        const char* typed;
        bool eng;
        const char* kept;   // after SetPlayerName
        const char* closed; // after FinishOptions
    } cases[] = {
        {"Hero", true, "Hero", "Hero"},
        {"Ab\tc\x01" "d", true, "Abcd", "Abcd"},
        {"12345678901234567890", true, "1234567890123456", "1234567890123456"},
        {"", true, "", GameConst::DEFAULT_PLAYER_NAME_ENG},
        {"", false, "", GameConst::DEFAULT_PLAYER_NAME_JPN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The language has to be set before FinishOptions, which picks the default name by it.
        Global::Instance().SetEnglishFlg(c.eng);
        records.SetPlayerName(c.typed);
        // An empty name stays empty at this point; the default appears only once the options are
        // closed.
        EXPECT_EQ(records.System().mPlayerName, c.kept);
        records.FinishOptions();
        EXPECT_EQ(records.System().mPlayerName, c.closed);
        // Written: a reload finds the name.
        Global::ResetInstance();
        EXPECT_EQ(records.System().mPlayerName, c.closed);
    }
}

TEST_F(Records, TheBoxAndTheRankingListAreReadSafely) {
    const int owned = Global::Instance().GetEquipmentSD(EquipPartId::WEAPON)->GetDataValue(1);
    // Without an owned weapon at place 1, the first case would expect 0 like all the others and
    // prove nothing.
    ASSERT_GT(owned, 0);
    struct Case {
        int part, position, value;
    } cases[] = {
        {EquipPartId::WEAPON, 1, owned}, {EquipPartId::WEAPON, 8, 0}, {EquipPartId::WEAPON, -1, 0},
        {EquipPartId::WEAPON, 500, 0},   {EquipPartId::NUM + 3, 1, 0}, {-2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records.BoxValue(c.part, c.position), c.value) << c.part << " place " << c.position;

    // The kept list ends at its first empty entry.
    RankingCacheSaveData& top = Global::Instance().GetRankingTop10SD();
    // With a maximum of 5, place 3 is a valid one, so the record there is left out because place 2
    // is empty and not because it is out of range.
    top.mMaxRecordNum = 5;
    top.CheckRecordDataArray();
    RankingRecordData r;
    r.mUuid1 = 11;
    top.SetRecordData(0, r);
    r.mUuid1 = 12;
    top.SetRecordData(1, r);
    r.mUuid1 = 14;
    top.SetRecordData(3, r); // after an empty entry: not listed
    const std::vector<RankingRecordData> list = records.RankingList(true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mUuid1, 11);
    EXPECT_EQ(list[1].mUuid1, 12);
    // Only the top 10 records were filled, so the other list has to stay empty.
    EXPECT_TRUE(records.RankingList(false).empty());
}

TEST_F(Records, TheRewardedMaterialsAreHadTwiceAndWritten) {
    MaterialSaveData& held = Global::Instance().GetMaterialSD();
    // The held numbers are starting points, and the call adds the rewarded number once more: stone
    // goes from 10 to 13 and wood from 0 to 1. Adding the doubled result instead would give 16 and
    // 2.
    held.SetHasNum(MaterialId::STONE, 10);
    held.SetHasNum(MaterialId::WOOD, 0);
    auto result = std::make_shared<QuestResultData>();
    result->AddGetMaterial(MaterialId::STONE, 3);
    result->AddGetMaterial(MaterialId::WOOD, 1);
    // The result is shared, so the doubled numbers can be read back through the test's own
    // pointer.
    Global::Instance().GetShareData().mQuestResultData = result;
    // Setting the held numbers wrote no file, so the one found after the call comes from
    // DoubleQuestMaterials.
    EXPECT_FALSE(FileExists("tklark_material.bytes"));
    records.DoubleQuestMaterials();
    EXPECT_TRUE(FileExists("tklark_material.bytes"));
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::STONE), 6);
    EXPECT_EQ(result->GetGetMaterialNum(MaterialId::WOOD), 2);
    // Doubling raises the entries already there; listing a material a second time would make this
    // 4.
    EXPECT_EQ(result->mGetMaterialOrder.size(), 2u);
    EXPECT_EQ(held.GetHasNum(MaterialId::STONE), 13);
    EXPECT_EQ(held.GetHasNum(MaterialId::WOOD), 1);
    // Written at once: a reload has them.
    Global::ResetInstance();
    EXPECT_EQ(records.MaterialNum(MaterialId::STONE), 13);
    EXPECT_EQ(records.MaterialNum(MaterialId::WOOD), 1);
}

TEST_F(Records, TheLanguageSwitchIsKeptForTheNextStart) {
    Global::Instance().SetEnglishFlg(true);
    // The return value is the language after the switch: false when it leaves English, true when
    // it comes back.
    EXPECT_FALSE(records.SwitchLanguage());
    EXPECT_FALSE(records.IsEnglish());
    EXPECT_EQ(records.System().mLanguage, 2);
    // Nothing else saves before this reset, so SwitchLanguage must have written the choice itself.
    Global::ResetInstance();
    EXPECT_FALSE(records.IsEnglish());
    EXPECT_TRUE(records.SwitchLanguage());
    Global::ResetInstance();
    EXPECT_TRUE(records.IsEnglish());
    EXPECT_EQ(records.System().mLanguage, 1);
}

TEST_F(Records, TheBoxesAndTheSetWornAreReadAndTheReservedChangesWrittenTogether) {
    Global& g = Global::Instance();
    EquipmentSaveData* weapons = g.GetEquipmentSD(EquipPartId::WEAPON);
    const int count = records.BoxCount(EquipPartId::WEAPON);
    // Place 1 is worn further down, so the box needs at least two weapons.
    ASSERT_GE(count, 2);
    EXPECT_EQ(count, weapons->CountDataNum());
    EXPECT_EQ(records.BoxCapacity(EquipPartId::WEAPON), weapons->GetMaxDataNum());
    // The two sides of the box's end: the last filled place is count - 1, and place count reads as
    // 0.
    EXPECT_GT(records.BoxValue(EquipPartId::WEAPON, count - 1), 0);
    EXPECT_EQ(records.BoxValue(EquipPartId::WEAPON, count), 0);
    // A part number without a box has nothing in it and no room.
    for (int part : {static_cast<int>(EquipPartId::NUM) + 3, -2}) {
        EXPECT_EQ(records.BoxCount(part), 0) << part;
        EXPECT_EQ(records.BoxCapacity(part), 0) << part;
    }

    // The current set wears the weapon at place 1: its place and its value.
    g.GetPlayerSD().SetEquipSetIndexes(0, EquipPartId::WEAPON, 1);
    // WornIndex follows the current set, so set 0 must be the current one for the next check to
    // see the change made above.
    EXPECT_EQ(records.Player().mEquipSetIndex, 0);
    EXPECT_EQ(records.WornIndex(EquipPartId::WEAPON), 1);
    // The value is found in two steps: the set gives place 1, and the weapon box gives the value
    // kept there.
    EXPECT_EQ(records.ValueOfSet(0, EquipPartId::WEAPON), weapons->GetDataValue(1));

    // Only what is reserved is written, and all of it at once.
    g.GetShareData().SetSaveReserveFlg(SaveFileId::PLAYER, true);
    // This change is there to be left out: the material file must still not exist after SaveAll.
    g.GetMaterialSD().SetHasNum(MaterialId::STONE, 7); // not reserved
    EXPECT_FALSE(FileExists("tklark_player.bytes"));
    records.SaveAll();
    EXPECT_TRUE(FileExists("tklark_player.bytes"));
    EXPECT_FALSE(FileExists("tklark_material.bytes"));
    // Saving also clears the reservation.
    EXPECT_FALSE(g.GetShareData().IsReservedSave(SaveFileId::PLAYER));
    Global::ResetInstance();
    EXPECT_EQ(records.WornIndex(EquipPartId::WEAPON), 1);
}
