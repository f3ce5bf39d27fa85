// SPDX-License-Identifier: MIT
#include "equipment/ArmorParamMaster.h"
#include "equipment/EquipmentSetUtil.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/HeroStatusData.h"
#include "ids/ArmorId.h"
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Checks that owned pieces, equip sets and the shared hero status stay in step when a piece is
// sold or equipped or another set is chosen. The fixture gives a new game: the armor box holds the
// pieces, the player data holds each set's index into that box, and ShareData holds the hero
// status and the save flags. Changes go through EquipmentSetUtil, and the tests then read those
// places back. The save flags are cleared before the action under test, so a flag found set
// afterwards comes from that action.
struct Sets : savetest::SaveFolderTest {
    Global* g = nullptr;
    EquipmentSaveData* armor = nullptr;
    void SetUp() override {
        SaveFolderTest::SetUp();
        g = &Global::Instance();
        // Belongs to the current Global instance, so g and armor must both be fetched again after
        // ResetInstance.
        armor = g->GetEquipmentSD(EquipPartId::ARMOR);
    }
    HeroStatusData& Shared() {
        // A reference to the pointer itself: a status made here is stored in ShareData, where the
        // changes made by EquipmentSetUtil can be read back.
        auto& p = g->GetShareData().mHeroStatusData;
        if (!p) p = std::make_shared<HeroStatusData>();
        return *p;
    }
};
} // namespace

TEST_F(Sets, ANewGameWearsTheStartingPieces) {
    // A piece is packed as a 1 followed by three digits each for id, level and option. 1001001000
    // is id 1 at level 1 with option 0, the bare entry, and 1002001000 is the clothes.
    EXPECT_EQ(armor->GetDataValue(0), 1001001000);
    EXPECT_EQ(armor->GetDataValue(1), 1002001000);
    EXPECT_EQ(armor->CountDataNum(), 2);
    EXPECT_EQ(armor->GetMaxDataNum(), 9);
    EquipmentStatusData worn = g->GetEquipmentStatusBySet(0, EquipPartId::ARMOR);
    EXPECT_EQ(worn.GetEquipmentId(), ArmorId::CLOTHES);
    EXPECT_EQ(worn.GetLevel(), 1);
    EXPECT_EQ(g->GetEquipmentStatusBySet(0, EquipPartId::SHIELD).GetEquipmentId(), 1);
    HeroStatusData& st = Shared();
    st.InitHeroStatusData(0, *g);
    EXPECT_EQ(st.GetWeaponId(), WeaponId::WOODSWORD);
    EXPECT_EQ(st.GetEquipmentId(EquipPartId::ARMOR), ArmorId::CLOTHES);
}

