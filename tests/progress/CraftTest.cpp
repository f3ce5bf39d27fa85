// SPDX-License-Identifier: MIT
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

namespace {
// The pointers lead into the one Global instance, so a test sees at once what the craft rules
// change there. They are taken only after the base SetUp has run.
struct Craft : savetest::SaveFolderTest {
    Global* g = nullptr;
    MaterialSaveData* m = nullptr;
    EquipmentSaveData* weapons = nullptr;
    void SetUp() override {
        SaveFolderTest::SetUp();
        g = &Global::Instance();
        m = &g->GetMaterialSD();
        weapons = g->GetEquipmentSD(EquipPartId::WEAPON);
    }
    // Sets the number held and does not add to it: Give(COIN, 199) followed by Give(COIN, 200)
    // leaves 200.
    void Give(int id, int n) { m->SetHasNum(id, n); }
};
using Result = EquipmentCraftUtil;
} // namespace

// The recipe is 50 coins and one wood. Exactly that much is given, so both counts must end at 0.
TEST_F(Craft, CreatingPaysExactlyTheRecipeAndRollsAnOption) {
    Give(MaterialId::COIN, 50);
    Give(MaterialId::WOOD, 1);
    int position = -1;
    // The third argument says whether the new piece is put on at once. Here it is false and the
    // set stays at position 1; the full box test passes true and the set moves to the new piece.
    ASSERT_EQ(EquipmentCraftUtil::CreateEquipment(EquipPartId::WEAPON, WeaponId::WOODSWORD, false, &position), Result::DONE);
    // Positions count from 0, and 0 and 1 are already taken in a new game.
    EXPECT_EQ(position, 2);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 0);
    EXPECT_EQ(m->GetHasNum(MaterialId::WOOD), 0);
    int value = weapons->GetDataValue(2);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(value), WeaponId::WOODSWORD);
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(value), 1);
    // The option is rolled, so only its range can be checked. Dividing by ten drops the last
    // digit, as 235 gives 23, and the rest must lie from 1 to 25.
    int opt = EquipmentSaveData::DataValue2Opt(value);
    EXPECT_GE(opt / 10, 1);
    EXPECT_LE(opt / 10, 25);
    // Written at once; the set still wears position 1.
    EXPECT_TRUE(FileExists("tklark3_eq.bytes"));
    EXPECT_TRUE(FileExists("tklark_material.bytes"));
    // Creation writes the files itself, so no reserved save may be left waiting.
    EXPECT_FALSE(g->GetShareData().IsReservedSave(SaveFileId::MATERIAL));
    EXPECT_EQ(g->GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::WEAPON), 1);
    // Now lacking: nothing changes.
    EXPECT_EQ(EquipmentCraftUtil::CreateEquipment(EquipPartId::WEAPON, WeaponId::WOODSWORD, false), Result::LACKING);
    EXPECT_EQ(weapons->CountDataNum(), 3);
}

TEST_F(Craft, AnEmptyRecipeSlotIsNeitherNeededNorPaid) {
    const WeaponParamData& bat = WeaponParamMaster::GetParam(WeaponId::BAT);
    // These two checks secure the case under test: the third slot names no material and still has
    // an amount above 0. A rule that looked at the amount alone would ask for it.
    ASSERT_EQ(bat.GetNeedMaterialId(2), MaterialId::ZERO);
    ASSERT_GT(bat.GetNeedMaterialNum(2), 0);
    Give(MaterialId::COIN, bat.GetPrice());
    Give(bat.GetNeedMaterialId(0), bat.GetNeedMaterialNum(0));
    // Coins and the first material are there and the second is not, so one missing slot is enough
    // to fail.
    EXPECT_FALSE(EquipmentCraftUtil::CheckRecipe(bat, bat.GetPrice()));
    Give(bat.GetNeedMaterialId(1), bat.GetNeedMaterialNum(1));
    EXPECT_TRUE(EquipmentCraftUtil::CheckRecipe(bat, bat.GetPrice()));
    // The price comes from the caller and not from the row, which lets an evolution charge a
    // multiple of it. One coin above what is held must fail.
    EXPECT_FALSE(EquipmentCraftUtil::CheckRecipe(bat, bat.GetPrice() + 1));
    EquipmentCraftUtil::PayRecipe(bat, bat.GetPrice());
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 0);
    EXPECT_EQ(m->GetHasNum(bat.GetNeedMaterialId(0)), 0);
    EXPECT_EQ(m->GetHasNum(bat.GetNeedMaterialId(1)), 0);
}

