// SPDX-License-Identifier: MIT
// The town shopping of the career: it buys what raises the worn set most,
// through the menus' own rules, wears it and sells what it replaced.
#include "bots/AutoOutfitter.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "ids/HelmetId.h"
#include "ids/RingId.h"
#include "ids/WeaponId.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"
#include "save/MaterialSaveData.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

namespace {
struct Outfitter : savetest::SaveFolderTest {
    Global* g = nullptr;
    void SetUp() override {
        SaveFolderTest::SetUp();
        g = &Global::Instance();
    }
    int Worn(EquipPartId::ID part) {
        return g->GetEquipmentSD(part)->GetDataValue(g->GetPlayerSD().GetIndexAtCurrentEquipSet(part));
    }
    // Every material of the recipes, obtained and held in plenty.
    void GiveEverything(int coins) {
        for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) g->GetMaterialSD().SetHasNum(id, 500);
        g->GetMaterialSD().SetHasNum(MaterialId::COIN, coins);
    }
};

TEST_F(Outfitter, ShootingWeaponsScoreByTheirPowerLikeTheOthers) {
    EXPECT_TRUE(AutoOutfitter::IsFlingWeapon(WeaponId::WOODSWORD));
    EXPECT_TRUE(AutoOutfitter::IsFlingWeapon(WeaponId::WOODHAMMER));
    EXPECT_FALSE(AutoOutfitter::IsFlingWeapon(WeaponId::WOODBOW));
    // The pilot aims a bow's shots, so a bow is weighed as any weapon is.
    EXPECT_EQ(AutoOutfitter::CalcPieceScore(EquipPartId::WEAPON,
                                            EquipmentSaveData::CreateDataValue(WeaponId::WOODBOW, 1, 0)),
              2 * WeaponParamMaster::GetParam(WeaponId::WOODBOW).GetAttackPower());
    // A level adds a fifth of the catalog value; attack counts double.
    int lv1 = AutoOutfitter::CalcPieceScore(EquipPartId::WEAPON,
                                            EquipmentSaveData::CreateDataValue(WeaponId::WOODSWORD, 1, 0));
    int lv6 = AutoOutfitter::CalcPieceScore(EquipPartId::WEAPON,
                                            EquipmentSaveData::CreateDataValue(WeaponId::WOODSWORD, 6, 0));
    EXPECT_EQ(lv1, 2 * WeaponParamMaster::GetParam(WeaponId::WOODSWORD).GetAttackPower());
    EXPECT_EQ(lv6, 2 * lv1);
}

TEST_F(Outfitter, WithoutCoinsNothingHappens) {
    g->GetMaterialSD().SetHasNum(MaterialId::COIN, 0);
    int weapon = Worn(EquipPartId::WEAPON);
    EXPECT_TRUE(AutoOutfitter::Outfit().empty());
    EXPECT_EQ(Worn(EquipPartId::WEAPON), weapon);
}

// A card's shot leaves the hero where it stands; a staff's and a bow's
// push it back, a sword flings it.
TEST_F(Outfitter, ToldApartAreWeaponsWhoseShotLeavesTheHeroStanding) {
    EXPECT_TRUE(AutoOutfitter::IsStandingShooter(WeaponId::CARD));
    for (int w : {WeaponId::STAFF, WeaponId::WOODBOW, WeaponId::WOODSWORD, WeaponId::WOODHAMMER})
        EXPECT_FALSE(AutoOutfitter::IsStandingShooter(w)) << w;
}

// A ring has no attack or HP of its own: what it is worth is what it does
// to the hero (its skills), as the status board shows when it is tried on.
TEST_F(Outfitter, MakesAndWearsARingThatStrengthensTheHero) {
    ASSERT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::RING)) <= 1, true) << "a new game wears no ring";
    const HeroStatusData bare = [] {
        HeroStatusData h;
        h.InitHeroStatusData(Global::Instance().GetPlayerSD().mEquipSetIndex, Global::Instance());
        return h;
    }();
    GiveEverything(200000);
    AutoOutfitter::Outfit(200);
    const int ring = Worn(EquipPartId::RING);
    EXPECT_GT(EquipmentSaveData::DataValue2Id(ring), 1) << "a ring is made and worn";
    EXPECT_EQ(AutoOutfitter::CalcPieceScore(EquipPartId::RING, ring), 0) << "its own numbers say nothing";
    // Without the ring the hero is weaker than with it.
    HeroStatusData with, without;
    with.InitHeroStatusData(g->GetPlayerSD().mEquipSetIndex, *g);
    without.InitHeroStatusData(g->GetPlayerSD().mEquipSetIndex, *g);
    without.ChangeEquipment(EquipPartId::RING, EquipmentSaveData::CreateDataValue(1, 1, 0));
    without.RefreshHeroStatusData();
    EXPECT_GT(with.mAttackPower * 2 + with.mMaxHp, without.mAttackPower * 2 + without.mMaxHp);
    EXPECT_GT(with.mAttackPower * 2 + with.mMaxHp, bare.mAttackPower * 2 + bare.mMaxHp);
}

