// SPDX-License-Identifier: MIT
// A player on a flaky connection: the ranking server is down when the
// ranking button is first pressed and up before the second press. The first
// press ends with the popup saying the ranking could not be reached; the
// second uploads and shows the server's lists.
#include "ServerProcess.h"

#include "common/FaultyServer.h"
#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Plays a headless career into a data directory, then runs the game again on that directory
// against a port where connections are refused. A background thread polls the game's debug log and
// starts the ranking server on that port once the first failure is logged, while scripted input
// presses the ranking button, waits and presses it again. The thread and the game meet only
// through the log file and the port number. The state dumped at the end then shows whether the
// popup holds the server's list.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Null when the state has no ui or the ui has no ranking entry, so the caller must check before
// reading fields.
const engine::Json* Ranking(const testutil::GameRun& r) {
    const engine::Json* ui = r.state.Find("ui");
    return ui ? ui->Find("ranking") : nullptr;
}

struct RankingRetry : ::testing::Test {
    // The process id keeps parallel runs out of each other's directory. SetUp still clears it,
    // because an id can come round again after a run that never reached TearDown.
    fs::path dir = fs::temp_directory_path() / ("tocklark_ranking_retry_" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(RankingRetry, TheServerDownAtTheFirstPressAndUpBeforeTheSecondShowsTheListsAtTheSecond) {
    const fs::path data = dir / "player";
    testutil::GameRun career = testutil::RunGame("--headless --autoplay 15 --seed 1 --data-dir " + data.string());
    ASSERT_EQ(career.status, 0) << career.output;
    // The starter thread searches this same path for the failure line, so it must see only what
    // the second run writes.
    fs::remove(data / "debug.log");

    const int port = testutil::FaultyServer::RefusedPort();
    ASSERT_GT(port, 0);
    // The server comes up once the game has found it down.
    std::unique_ptr<tktest::ServerProcess> server;
    // Written by the starter thread and read only after the join, so a plain bool is enough.
    bool failureSeen = false;
    std::thread starter([&] {
        // At most 3000 rounds of 20 ms. ReadFile gives an empty string while the log does not
        // exist, so early rounds simply find nothing.
        for (int waited = 0; waited < 60000; waited += 20) {
            if (ReadFile(data / "debug.log").find("ranking: checking a new identity failed") != std::string::npos) {
                failureSeen = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Reached after a timeout too; failureSeen is then still false and the test fails on it
        // after the join.
        server = std::make_unique<tktest::ServerProcess>("sqlite:" + (dir / "ranking.db").string(),
                                                         "127.0.0.1:" + std::to_string(port));
    });
    const fs::path script = dir / "retry.txt";
    std::ofstream(script) << "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n"
                             "+1 tap BtnTownPage\n+10 tap BtnRanking\n+1 wait net\n+30 wait net\n"
                             "+1 tap BtnBack\n"
                             // Real time for the server to start listening.
                             "+1 wait 5000ms\n"
                             "+30 tap BtnRanking\n+1 wait net\n+30 wait net\n+10 quit\n";
    const std::string keys = "TOCKLARK_APP_KEY=" + tktest::APP_KEY + " TOCKLARK_CLIENT_KEY=" + tktest::CLIENT_KEY;
    testutil::GameRun run = testutil::RunGame("--headless --lang en --data-dir " + data.string() +
                                                  " --ranking-server http://127.0.0.1:" + std::to_string(port) +
                                                  " --seed 1 --frames 6000 --input " + script.string(),
                                              (dir / "retry.json").string(), keys);
    // The join comes before the first ASSERT that follows, since a failed ASSERT returns from the
    // test and destroying a joinable thread ends the process.
    starter.join();
    ASSERT_TRUE(failureSeen) << ReadFile(data / "debug.log");
    // A server that printed no listening line leaves Port() at 0, which cannot equal the port
    // checked above.
    ASSERT_TRUE(server && server->Port() == port);
    ASSERT_EQ(run.status, 0) << run.output;
    const engine::Json* ranking = Ranking(run);
    ASSERT_NE(ranking, nullptr) << "the ranking popup is not open";
    EXPECT_FALSE(ranking->Find("uploading")->AsBool());
    EXPECT_FALSE(ranking->Find("downloading")->AsBool());
    EXPECT_FALSE(ranking->Find("accessFailed")->AsBool());
    EXPECT_FALSE(ranking->Find("unreachableNote")->AsBool());
    const engine::Json* rows = ranking->Find("rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Size(), 1u) << "the server's list is not shown";
    EXPECT_EQ(rows->At(0).AsString().rfind("1. ", 0), 0u) << rows->At(0).AsString();
    EXPECT_EQ(ranking->Find("myRank")->AsString(), "1");
}

} // namespace