TEST_F(Craft, AFullBoxRefusesAndPaysNothing) {
    // Positions 0 and 1 are taken from the start, so filling 2 to 8 reaches the limit of nine
    // pieces.
    for (int i = 2; i < 9; ++i) ASSERT_EQ(weapons->AddDataValue(EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0)), i);
    Give(MaterialId::COIN, 500);
    Give(MaterialId::WOOD, 5);
    // Coins and wood would be enough for the sword, so only the full box can be the reason.
    // Nothing may be paid before that check.
    EXPECT_EQ(EquipmentCraftUtil::CreateEquipment(EquipPartId::WEAPON, WeaponId::WOODSWORD, true), Result::BOX_FULL);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 500);
    EXPECT_EQ(m->GetHasNum(MaterialId::WOOD), 5);
    // A bigger box (100 coins for the 10th position) takes it.
    EXPECT_EQ(EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPBOXEXTEND), Result::DONE);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 400);
    EXPECT_EQ(weapons->GetMaxDataNum(), 10);
    // One purchase widens the box of the other equipment parts as well; the ring stands for them
    // here.
    EXPECT_EQ(g->GetEquipmentSD(EquipPartId::RING)->GetMaxDataNum(), 10);
    int position = -1;
    EXPECT_EQ(EquipmentCraftUtil::CreateEquipment(EquipPartId::WEAPON, WeaponId::WOODSWORD, true, &position), Result::DONE);
    // The tenth place, counted from 0.
    EXPECT_EQ(position, 9);
    EXPECT_EQ(g->GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::WEAPON), 9);
}

TEST_F(Craft, LevelUpStopsAtTheUpgradeExtensionUntilItIsBought) {
    // Level 9 is as far as a new game lets a piece rise. The option 235 is there to show that a
    // level up leaves it alone.
    weapons->SetDataValue(1, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 9, 235));
    Give(MaterialId::COIN, 1000);
    Give(MaterialId::WOOD, 10);
    auto list = EquipmentCraftUtil::CreateUpgradeList(EquipPartId::WEAPON, 1, true);
    ASSERT_FALSE(list.empty());
    // The label says the level is at its end, yet the entry still carries the level 10 value as
    // its target. The screen can therefore offer it, and UpgradeEquipment must do the refusing.
    EXPECT_EQ(list[0].mLabel, "Wood sword Lv Max");
    const int target = list[0].mDataValue;
    EXPECT_EQ(target, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 10, 235));
    EXPECT_EQ(EquipmentCraftUtil::UpgradeEquipment(EquipPartId::WEAPON, 1, target, false), Result::BEYOND_LEVEL);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 1000);
    EXPECT_EQ(EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPUPGRADEEXTEND), Result::DONE);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 950); // 50 for level 10
    EXPECT_EQ(EquipmentCraftUtil::CreateUpgradeList(EquipPartId::WEAPON, 1, true)[0].mLabel, "Wood sword Lv9 → Lv10");
    EXPECT_EQ(EquipmentCraftUtil::UpgradeEquipment(EquipPartId::WEAPON, 1, target, false), Result::DONE);
    EXPECT_EQ(weapons->GetDataValue(1), target); // level up keeps the option
    // A level up costs the plain price once, whatever the level, unlike an evolution.
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 950 - WeaponParamMaster::GetParam(WeaponId::WOODSWORD).GetPrice());
    // The set wears position 1, so the shared status follows.
    EXPECT_EQ(g->GetShareData().mHeroStatusData->GetEquipmentStatus(EquipPartId::WEAPON).GetLevel(), 10);
    EXPECT_TRUE(g->GetShareData().IsReservedSave(SaveFileId::EQUIPMENT)); // written when the list closes
}