// Deep into a career the HP dwarfs the attack. A cheap base weapon whose
// skill points, added to the ring's, pass an HP step then scores higher, by
// attack counted double plus HP, than a far stronger weapon; yet a hero that
// wears it kills nothing, wins nothing and earns nothing to buy its way out.
TEST_F(Outfitter, NeverTradesMostOfTheAttackForHp) {
    PlayerSaveData& player = g->GetPlayerSD();
    auto wear = [&](EquipPartId::ID part, int id, int level, int option) {
        const int pos = g->GetEquipmentSD(part)->AddDataValue(EquipmentSaveData::CreateDataValue(id, level, option));
        ASSERT_GE(pos, 1);
        player.SetEquipSetIndexes(player.mEquipSetIndex, part, pos);
    };
    // The worn set of a career that lost its hammer this way (options
    // included, for their skills).
    wear(EquipPartId::WEAPON, WeaponId::CACTUSHAMMER, 1, 176);
    wear(EquipPartId::HELMET, 45, 20, 51);
    wear(EquipPartId::ARMOR, 39, 18, 199);
    wear(EquipPartId::SHIELD, 44, 20, 100);
    wear(EquipPartId::BOOTS, 30, 20, 251);
    wear(EquipPartId::RING, RingId::LIFERING, 1, 46);
    auto hero = [&](int weapon) {
        HeroStatusData h;
        h.InitHeroStatusData(player.mEquipSetIndex, *g);
        if (weapon > 0) {
            h.ChangeEquipment(EquipPartId::WEAPON, weapon);
            h.RefreshHeroStatusData();
        }
        return h;
    };
    const HeroStatusData before = hero(0);
    const HeroStatusData wood = hero(EquipmentSaveData::CreateDataValue(WeaponId::WOODSWORD, 1, 0));
    // The trap is there.
    ASSERT_GT(wood.mAttackPower * 2 + wood.mMaxHp, before.mAttackPower * 2 + before.mMaxHp);
    ASSERT_LT(wood.mAttackPower * 100, before.mAttackPower * AutoOutfitter::MIN_KEPT_ATTACK_PERCENT);

    GiveEverything(100); // enough for a base weapon, not for a level of the hammer
    AutoOutfitter::Outfit();
    EXPECT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::WEAPON)), WeaponId::CACTUSHAMMER);
    EXPECT_GE(hero(0).mAttackPower * 100, before.mAttackPower * AutoOutfitter::MIN_KEPT_ATTACK_PERCENT);
}

TEST_F(Outfitter, SpendsOnBetterGearForEveryPartAndWearsIt) {
    GiveEverything(200000);
    int before[7] = {};
    for (int p = EquipPartId::HELMET; p <= EquipPartId::BOOTS; ++p)
        before[p] = AutoOutfitter::CalcPieceScore(static_cast<EquipPartId::ID>(p), Worn(static_cast<EquipPartId::ID>(p)));
    std::vector<AutoOutfitter::Step> steps = AutoOutfitter::Outfit(200);
    ASSERT_FALSE(steps.empty());
    bool created = false, upgraded = false;
    for (const auto& s : steps) {
        created = created || s.mKind == AutoOutfitter::CREATE;
        upgraded = upgraded || s.mKind == AutoOutfitter::UPGRADE;
        EXPECT_GT(s.mPrice, 0);
    }
    EXPECT_TRUE(created);
    EXPECT_TRUE(upgraded);
    for (int p = EquipPartId::HELMET; p <= EquipPartId::BOOTS; ++p) {
        auto part = static_cast<EquipPartId::ID>(p);
        EXPECT_GT(AutoOutfitter::CalcPieceScore(part, Worn(part)), before[p]) << "part " << p;
        // The worn piece is the last worn step's piece of that part.
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (it->mPart == part && it->mWorn) {
                EXPECT_EQ(Worn(part), it->mDataValue) << "part " << p;
                break;
            }
    }
    // Levels past 9 needed the upgrade-level extension, bought on the way.
    bool past9 = false;
    for (int p = EquipPartId::HELMET; p <= EquipPartId::BOOTS; ++p)
        past9 = past9 || EquipmentSaveData::DataValue2Level(Worn(static_cast<EquipPartId::ID>(p))) > 9;
    if (past9) {
        EXPECT_GT(g->GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND), 9);
    }
    // Replaced pieces went back for coins: the boxes hold little more than
    // the worn piece (and one on its way to a better piece).
    for (int p = EquipPartId::HELMET; p <= EquipPartId::BOOTS; ++p) {
        EXPECT_LE(g->GetEquipmentSD(p)->CountDataNum(), 3) << "part " << p;
    }
    // Everything it changed is on disk.
    EXPECT_FALSE(g->GetShareData().IsReservedSave(SaveFileId::MATERIAL));
    EXPECT_FALSE(g->GetShareData().IsReservedSave(SaveFileId::EQUIPMENT));
}

