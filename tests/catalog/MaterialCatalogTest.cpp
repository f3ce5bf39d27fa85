// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "equipment/ExtensionParamMaster.h"
#include "equipment/MaterialParamMaster.h"

namespace {

// Checks the material and extension catalogs: stored numbers and the fields read from them, row
// order, pictures, fallback rows and extension prices. A material packs identifier, picture and
// ratio in three digits each behind a leading 1, so IRON's 1026024050 is identifier 26, picture
// 24, ratio 50. The tests look rows up through the masters and share no state of their own.
TEST(MaterialCatalogTest, TellingRowsAsStored) {
    const std::pair<MaterialId::ID, int> rows[] = {
        {MaterialId::ZERO, 1000000000},  {MaterialId::LIFEGEM, 1001061000}, {MaterialId::G_COIN, 1002001000},
        {MaterialId::COIN, 1003001000},  {MaterialId::STONE, 1004002010},   {MaterialId::WOOD, 1023021012},
        {MaterialId::IRON, 1026024050},  {MaterialId::RUBY, 1033031500},
    };
    for (const auto& [id, stored] : rows) {
        const MaterialParamData& m = MaterialParamMaster::GetParam(id);
        EXPECT_EQ(m.mIdPicRatio, stored) << id;
        EXPECT_EQ(m.GetMaterialId(), id);
    }
    const MaterialParamData& iron = MaterialParamMaster::GetParam(MaterialId::IRON);
    EXPECT_EQ(iron.GetPicNo(), 24);
    EXPECT_EQ(iron.GetRatio(), 50);
    EXPECT_EQ(iron.GetName(true), "Iron");
    EXPECT_EQ(iron.GetName(false), "鉄");
}

TEST(MaterialCatalogTest, EveryMaterialOnceInCatalogOrderWithItsOwnPicture) {
    const auto& map = MaterialParamMaster::GetParamMap();
    ASSERT_EQ(map.Count(), 96);
    EXPECT_EQ(map.At(4).first, MaterialId::STONE);
    EXPECT_EQ(map.At(5).first, MaterialId::VINYL);
    EXPECT_EQ(map.At(95).first, MaterialId::TALISMAN);
    std::map<int, int> pictures;
    for (const auto& entry : map) {
        EXPECT_EQ(entry.second.GetMaterialId(), entry.first);
        // Counts the materials per picture; operator[] starts a new picture at 0. The 96 materials
        // thus come to 95 pictures.
        ++pictures[entry.second.GetPicNo()];
    }
    // The two coins share their picture; every other material has its own.
    for (const auto& [pic, count] : pictures) EXPECT_EQ(count, pic == 1 ? 2 : 1) << "picture " << pic;
    // 96 is one past the last identifier. Too high and negative both give the ZERO row.
    EXPECT_EQ(MaterialParamMaster::GetParam(96).GetMaterialId(), MaterialId::ZERO);
    EXPECT_EQ(MaterialParamMaster::GetParam(-3).GetMaterialId(), MaterialId::ZERO);
}

TEST(ExtensionCatalogTest, PricesLevelsAndTotal) {
    const ExtensionParamData& sets = ExtensionParamMaster::GetParam(ExtensionId::EQUIPSETEXTEND);
    // The expected prices rise evenly with the level: sets cost 200 at level 2 plus 500 a level,
    // so level 9 is 200 + 7 * 500 = 3700. The box rises by 100 a level and the upgrade by 50.
    EXPECT_EQ(sets.CalcExtendPrice(2), 200);
    EXPECT_EQ(sets.CalcExtendPrice(3), 700);
    EXPECT_EQ(sets.CalcExtendPrice(9), 3700);
    const ExtensionParamData& box = ExtensionParamMaster::GetParam(ExtensionId::EQUIPBOXEXTEND);
    EXPECT_EQ(box.CalcExtendPrice(10), 100);
    EXPECT_EQ(box.CalcExtendPrice(99), 9000);
    const ExtensionParamData& upgrade = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND);
    EXPECT_EQ(upgrade.CalcExtendPrice(10), 50);
    EXPECT_EQ(upgrade.CalcExtendPrice(20), 550);
    EXPECT_EQ(upgrade.mMaxLevel, 20);
    EXPECT_EQ(ExtensionParamMaster::CalcTotalLevel(), 128);
    EXPECT_EQ(ExtensionParamMaster::GetHiddenExtensionNum(), 1);
    EXPECT_EQ(ExtensionParamMaster::GetParam(7).mExtensionId, ExtensionId::ZERO);
}

}  // namespace