TEST_F(Sets, SellingMovesLaterPiecesDownAndCorrectsEverySet) {
    // Packs to 1003004239: id 3, level 4, option 239. Two starting pieces are owned, so it lands
    // in place 2.
    const int third = EquipmentSaveData::CreateArmorDataValue(ArmorId::CLOTHES + 1, 4, 239);
    ASSERT_EQ(armor->AddDataValue(third), 2);
    PlayerSaveData& p = g->GetPlayerSD();
    // The set count is raised before CheckEquipSetArray, so that sets 1 and 2 are there to be
    // indexed below.
    p.mMaxEquipSetNum = 3;
    p.CheckEquipSetArray();
    // The sets wear the piece after the sold one, the sold piece itself and the bare piece before
    // it, so each way an index can stand to a sale is covered.
    p.SetEquipSetIndexes(0, EquipPartId::ARMOR, 2);
    p.SetEquipSetIndexes(1, EquipPartId::ARMOR, 1);
    p.SetEquipSetIndexes(2, EquipPartId::ARMOR, 0);
    Shared().InitHeroStatusData(0, *g);
    g->GetShareData().ResetSaveReserveFlgs();
    const int coins = g->GetMaterialSD().GetHasNum(MaterialId::COIN);
    // Half the catalog price times the level, in whole numbers and multiplied first, so an odd
    // product loses its half coin.
    const int price = ArmorParamMaster::GetParam(ArmorId::CLOTHES).GetPrice() * 1 / 2;

    EXPECT_EQ(EquipmentSetUtil::SellEquipment(EquipPartId::ARMOR, 1), price);
    EXPECT_EQ(armor->GetDataValue(1), third);
    EXPECT_EQ(armor->GetDataValue(2), 0);
    // Set 0 follows its piece from place 2 to place 1, set 1 loses its piece and falls back to the
    // bare entry, and set 2 is not moved.
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::ARMOR), 1);
    EXPECT_EQ(p.GetIndexAtEquipSet(1, EquipPartId::ARMOR), 0);
    EXPECT_EQ(p.GetIndexAtEquipSet(2, EquipPartId::ARMOR), 0);
    // Set 0 is the one worn, so the status must go on showing the same piece although its index
    // has changed.
    EXPECT_EQ(Shared().GetEquipmentStatus(EquipPartId::ARMOR).GetDataValue(), third);
    EXPECT_EQ(g->GetMaterialSD().GetHasNum(MaterialId::COIN), coins + price);
    ShareData& s = g->GetShareData();
    EXPECT_TRUE(s.IsReservedSave(SaveFileId::PLAYER));
    EXPECT_TRUE(s.IsReservedSave(SaveFileId::EQUIPMENT));
    EXPECT_TRUE(s.IsReservedSave(SaveFileId::MATERIAL));
    EXPECT_TRUE(s.IsEditedEquipment(EquipPartId::ARMOR));
    EXPECT_FALSE(s.IsEditedEquipment(EquipPartId::WEAPON));

    // The level-4 piece pays price x 4 / 2; the bare entry and empty positions are never sold.
    const int price4 = ArmorParamMaster::GetParam(ArmorId::CLOTHES + 1).GetPrice() * 4 / 2;
    // The level 4 piece now lies in place 1, so the same position sells a different piece. Set 0
    // wore it and drops to place 0.
    EXPECT_EQ(EquipmentSetUtil::SellEquipment(EquipPartId::ARMOR, 1), price4);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::ARMOR), 0);
    EXPECT_EQ(EquipmentSetUtil::SellEquipment(EquipPartId::ARMOR, 0), -1);
    EXPECT_EQ(EquipmentSetUtil::SellEquipment(EquipPartId::ARMOR, 1), -1);
    EXPECT_EQ(armor->GetDataValue(0), EquipmentSaveData::BARE_DATA_VALUE);
    EXPECT_EQ(Shared().GetEquipmentId(EquipPartId::ARMOR), 1);
}

TEST_F(Sets, ChoosingAndEquippingReserveThePlayerFile) {
    PlayerSaveData& p = g->GetPlayerSD();
    p.mMaxEquipSetNum = 2;
    p.CheckEquipSetArray();
    ShareData& s = g->GetShareData();
    s.ResetSaveReserveFlgs();
    EquipmentSetUtil::ChooseEquipSet(0);
    EXPECT_FALSE(s.IsReservedSave(SaveFileId::PLAYER)); // no change
    EquipmentSetUtil::ChooseEquipSet(1);
    EXPECT_TRUE(s.IsReservedSave(SaveFileId::PLAYER));
    EXPECT_EQ(p.mEquipSetIndex, 1);
    EXPECT_EQ(Shared().mEquipSetIndex, 1);
    EXPECT_EQ(Shared().GetEquipmentId(EquipPartId::ARMOR), 1); // set 1 starts bare
    // Writes the chosen set, which is now 1. Set 0 also reads 1 below, but because a new game
    // already wears place 1.
    EquipmentSetUtil::EquipPiece(EquipPartId::ARMOR, 1);
    EXPECT_EQ(p.GetIndexAtEquipSet(1, EquipPartId::ARMOR), 1);
    EXPECT_EQ(p.GetIndexAtEquipSet(0, EquipPartId::ARMOR), 1);
    EXPECT_EQ(Shared().GetEquipmentId(EquipPartId::ARMOR), ArmorId::CLOTHES);
    // Place 5 lies within the nine places of the box but holds nothing, so the set keeps its
    // index.
    EquipmentSetUtil::EquipPiece(EquipPartId::ARMOR, 5); // empty position
    EXPECT_EQ(p.GetIndexAtEquipSet(1, EquipPartId::ARMOR), 1);
    EquipmentSetUtil::ChooseEquipSet(7); // no such set
    EXPECT_EQ(p.mEquipSetIndex, 1);
    // The sum quoted in the question is that of a level 1 sale: price x 1 / 2.
    EXPECT_EQ(EquipmentSetUtil::CreateSellConfirmStr(EquipPartId::ARMOR, 1, true),
              "Sell 'ClothesLv1' for " + std::to_string(ArmorParamMaster::GetParam(ArmorId::CLOTHES).GetPrice() / 2) + "G?");
}

