// SPDX-License-Identifier: MIT
// The pilot plays a 1-1 quest through the charge ring: it kills monsters,
// and the quest ends and is saved as any quest is. Without it the hero
// stands still and kills nothing.
#include "common/GameRunner.h"
#include "engine/DataFolder.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
struct PilotQuest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tocklark_pilot_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    testutil::GameRun Play(const std::string& name, const std::string& extra) {
        return testutil::RunGame("--headless --data-dir " + (dir / name).string() + " --stage 1:1 --frames 2700 " +
                                     extra,
                                 (dir / (name + ".json")).string());
    }
};

TEST_F(PilotQuest, KillsMonstersInStageOneOne) {
    testutil::GameRun r = Play("bot", "--bot");
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Json* result = r.state.Find("result");
    const engine::Json* save = r.state.Find("save");
    ASSERT_TRUE(result && save) << r.output;
    int64_t kills = result->Find("mTotalKillNum")->AsInt();
    EXPECT_GT(kills, 0);
    // The quest came to its end within the frames and was saved.
    EXPECT_TRUE(r.state.Find("world")->Find("finished")->AsBool());
    EXPECT_EQ(save->Find("mTotalQuestNum")->AsInt(), 1);
    EXPECT_EQ(save->Find("mTotalKillNum")->AsInt(), kills);
    // Kills drop coins, and the pilot goes for them.
    EXPECT_GT(result->Find("mTotalCoinNum")->AsInt(), 0);
}

// The pilot reads the ring's own size and pull direction: a forward pull with
// a small ring plays as well as the default slingshot.
TEST_F(PilotQuest, FollowsTheRingSettingsOfTheSave) {
    const std::string folder = (dir / "forward").string();
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    Global::ResetInstance();
    Global::Instance().GetSystemSD().mPullReverseFlg = true;
    Global::Instance().GetSystemSD().mPullLength = 30;
    ASSERT_TRUE(Global::Instance().SaveSystemSD());
    Global::ResetInstance();
    testutil::GameRun r = Play("forward", "--bot");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.state.Find("result")) << r.output;
    EXPECT_GT(r.state.Find("result")->Find("mTotalKillNum")->AsInt(), 0);
}

TEST_F(PilotQuest, WithoutThePilotNothingIsKilled) {
    testutil::GameRun r = Play("idle", "");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(r.state.Find("result")) << r.output;
    EXPECT_EQ(r.state.Find("result")->Find("mTotalKillNum")->AsInt(), 0);
}
} // namespace
