// SPDX-License-Identifier: MIT
// The options and the collection book by touch, through the game's binary:
// the name typed into its field and both volumes dragged survive a restart;
// an equipment-set extension bought in the book gives a second set to wear.
#include "common/GameRunner.h"
#include "engine/DataFolder.h"
#include "ids/MaterialId.h"
#include "ids/SaveFileId.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct ByTouch : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tocklark_bytouch_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    testutil::GameRun Play(const std::string& args, const std::string& state) {
        return testutil::RunGame("--headless --lang en --data-dir " + (dir / "data").string() + " " + args,
                                 (dir / state).string());
    }
    std::string Script(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    static const engine::Json& Save(const testutil::GameRun& r) { return *r.state.Find("save"); }
};

const char* kSwipeTitle = "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n";

TEST_F(ByTouch, TheNameAndBothVolumesSetInTheOptionsSurviveARestart) {
    // The name field is pressed by its name; the music and effect sliders
    // run from x 70 to 470 at y 580 and 656.
    // A new player's menu has the option button on its first page.
    const std::string input = Script("options.txt", std::string(kSwipeTitle) +
                                                        "+20 tap BtnOption\n"
                                                        "+1 tap InputName\n"
                                                        "+2 key backspace\n+1 key backspace\n+1 key backspace\n"
                                                        "+1 key backspace\n+1 key backspace\n+1 key backspace\n"
                                                        "+2 type Sora の旅\n+2 key enter\n"
                                                        "+5 drag 270 580 120 580 20\n"
                                                        "+30 drag 270 656 430 656 20\n"
                                                        "+30 tap BtnBack\n"
                                                        "+40 quit\n");
    testutil::GameRun first = Play("--frames 3000 --input " + input, "first.json");
    ASSERT_EQ(first.status, 0) << first.output;
    testutil::GameRun again = Play("--frames 5", "again.json");
    ASSERT_EQ(again.status, 0) << again.output;
    const engine::Json& save = Save(again);
    EXPECT_EQ(save.Find("mPlayerName")->AsString(), "Sora の旅");
    const int64_t bgm = save.Find("mBgmVolume")->AsInt();
    const int64_t se = save.Find("mSeVolume")->AsInt();
    EXPECT_LT(bgm, 50);
    EXPECT_GT(se, 50);
    EXPECT_EQ(bgm, Save(first).Find("mBgmVolume")->AsInt());
}

TEST_F(ByTouch, AnEquipSetExtensionBoughtInTheBookGivesASecondSetToWear) {
    // A career first, for a save well into the game.
    // Seeded, so that the career and its coins are the same every run.
    testutil::GameRun career =
        testutil::RunGame("--headless --autoplay 200 --seed 7 --data-dir " + (dir / "data").string(), "");
    ASSERT_EQ(career.status, 0) << career.output;
    // The career spends its coins on gear: the purse is filled through the
    // game's own records.
    engine::DataFolder::SetPath((dir / "data").string());
    Global::ResetInstance();
    Global::Instance().GetMaterialSD().SetHasNum(MaterialId::COIN, 100000);
    Global::Instance().GetShareData().SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    Global::Instance().SaveAllSD();
    Global::ResetInstance();
    const std::string input = Script("buy.txt", std::string(kSwipeTitle) +
                                                    "+1 tap BtnTownPage\n"
                                                    "+20 tap BtnCollection\n"
                                                    "+30 tap Row7\n"      // the extensions
                                                    "+30 tap Row0\n"      // more sets: its board
                                                    "+10 tap BtnAction\n" // buy: asked first
                                                    "+10 tap BtnOk\n"
                                                    "+30 tap BtnBack\n"   // the index
                                                    "+30 tap BtnBack\n"   // closed, saved
                                                    "+30 tap BtnTownPage\n"
                                                    "+20 tap BtnEquip\n"
                                                    "+30 tap Row1\n"      // the new second set
                                                    "+30 tap BtnBack\n"
                                                    "+60 quit\n");
    testutil::GameRun run = Play("--frames 4000 --input " + input, "buy.json");
    ASSERT_EQ(run.status, 0) << run.output;
    testutil::GameRun again = Play("--frames 5", "again.json");
    const engine::Json& save = Save(again);
    EXPECT_EQ(save.Find("mMaxEquipSetNum")->AsInt(), 2);
    EXPECT_EQ(save.Find("mEquipSetIndex")->AsInt(), 1);
    EXPECT_LT(save.Find("coins")->AsInt(), Save(run).Find("coins")->AsInt() + 1);
}
} // namespace