TEST_F(Craft, EvolutionKeepsTheLevelAndCostsPriceTimesLevel) {
    weapons->SetDataValue(1, EquipmentSaveData::CreateWeaponDataValue(WeaponId::BRONZESWORD, 5, 0));
    PlayerSaveData& p = g->GetPlayerSD();
    // A second set is opened and also wears position 1, so the end of the test can check that both
    // sets follow the change. The limit is raised before the array is brought in line and the
    // index written.
    p.mMaxEquipSetNum = 2;
    p.CheckEquipSetArray();
    p.SetEquipSetIndexes(1, EquipPartId::WEAPON, 1);
    const WeaponParamData& longSword = WeaponParamMaster::GetParam(WeaponId::LONGSWORD);
    ASSERT_EQ(longSword.GetPrice(), 155);
    auto list = EquipmentCraftUtil::CreateUpgradeList(EquipPartId::WEAPON, 1, true);
    // Stays 0 if the long sword is not offered, and the check after the loop then fails.
    int target = 0;
    for (const auto& o : list)
        if (EquipmentSaveData::DataValue2WeaponId(o.mDataValue) == WeaponId::LONGSWORD) target = o.mDataValue;
    // The target carries the level over and has 1 as its option. That 1 only marks the entry: the
    // upgrade puts another option in its place, which is checked below.
    ASSERT_EQ(target, EquipmentSaveData::CreateWeaponDataValue(WeaponId::LONGSWORD, 5, 1));
    // The price of the long sword times the level of the piece: 155 * 5 = 775.
    EXPECT_EQ(EquipmentCraftUtil::CalcUpgradePrice(weapons->GetDataValue(1), EquipPartId::WEAPON, target), 775);
    Give(MaterialId::COIN, 775);
    // Each material is given once in the amount of the recipe, so the level multiplies the coins
    // and not the materials. Empty slots are passed over.
    for (int s = 0; s < 3; ++s)
        if (longSword.GetNeedMaterialId(s) != MaterialId::ZERO) Give(longSword.GetNeedMaterialId(s), longSword.GetNeedMaterialNum(s));
    ASSERT_EQ(EquipmentCraftUtil::UpgradeEquipment(EquipPartId::WEAPON, 1, target, false), Result::DONE);
    int now = weapons->GetDataValue(1);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(now), WeaponId::LONGSWORD);
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(now), 5);
    EXPECT_NE(EquipmentSaveData::DataValue2Opt(now), 1);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 0);
    EXPECT_EQ(g->GetEquipmentStatusBySet(0, EquipPartId::WEAPON).GetEquipmentId(), WeaponId::LONGSWORD);
    EXPECT_EQ(g->GetEquipmentStatusBySet(1, EquipPartId::WEAPON).GetEquipmentId(), WeaponId::LONGSWORD);
    EXPECT_TRUE(g->GetRecordSD().IsCreated(WeaponId::LONGSWORD));
}

TEST_F(Craft, ExtensionPricesAndCaps) {
    // The level is the one being bought. Sets cost 200 for level 2 and 500 more for each further
    // level: level 9 is 200 + 7 * 500 = 3700. The box costs 100 for each level above 9, so level
    // 99 is 9000, and the upgrade 50 for each, so level 20 is 550.
    struct Case {
        ExtensionId::ID id;
        int level, price;
    } cases[] = {
        {ExtensionId::EQUIPSETEXTEND, 2, 200},   {ExtensionId::EQUIPSETEXTEND, 3, 700},
        {ExtensionId::EQUIPSETEXTEND, 9, 3700},  {ExtensionId::EQUIPBOXEXTEND, 10, 100},
        {ExtensionId::EQUIPBOXEXTEND, 11, 200},  {ExtensionId::EQUIPBOXEXTEND, 99, 9000},
        {ExtensionId::EQUIPUPGRADEEXTEND, 10, 50}, {ExtensionId::EQUIPUPGRADEEXTEND, 20, 550},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtensionParamMaster::GetParam(c.id).CalcExtendPrice(c.level), c.price) << c.level;
    // One coin short of the 200 for level 2.
    Give(MaterialId::COIN, 199);
    EXPECT_EQ(EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPSETEXTEND), Result::LACKING);
    Give(MaterialId::COIN, 200);
    EXPECT_EQ(EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPSETEXTEND), Result::DONE);
    // The bought level must also reach the player data, which holds the number of sets in use.
    EXPECT_EQ(g->GetPlayerSD().mMaxEquipSetNum, 2);
    EXPECT_EQ(g->GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND), 2);
    EXPECT_TRUE(g->GetShareData().IsReservedSave(SaveFileId::EXTENSION));
    // Level 9 is the top for sets. The coins are plentiful, so the refusal can only come from the
    // cap.
    g->GetExtensionSD().SetLevel(ExtensionId::EQUIPSETEXTEND, 9);
    Give(MaterialId::COIN, 100000);
    EXPECT_EQ(EquipmentCraftUtil::BuyExtension(ExtensionId::EQUIPSETEXTEND), Result::NOT_POSSIBLE);
    EXPECT_EQ(m->GetHasNum(MaterialId::COIN), 100000);
    // At the top upgrade level a top-level piece has no level-up target.
    g->GetExtensionSD().SetLevel(ExtensionId::EQUIPUPGRADEEXTEND, 20);
    int top = EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 20, 0);
    // Getting the same value back means that there is nothing higher. Passing it on as the target
    // is then refused as not possible.
    EXPECT_EQ(EquipmentCraftUtil::CalcLevelUpTarget(top), top);
    weapons->SetDataValue(1, top);
    EXPECT_EQ(EquipmentCraftUtil::UpgradeEquipment(EquipPartId::WEAPON, 1, top, false), Result::NOT_POSSIBLE);
}

