// SPDX-License-Identifier: MIT
// Two players, two data folders, one ranking server on loopback: each opens
// the ranking by touch and the second sees both records with their ranks.
#include "ServerProcess.h"

#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct TwoPlayers : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tocklark_two_players_" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A player with a few quests behind them opens the ranking from the town
    // menu's second page and waits for the server's answers.
    // Each player's own seed: the random source, which draws a new identity,
    // would else start alike for two games started within one second.
    testutil::GameRun OpenRanking(const std::string& player, int port, int seed) {
        fs::path data = dir / player;
        // Past stage 1-2 (seeded, so always), so the town menu has its ranking button.
        testutil::GameRun career =
            testutil::RunGame("--headless --autoplay 15 --seed " + std::to_string(seed) + " --data-dir " + data.string());
        EXPECT_EQ(career.status, 0) << career.output;
        EXPECT_EQ(career.output.find("highest 1-1 "), std::string::npos) << "the career stayed on 1-1:\n" << career.output;
        fs::path script = dir / "ranking.txt";
        std::ofstream(script) << "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n"
                                 "+1 tap BtnTownPage\n+10 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n";
        const std::string keys = "TOCKLARK_APP_KEY=" + tktest::APP_KEY + " TOCKLARK_CLIENT_KEY=" + tktest::CLIENT_KEY;
        // The keys reach the game through its environment, as they do in play.
        return testutil::RunGame("--headless --lang en --data-dir " + data.string() +
                                     " --ranking-server http://127.0.0.1:" + std::to_string(port) +
                                     " --seed " + std::to_string(seed) + " --frames 4000 --input " + script.string(),
                                 (dir / (player + ".json")).string(), keys);
    }
    static std::vector<std::string> Rows(const testutil::GameRun& r) {
        std::vector<std::string> rows;
        const engine::Json* ui = r.state.Find("ui");
        const engine::Json* ranking = ui ? ui->Find("ranking") : nullptr;
        const engine::Json* list = ranking ? ranking->Find("rows") : nullptr;
        for (size_t i = 0; list && i < list->Size(); ++i) rows.push_back(list->At(i).AsString());
        return rows;
    }
};
} // namespace

TEST_F(TwoPlayers, SeeEachOthersRecordsThroughOneServer) {
    tktest::ServerProcess server("sqlite:" + (dir / "ranking.db").string());
    ASSERT_GT(server.Port(), 0);
    testutil::GameRun first = OpenRanking("first", server.Port(), 1);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Rows(first).size(), 1u); // alone on the server
    testutil::GameRun second = OpenRanking("second", server.Port(), 2);
    ASSERT_EQ(second.status, 0) << second.output;
    const std::vector<std::string> rows = Rows(second);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rfind("1. ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("2. ", 0), 0u) << rows[1];
    const engine::Json* myRank = second.state.Find("ui")->Find("ranking")->Find("myRank");
    ASSERT_NE(myRank, nullptr);
    EXPECT_TRUE(myRank->AsString() == "1" || myRank->AsString() == "2") << myRank->AsString();
}
