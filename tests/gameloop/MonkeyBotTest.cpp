// SPDX-License-Identifier: MIT
// The monkey with the pilot: from a new save, the pilot plays the quests
// the monkey starts, so the run gets past the beginner's menu to the town's
// second page, the equipment boards and the ranking popup, and names the
// screens it saw when it ends.
#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

std::set<std::string> Visited(const std::string& output) {
    std::set<std::string> out;
    const std::string head = "monkey: screens visited:";
    size_t at = output.find(head);
    if (at == std::string::npos) return out;
    std::istringstream line(output.substr(at + head.size(), output.find('\n', at) - at - head.size()));
    for (std::string s; line >> s;) out.insert(s);
    return out;
}

TEST(MonkeyBot, FromANewSaveReachesTheTownsSecondPageTheBoardsAndTheRanking) {
    const fs::path dir = fs::temp_directory_path() / ("tocklark_monkey_bot_" + std::to_string(getpid()));
    fs::remove_all(dir);
    testutil::GameRun run = testutil::RunGame("--headless --lang en --monkey 1800 --seed 3 --bot --data-dir " +
                                              (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::set<std::string> seen = Visited(run.output);
    for (const char* screen : {"title", "menu-beginner", "menu-town-page2", "stage-board", "quest", "result", "ranking"})
        EXPECT_TRUE(seen.count(screen)) << screen << " not in:\n" << run.output;
    bool board = false;
    for (const std::string& s : seen) board = board || s.rfind("equipment-board:", 0) == 0;
    EXPECT_TRUE(board) << run.output;
    // The pilot fought: the save counts kills.
    testutil::GameRun after = testutil::RunGame("--headless --frames 1 --data-dir " + (dir / "data").string(),
                                                (dir / "after.json").string());
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_GT(after.state.Find("save")->Find("mTotalKillNum")->AsInt(), 0);
    fs::remove_all(dir);
}

} // namespace
