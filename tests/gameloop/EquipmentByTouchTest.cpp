// SPDX-License-Identifier: MIT
// Equipment by touch, through the game's binary: from a save with coins and
// materials the player goes to the shop, creates a wood sword, equips it,
// levels it up, evolves it into a bat and sells the old weapon; the next
// start finds all of it in the saved files.
#include "common/GameRunner.h"

#include "engine/DataFolder.h"
#include "ids/EquipPartId.h"
#include "ids/MaterialId.h"
#include "ids/SaveFileId.h"
#include "ids/WeaponId.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct EquipByTouch : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tocklark_equip_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // The save written by the game's own records: coins, the wood that the
        // sword and the bat are made of and the vinyl the bat needs.
        engine::DataFolder::SetPath((dir / "data").string());
        Global::ResetInstance();
        Global& g = Global::Instance();
        MaterialSaveData& m = g.GetMaterialSD();
        m.SetHasNum(MaterialId::COIN, 5000);
        m.SetHasNum(MaterialId::WOOD, 20);
        m.SetHasNum(MaterialId::VINYL, 5);
        ShareData& sd = g.GetShareData();
        for (SaveFileId::ID f : {SaveFileId::PLAYER, SaveFileId::MATERIAL, SaveFileId::EQUIPMENT}) sd.SetSaveReserveFlg(f, true);
        for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) sd.SetEquipmentEditFlg(part, true);
        g.SaveAllSD();
        // Stage 2 cleared: past the beginner's menu, the shop is open.
        g.GetStarSD().UpdateStarNum(1, 1, 1);
        g.GetStarSD().UpdateStarSum(1);
        g.SaveStarSD();
        Global::ResetInstance();
    }
    void TearDown() override { fs::remove_all(dir); }
    testutil::GameRun Play(const std::string& args, const std::string& state) {
        return testutil::RunGame("--headless --lang en --data-dir " + (dir / "data").string() + " " + args,
                                 (dir / state).string());
    }
    static const engine::Json* Weapons(const engine::Json& state) {
        const engine::Json* save = state.Find("save");
        const engine::Json* eq = save ? save->Find("equipment") : nullptr;
        return eq ? eq->Find(std::to_string(EquipPartId::WEAPON)) : nullptr;
    }
    static int64_t WornWeapon(const engine::Json& state) {
        const engine::Json* save = state.Find("save");
        const engine::Json* worn = save ? save->Find("wornSet") : nullptr;
        const engine::Json* w = worn ? worn->Find(std::to_string(EquipPartId::WEAPON)) : nullptr;
        return w ? w->AsInt() : -1;
    }
};

TEST_F(EquipByTouch, CreateEquipLevelUpEvolveAndSellAreAllSaved) {
    const fs::path input = dir / "equip.txt";
    std::ofstream(input) << "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n" // the title away
                            "+1 tap BtnShop\n"
                            "+30 tap Row0\n"            // weapons: the creation list from the shop
                            "+30 tap \"Wood sword\"\n"  // its board opens below it
                            "+10 tap BtnCreateProcess\n"
                            "+30 tap BtnClose\n"        // the new piece shown; back in the shop
                            "+30 back\n"                // the shop closes
                            "+30 tap BtnEquip\n"        // the set list
                            "+30 tap BtnWeapon\n"       // the weapon list: create, hand, arrow, sword
                            "+30 tap Row3\n"
                            "+10 tap BtnEquip\n"        // worn; back to the set list
                            "+30 tap BtnWeapon\n"
                            "+30 tap Row3\n"
                            "+10 tap BtnUpgrade\n"      // the upgrade list, its level-up row open
                            "+30 tap BtnUpgradeProcess\n"
                            "+30 tap \"Bat Lv2\"\n"
                            "+10 tap BtnUpgradeProcess\n"
                            "+30 tap BtnClose\n"        // the bat shown
                            "+30 back\n"                // to the weapon list
                            "+30 tap Row2\n"            // the arrow
                            "+10 tap BtnSell\n"
                            "+10 tap BtnOk\n"
                            "+30 back\n"                // to the set list
                            "+30 back\n"                // closed
                            "+40 quit\n";
    testutil::GameRun r = Play("--frames 6000 --input " + input.string(), "state.json");
    ASSERT_EQ(r.status, 0) << r.output;

    // The next start reads the files alone.
    testutil::GameRun again = Play("--frames 2", "again.json");
    ASSERT_EQ(again.status, 0) << again.output;
    for (const testutil::GameRun* run : {&r, &again}) {
        const engine::Json* weapons = Weapons(run->state);
        ASSERT_NE(weapons, nullptr) << run->output;
        // The hand, then the bat where the sold arrow's successor moved down.
        ASSERT_EQ(weapons->Size(), 2u) << run->output;
        EXPECT_EQ(weapons->At(0).Find("id")->AsInt(), WeaponId::HAND);
        EXPECT_EQ(weapons->At(1).Find("id")->AsInt(), WeaponId::BAT);
        EXPECT_EQ(weapons->At(1).Find("level")->AsInt(), 2);
        EXPECT_EQ(WornWeapon(run->state), 1);
    }
    // Paid: the sword, its level, the bat at level 2; the arrow's price came back.
    const int64_t coins = again.state.Find("save")->Find("coins")->AsInt();
    EXPECT_LT(coins, 5000);
    EXPECT_GT(coins, 0);
    for (const char* f : {"tklark3_eq.bytes", "tklark_material.bytes", "tklark_player.bytes"})
        EXPECT_TRUE(fs::exists(dir / "data" / f)) << f;
}
} // namespace