TEST_F(Outfitter, WantsTheMaterialsThatBlockAnAffordableStep) {
    g->GetMaterialSD().SetHasNum(MaterialId::COIN, 100000);
    // The wood sword worn by a new game levels up with its own recipe; hold
    // every material once (so that all recipes show) but none of them now.
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        g->GetMaterialSD().SetHasNum(id, 1);
        g->GetMaterialSD().SetHasNum(id, 0);
    }
    std::map<MaterialId::ID, int> wanted = AutoOutfitter::CollectWantedMaterials();
    const WeaponParamData& sword = WeaponParamMaster::GetParam(WeaponId::WOODSWORD);
    ASSERT_NE(sword.GetNeedMaterialId(0), MaterialId::ZERO);
    EXPECT_GE(wanted[sword.GetNeedMaterialId(0)], sword.GetNeedMaterialNum(0));
    for (const auto& [id, n] : wanted) EXPECT_GT(n, 0) << id;
}
// A worn axe whose level-up waits for iron: the wood its recipe also takes
// is kept for it, not spent on another part's piece; once the iron is
// there the axe levels up with both.
TEST_F(Outfitter, KeepsOffWhatTheWeaponIsWaitingFor) {
    MaterialSaveData& m = g->GetMaterialSD();
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        m.SetHasNum(id, 1);
        m.SetHasNum(id, 0);
    }
    m.SetHasNum(MaterialId::COIN, 100000);
    const WeaponParamData& axe = WeaponParamMaster::GetParam(WeaponId::AXE);
    int ironNeeded = 0, woodNeeded = 0;
    for (int slot = 0; slot < 3; ++slot) {
        if (axe.GetNeedMaterialId(slot) == MaterialId::IRON) ironNeeded = axe.GetNeedMaterialNum(slot);
        if (axe.GetNeedMaterialId(slot) == MaterialId::WOOD) woodNeeded = axe.GetNeedMaterialNum(slot);
        m.SetHasNum(axe.GetNeedMaterialId(slot), axe.GetNeedMaterialNum(slot));
    }
    ASSERT_GT(ironNeeded, 0) << "the fixture's axe is made with iron";
    ASSERT_GT(woodNeeded, 0) << "the fixture's axe is made with wood";
    ASSERT_EQ(EquipmentCraftUtil::CreateEquipment(EquipPartId::WEAPON, WeaponId::AXE, true), EquipmentCraftUtil::DONE);
    ASSERT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::WEAPON)), WeaponId::AXE);
    // Wood and stone in plenty (a wood shield's level-up, among others,
    // would take them), no iron.
    m.SetHasNum(MaterialId::WOOD, 20);
    m.SetHasNum(MaterialId::STONE, 20);
    m.SetHasNum(MaterialId::IRON, 0);
    AutoOutfitter::Outfit();
    EXPECT_EQ(m.GetHasNum(MaterialId::WOOD), 20) << "the axe's wood went to another piece";
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(Worn(EquipPartId::WEAPON)), 1);
    m.SetHasNum(MaterialId::IRON, ironNeeded);
    AutoOutfitter::Outfit();
    EXPECT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::WEAPON)), WeaponId::AXE);
    EXPECT_GE(EquipmentSaveData::DataValue2Level(Worn(EquipPartId::WEAPON)), 2);
}

