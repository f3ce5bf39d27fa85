// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "equipment/CatalogCheckUtil.h"
#include "equipment/WeaponParamMaster.h"

namespace {

TEST(CatalogInvariantTest, TheCatalogsHoldTogether) {
    const CatalogCheckUtil::Result result = CatalogCheckUtil::CheckInvariants(false);
    for (const std::string& failure : result.mFailures) ADD_FAILURE() << failure;
    EXPECT_TRUE(result.IsOk());
}

TEST(CatalogInvariantTest, MaterialsAreYieldedWhereTheStagesSayTheyAre) {
    const auto first = CatalogCheckUtil::CalcMaterialFirstRank();
    auto rankOf = [&](MaterialId::ID id) {
        const auto it = first.find(id);
        return it == first.end() ? 0 : it->second;
    };
    EXPECT_EQ(rankOf(MaterialId::STONE), 1);       // slimes in 1-1, and its reward
    EXPECT_EQ(rankOf(MaterialId::IRON), 1);        // mission rewards of rank 1
    EXPECT_EQ(rankOf(MaterialId::RING), 1);        // bosses drop rings
    EXPECT_EQ(rankOf(MaterialId::GLASS), 2);       // cold eyes and copters
    EXPECT_EQ(rankOf(MaterialId::RUBY), 3);        // only as a reward in rank 3
    EXPECT_EQ(rankOf(MaterialId::STARDUST), 0);    // nothing yields it
    EXPECT_EQ(rankOf(MaterialId::COIN), 0);        // coins are not materials
    EXPECT_EQ(rankOf(MaterialId::LIFEGEM), 0);
}

TEST(CatalogInvariantTest, CraftableRankFollowsRecipesAndSources) {
    const auto first = CatalogCheckUtil::CalcMaterialFirstRank();
    auto weapon = [](int fromPrice, int ids, int nums) {
        return EquipmentParamData(EquipPartId::WEAPON, 1060060060, "t", "t", 1000050100, 1000000000, fromPrice, ids,
                                  nums);
    };
    // Recipe of rank-1 materials only.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1000000050, 1023004000, 1001001000), first), 1);
    // A glass slot makes it a rank-2 piece, a ruby a rank-3 one.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1000000050, 1023024000, 1001001000), first), 2);
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1000000050, 1033024000, 1001001000), first), 3);
    // Stardust is yielded nowhere: never craftable.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1000000050, 1015000000, 1001000000), first), 0);
    // A source that needs glass (the fire rod) lifts a rank-1 recipe to rank 2.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1081000050, 1023000000, 1001000000), first), 2);
    // A source without a row cannot be upgraded from.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(weapon(1011000050, 1023000000, 1001000000), first), 0);
    // An empty slot with an amount is ignored, as the bat's third slot is.
    EXPECT_EQ(CatalogCheckUtil::CalcCraftableRank(WeaponParamMaster::GetParam(WeaponId::BAT), first), 1);
}

TEST(CatalogInvariantTest, ReportCoversEveryRankAndThePictureTableEveryRow) {
    const CatalogCheckUtil::Result result = CatalogCheckUtil::CheckInvariants(true);
    int ranks = 0;
    for (const std::string& line : result.mLines) {
        if (line.rfind("== Rank ", 0) == 0) ++ranks;
    }
    EXPECT_EQ(ranks, 4);
    // Header lines plus 68 + 55 + 55 + 54 + 42 + 30 equipment rows and 96 materials.
    EXPECT_EQ(CatalogCheckUtil::CreatePictureTable().size(), 2u + 304u + 96u);
}

}  // namespace