TEST_F(Craft, TheCreateListShowsOnlyRowsWhoseMaterialsWereSeen) {
    auto before = EquipmentCraftUtil::CreateCreateList(EquipPartId::WEAPON, true);
    for (const auto& o : before) {
        const auto& row = WeaponParamMaster::GetParam(EquipmentSaveData::DataValue2WeaponId(o.mDataValue));
        // Pieces that evolve from another one are not offered for creation; they are reached
        // through the upgrade list.
        EXPECT_EQ(row.GetFromEquipmentId(), 0);
        EXPECT_TRUE(EquipmentCraftUtil::IsReferenceableEquipment(row));
    }
    // Holding a single wood is enough for it to count as seen, even though the coins for the sword
    // are missing.
    Give(MaterialId::WOOD, 1);
    auto after = EquipmentCraftUtil::CreateCreateList(EquipPartId::WEAPON, true);
    EXPECT_GT(after.size(), before.size());
    // A longer list alone would not show which row was added, so the wood sword is looked for by
    // its id.
    bool wood = false;
    for (const auto& o : after) wood |= EquipmentSaveData::DataValue2WeaponId(o.mDataValue) == WeaponId::WOODSWORD;
    EXPECT_TRUE(wood);
}

// The rules play nothing; the screens play the sound each result calls for.
// An extension at its top level is refused aloud; a piece with nothing to do is silent.
TEST(CraftSound, EachResultNamesTheSoundItsScreenPlays) {
    struct Case {
        EquipmentCraftUtil::Result result;
        SoundId::ID craft;
        SoundId::ID extension;
    };
    // The element type must be spelled out, since a loop over a bare braced list cannot deduce it.
    // SE_ZERO stands for silence.
    for (const Case& c : {Case{Result::DONE, SoundId::SE_CREATE, SoundId::SE_STAR},
                          Case{Result::LACKING, SoundId::SE_NG, SoundId::SE_NG},
                          Case{Result::BOX_FULL, SoundId::SE_NG, SoundId::SE_NG},
                          Case{Result::BEYOND_LEVEL, SoundId::SE_NG, SoundId::SE_NG},
                          Case{Result::NOT_POSSIBLE, SoundId::SE_ZERO, SoundId::SE_NG}}) {
        EXPECT_EQ(EquipmentCraftUtil::GetCraftSe(c.result), c.craft) << c.result;
        EXPECT_EQ(EquipmentCraftUtil::GetExtensionSe(c.result), c.extension) << c.result;
    }
}

// The guard of an extension purchase answers as the purchase would, and
// asking it changes nothing.
TEST_F(Craft, TheExtensionGuardAnswersAsThePurchaseWould) {
    // The rows run in order on the same save, so each one sets its own coins, and its level where
    // that matters.
    struct Case {
        const char* what;
        ExtensionId::ID id;
        int level; // set before asking (0: as a new game has it)
        int coins;
        EquipmentCraftUtil::Result result;
    } cases[] = {
        {"enough coins", ExtensionId::EQUIPSETEXTEND, 0, 200, Result::DONE},
        {"one coin short", ExtensionId::EQUIPSETEXTEND, 0, 199, Result::LACKING},
        {"at the top level", ExtensionId::EQUIPSETEXTEND, 9, 100000, Result::NOT_POSSIBLE},
        {"the box, enough coins", ExtensionId::EQUIPBOXEXTEND, 0, 100000, Result::DONE},
        {"no such extension", ExtensionId::ZERO, 0, 100000, Result::NOT_POSSIBLE},
        {"past the last extension", ExtensionId::NUM, 0, 100000, Result::NOT_POSSIBLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.level) g->GetExtensionSD().SetLevel(c.id, c.level);
        Give(MaterialId::COIN, c.coins);
        // ZERO and NUM lie outside the real extensions, so no level is read for them. The level is
        // taken after the optional SetLevel above and is therefore the one the purchase starts
        // from.
        const int level = c.id > ExtensionId::ZERO && c.id < ExtensionId::NUM ? g->GetExtensionSD().GetLevel(c.id) : 0;
        // The guard is asked first and the coins are compared before buying; otherwise a payment
        // made by the guard would pass for one made by the purchase.
        EXPECT_EQ(EquipmentCraftUtil::CheckExtension(c.id), c.result);
        EXPECT_EQ(m->GetHasNum(MaterialId::COIN), c.coins);
        EXPECT_EQ(EquipmentCraftUtil::BuyExtension(c.id), c.result);
        if (c.result == Result::DONE) EXPECT_EQ(g->GetExtensionSD().GetLevel(c.id), level + 1);
        else EXPECT_EQ(m->GetHasNum(MaterialId::COIN), c.coins);
        // Undoes the purchase for the next row: without this the second row would start at set
        // level 2, where the price is 700 and 199 coins are far more than one short. A row that
        // sets a level leaves it in place, so it belongs after the other rows of its extension.
        if (c.id > ExtensionId::ZERO && c.id < ExtensionId::NUM) g->GetExtensionSD().SetLevel(c.id, level);
    }
}