TEST(PieceStatus, LevelsNamesAndDamagedValues) {
    EquipmentStatusData s;
    EXPECT_EQ(s.GetPartId(), EquipPartId::ARMOR);
    // An untouched status has id, level and option all 0, which is not the same as the bare entry
    // 1001001000.
    EXPECT_EQ(s.GetDataValue(), 1000000000);
    s.InitEquipmentStatusData(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 12, 0));
    EXPECT_EQ(s.CreateNameLevelStr(true), "Wood sword Lv12");
    ASSERT_NE(s.GetWeaponParam(), nullptr);
    // The level has only three digits in the packed value, so 1200 is capped at 999 and cannot
    // spill into the id.
    s.SetLevel(1200);
    EXPECT_EQ(s.GetLevel(), 999);
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(s.GetDataValue()), 999);
    // The option keeps its last three digits, 1239 to 239, where a cap like the level's would give
    // 999. In 239, the 23 names the skill and the 9 decides the points.
    s.SetOpt(1239);
    EXPECT_EQ(s.GetOpt(), 239);
    EXPECT_EQ(s.GetOptSkillId(), SkillId::BLOWUP);
    EXPECT_EQ(s.GetOptSkillPoint(), 3);
    // Setting the level and option must leave the id digits as they were.
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(s.GetDataValue()), WeaponId::WOODSWORD);
    // Level scaling: (0.8 + 0.2 x level) x value, rounded.
    struct Case {
        // 33 at level 2 gives 1.2 x 33 = 39.6, so 40, and 7 at level 3 gives 9.8, so 10. Cutting
        // off the fraction would give 39 and 9.
        int value, level, scaled;
    } cases[] = {{20, 1, 20}, {20, 6, 40}, {33, 2, 40}, {7, 3, 10}, {0, 50, 0}};
    for (const Case& c : cases) EXPECT_EQ(EquipmentStatusData::ScaleByLevel(c.value, c.level), c.scaled) << c.value;
    // An identifier without a row reads as the part's nameless, powerless row.
    s.InitEquipmentStatusData(EquipPartId::ARMOR, EquipmentSaveData::CreateArmorDataValue(200, 5, 0));
    EXPECT_EQ(s.GetEquipmentId(), 0);
    EXPECT_EQ(s.GetParam().GetName(true), "-");
    EXPECT_EQ(s.CalcHpPower(), 0);
    EXPECT_EQ(s.CreateNameLevelStr(true), "-");
    s.InitEquipmentStatusData(EquipPartId::ARMOR, EquipmentSaveData::BARE_DATA_VALUE);
    // A bare piece shows its name alone, even though its packed level is 1.
    EXPECT_EQ(s.CreateNameLevelStr(false), "パンツ");
}

