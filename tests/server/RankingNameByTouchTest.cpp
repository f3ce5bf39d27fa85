// SPDX-License-Identifier: MIT
// A name typed in the options, punctuation and all, is the name the ranking
// server lists: the player types "Tom's", opens the ranking, and the
// server's list shows it.
#include "ServerProcess.h"

#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct RankingName : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tocklark_ranking_name_" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(RankingName, ANameWithAnApostropheTypedInTheOptionsRanksAsTyped) {
    tktest::ServerProcess server("sqlite:" + (dir / "ranking.db").string());
    ASSERT_GT(server.Port(), 0);
    const fs::path data = dir / "player";
    testutil::GameRun career = testutil::RunGame("--headless --autoplay 15 --seed 1 --data-dir " + data.string());
    ASSERT_EQ(career.status, 0) << career.output;
    std::string erase;
    for (int i = 0; i < 20; ++i) erase += "+1 key backspace\n";
    const fs::path script = dir / "name.txt";
    std::ofstream(script) << "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n"
                             "+20 tap BtnTownPage\n+20 tap BtnOption\n+1 tap InputName\n"
                          << erase
                          << "+2 type Tom's \"a\" <b>;\n+2 key enter\n+30 tap BtnBack\n"
                             "+30 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n";
    const std::string keys = "TOCKLARK_APP_KEY=" + tktest::APP_KEY + " TOCKLARK_CLIENT_KEY=" + tktest::CLIENT_KEY;
    testutil::GameRun run = testutil::RunGame("--headless --lang en --data-dir " + data.string() +
                                                  " --ranking-server http://127.0.0.1:" + std::to_string(server.Port()) +
                                                  " --seed 1 --frames 6000 --input " + script.string(),
                                              (dir / "name.json").string(), keys);
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::Json* ui = run.state.Find("ui");
    const engine::Json* ranking = ui ? ui->Find("ranking") : nullptr;
    ASSERT_NE(ranking, nullptr) << "the ranking popup is not open";
    EXPECT_FALSE(ranking->Find("accessFailed")->AsBool());
    const engine::Json* rows = ranking->Find("rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Size(), 1u);
    EXPECT_EQ(rows->At(0).AsString(), "1. Tom's \"a\" <b>;");
    EXPECT_EQ(run.state.Find("save")->Find("mPlayerName")->AsString(), "Tom's \"a\" <b>;");
}

} // namespace