TEST_F(Outfitter, WorksTowardsPiecesThatOnlyEvolveFromOthers) {
    // With every material and coins to spare, the strongest pieces are
    // evolutions of pieces the hero does not wear: made, evolved along their
    // chain and levelled up until they beat the worn piece, then worn.
    GiveEverything(2000000);
    std::vector<AutoOutfitter::Step> steps = AutoOutfitter::Outfit(400);
    bool madeOnTheSide = false;
    for (const auto& s : steps) madeOnTheSide = madeOnTheSide || !s.mWorn;
    EXPECT_TRUE(madeOnTheSide);
    int evolvedWorn = 0;
    for (int p = EquipPartId::HELMET; p <= EquipPartId::BOOTS; ++p) {
        auto part = static_cast<EquipPartId::ID>(p);
        if (EquipmentSaveData::DataValue2Param(part, Worn(part)).GetFromEquipmentId() != 0) ++evolvedWorn;
    }
    EXPECT_GT(evolvedWorn, 0);
}
// A piece keeps its level when it evolves and every level-up pays the whole
// recipe again: the project levels its cheap first piece up to the worn
// weapon's level with common materials, then pays the rare ones of the last
// row once. Evolving at level 1 first would spend the only blade and dragon
// scale on a level-1 buster sword that cannot level up and never beats the
// worn bat.
TEST_F(Outfitter, LevelsTheCheapPieceOfAProjectBeforeItEvolves) {
    MaterialSaveData& m = g->GetMaterialSD();
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        m.SetHasNum(id, 1);
        m.SetHasNum(id, 0);
    }
    const int level = g->GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
    ASSERT_GE(level, 5);
    PlayerSaveData& player = g->GetPlayerSD();
    const int pos = g->GetEquipmentSD(EquipPartId::WEAPON)->AddDataValue(EquipmentSaveData::CreateDataValue(WeaponId::BAT, level, 0));
    ASSERT_GE(pos, 1);
    player.SetEquipSetIndexes(player.mEquipSetIndex, EquipPartId::WEAPON, pos);
    // The bat cannot level up (no wood); the sword chain's common
    // materials in plenty, one of each rare one.
    const WeaponParamData& buster = WeaponParamMaster::GetParam(WeaponId::BUSTERSWORD);
    ASSERT_EQ(buster.GetFromEquipmentId(), WeaponId::IRONSWORD);
    ASSERT_EQ(WeaponParamMaster::GetParam(WeaponId::IRONSWORD).GetFromEquipmentId(), WeaponId::BRONZESWORD);
    for (int id : {MaterialId::COPPER, MaterialId::STONE, MaterialId::IRON}) m.SetHasNum(id, 200);
    for (int slot = 0; slot < 3; ++slot)
        if (buster.GetNeedMaterialId(slot) != MaterialId::IRON && buster.GetNeedMaterialId(slot) != MaterialId::ZERO)
            m.SetHasNum(buster.GetNeedMaterialId(slot), buster.GetNeedMaterialNum(slot));
    m.SetHasNum(MaterialId::COIN, 1000000);
    AutoOutfitter::Outfit(400);
    EXPECT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::WEAPON)), WeaponId::BUSTERSWORD);
    EXPECT_GE(EquipmentSaveData::DataValue2Level(Worn(EquipPartId::WEAPON)), level);
}
// The same for the worn piece itself: a stone helm levels up with its stone
// and string while it can, and evolves into the dragon helm only then, so
// that the one dragon scale buys a dragon helm of that level, not one stuck
// at level 3.
TEST_F(Outfitter, AWornPieceLevelsUpWhileItCanBeforeItEvolves) {
    MaterialSaveData& m = g->GetMaterialSD();
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        m.SetHasNum(id, 1);
        m.SetHasNum(id, 0);
    }
    PlayerSaveData& player = g->GetPlayerSD();
    const int pos =
        g->GetEquipmentSD(EquipPartId::HELMET)->AddDataValue(EquipmentSaveData::CreateDataValue(HelmetId::STONEHELM, 3, 0));
    ASSERT_GE(pos, 1);
    player.SetEquipSetIndexes(player.mEquipSetIndex, EquipPartId::HELMET, pos);
    const EquipmentParamData& dragon = HelmetParamMaster::GetParam(HelmetId::DRAGONHELM);
    ASSERT_EQ(dragon.GetFromEquipmentId(), HelmetId::STONEHELM);
    const EquipmentParamData& stone = HelmetParamMaster::GetParam(HelmetId::STONEHELM);
    for (int slot = 0; slot < 3; ++slot) {
        if (stone.GetNeedMaterialId(slot) != MaterialId::ZERO) m.SetHasNum(stone.GetNeedMaterialId(slot), 500);
        if (dragon.GetNeedMaterialId(slot) != MaterialId::ZERO)
            m.SetHasNum(dragon.GetNeedMaterialId(slot), dragon.GetNeedMaterialNum(slot));
    }
    m.SetHasNum(MaterialId::COIN, 1000000);
    AutoOutfitter::Outfit(400);
    EXPECT_EQ(EquipmentSaveData::DataValue2Id(Worn(EquipPartId::HELMET)), HelmetId::DRAGONHELM);
    EXPECT_GE(EquipmentSaveData::DataValue2Level(Worn(EquipPartId::HELMET)), 9);
}
} // namespace