// The sale's guard, place by place: what the rule answers, and that a refused
// sale changes nothing (the box, the sets, the coins, the reserved files).
TEST_F(Sets, TheSaleGuardRefusesWhatMustNotBeSoldAndChangesNothing) {
    using Outcome = EquipmentSetUtil::SaleOutcome;
    const int clothes = armor->GetDataValue(1);
    const int bareAgain = EquipmentSaveData::BARE_DATA_VALUE;
    const int other = EquipmentSaveData::CreateArmorDataValue(ArmorId::CLOTHES + 1, 2, 0);
    struct Case {
        const char* what;
        int first;     // the value put in place 0 (0: as a new game has it)
        int second;    // the value put in place 2 (0: left empty)
        int position;  // the place sold
        // A piece given here is compared with the place before emptiness is judged: the empty
        // place 2 answers Changed when a piece was shown, but NoSuchPiece with 0.
        int shown;     // the piece the player chose (0: whatever the place holds)
        Outcome outcome;
    } cases[] = {
        {"an owned piece", 0, 0, 1, 0, Outcome::Sold},
        {"the piece that was shown", 0, 0, 1, clothes, Outcome::Sold},
        {"the bare piece in place 0", 0, 0, 0, 0, Outcome::BarePiece},
        {"a bare piece in a later place", 0, bareAgain, 2, 0, Outcome::BarePiece},
        {"an empty place", 0, 0, 2, 0, Outcome::NoSuchPiece},
        {"a place past the box", 0, 0, 40, 0, Outcome::NoSuchPiece},
        {"a place before the box", 0, 0, -1, 0, Outcome::NoSuchPiece},
        {"without the bare piece to fall back to", clothes, 0, 1, 0, Outcome::NoBareFallback},
        {"a place that now holds another piece", 0, 0, 1, other, Outcome::Changed},
        {"a place emptied under the question", 0, 0, 2, other, Outcome::Changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new game; otherwise a sale that went through would leave place
        // 1 empty for the next case.
        Global::ResetInstance();
        g = &Global::Instance();
        armor = g->GetEquipmentSD(EquipPartId::ARMOR);
        // Putting clothes over place 0 takes away the piece that sets fall back to, so even the
        // ordinary clothes in place 1 must be refused.
        if (c.first) armor->SetDataValue(0, c.first);
        if (c.second) ASSERT_EQ(armor->AddDataValue(c.second), 2);
        g->GetShareData().ResetSaveReserveFlgs();
        const std::vector<int> before = {armor->GetDataValue(0), armor->GetDataValue(1), armor->GetDataValue(2)};
        const int coins = g->GetMaterialSD().GetHasNum(MaterialId::COIN);
        const int worn = g->GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::ARMOR);

        // The rule is asked first and the sale tried on the same state, so the two must agree and
        // asking must not change the box.
        EXPECT_EQ(EquipmentSetUtil::CheckSale(EquipPartId::ARMOR, c.position, c.shown), c.outcome);
        const EquipmentSetUtil::Sale sale = EquipmentSetUtil::SellPiece(EquipPartId::ARMOR, c.position, c.shown);
        EXPECT_EQ(sale.outcome, c.outcome);
        if (c.outcome == Outcome::Sold) {
            EXPECT_EQ(sale.coins, ArmorParamMaster::GetParam(ArmorId::CLOTHES).GetPrice() / 2);
            EXPECT_EQ(g->GetMaterialSD().GetHasNum(MaterialId::COIN), coins + sale.coins);
            // Nothing lies behind place 1 in the Sold cases, so the place ends up empty and no
            // later piece moves into it.
            EXPECT_EQ(armor->GetDataValue(1), 0);
            EXPECT_TRUE(g->GetShareData().IsReservedSave(SaveFileId::EQUIPMENT));
            continue;
        }
        EXPECT_EQ(sale.coins, 0);
        EXPECT_EQ(std::vector<int>({armor->GetDataValue(0), armor->GetDataValue(1), armor->GetDataValue(2)}), before);
        EXPECT_EQ(g->GetMaterialSD().GetHasNum(MaterialId::COIN), coins);
        EXPECT_EQ(g->GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::ARMOR), worn);
        EXPECT_FALSE(g->GetShareData().IsReservedSave(SaveFileId::EQUIPMENT));
        EXPECT_FALSE(g->GetShareData().IsReservedSave(SaveFileId::MATERIAL));
        // The plain sale (whatever the place holds) is held by the same guard.
        if (!c.shown) EXPECT_EQ(EquipmentSetUtil::SellEquipment(EquipPartId::ARMOR, c.position), -1);
    }
}
