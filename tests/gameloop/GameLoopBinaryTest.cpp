// SPDX-License-Identifier: MIT
// The whole loop by touch, through the game's binary: the title is swiped
// away, a quest is chosen in the lists and started on the stage board, the
// pilot plays it, the result's buttons retry and go back to the town; a
// quest is retired from the pause menu; closing the window saves.
#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct Loop : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tocklark_loop_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Script(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    testutil::GameRun Play(const std::string& args, const std::string& state = "state.json") {
        return testutil::RunGame("--headless --lang en --data-dir " + (dir / "data").string() + " " + args,
                                 state.empty() ? std::string() : (dir / state).string());
    }
    const engine::Json* Get(const engine::Json& j, std::initializer_list<const char*> path) {
        const engine::Json* at = &j;
        for (const char* key : path) {
            at = at ? at->Find(key) : nullptr;
            if (!at) return nullptr;
        }
        return at;
    }
    int64_t Int(const engine::Json& j, std::initializer_list<const char*> path) {
        const engine::Json* v = Get(j, path);
        return v ? v->AsInt() : -1;
    }
};

// Holding the finger on the play area charges the sling: that swipes the title away.
const char* kSwipeTitle = "150 down 270 600\n"
                          "+2 move 270 700\n"
                          "+40 up 270 700\n";

TEST_F(Loop, ANewPlayerPlaysAQuestByTouchRetriesAndGoesBackToTown) {
    std::string input = Script("loop.txt", std::string(kSwipeTitle) +
                                               "+1 tap BtnQuestSelect\n"
                                               "+1 tap Row0\n"  // rank 1
                                               "+1 tap Row0\n"  // stage 1: its board opens below
                                               "+1 tap BtnStart\n"
                                               "+1 tap BtnRetry\n" // after the pilot's quest
                                               "+1 tap BtnGoTown\n"
                                               "+120 quit\n");
    testutil::GameRun r = Play("--bot --frames 12000 --input " + input);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Int(r.state, {"save", "mTotalQuestNum"}), 2) << r.output; // the quest and its retry
    EXPECT_EQ(Int(r.state, {"world", "mStageType"}), 1);                  // back in the town
    const engine::Json* title = Get(r.state, {"ui", "title"});
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->AsBool());
    for (const char* f : {"tklark_material.bytes", "tklark_record.bytes", "tklark_system.bytes", "tklark_star.bytes"})
        EXPECT_TRUE(fs::exists(dir / "data" / f)) << f;
    // The saved files carry the two quests into the next start.
    testutil::GameRun again = Play("--frames 2", "again.json");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Int(again.state, {"save", "mTotalQuestNum"}), 2);
}

TEST_F(Loop, TheBackKeyPausesAQuestAndRetireEndsItAtOnce) {
    std::string input = Script("retire.txt", "120 back\n"
                                             "+1 tap BtnRetire\n"
                                             "+200 quit\n");
    testutil::GameRun r = Play("--stage 1:1 --frames 3000 --input " + input);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Get(r.state, {"world", "finished"}) ? Get(r.state, {"world", "finished"})->AsBool() : false, true);
    EXPECT_LT(Int(r.state, {"world", "mQuestPlayTime"}), 10); // long before the 40 s were up
    EXPECT_EQ(Int(r.state, {"save", "mTotalQuestNum"}), 1);
    const engine::Json* popup = Get(r.state, {"ui", "popup", "body"});
    ASSERT_NE(popup, nullptr) << r.output;
    EXPECT_EQ(popup->AsString(), "PopupResultDetail");
}

// A quest opens behind a black curtain; a finger that went down on it and is
// still held when it lifts charges the sling from where it is, and letting go
// flings the hero. Without the finger the hero stands where it started.
TEST_F(Loop, AFingerHeldThroughTheOpeningCurtainFlingsTheHero) {
    testutil::GameRun still = Play("--stage 1:1 --frames 160", "still.json");
    ASSERT_EQ(still.status, 0) << still.output;
    const engine::Json* x0 = Get(still.state, {"hero", "x"});
    ASSERT_NE(x0, nullptr) << still.output;

    std::string input = Script("held.txt", "5 down 270 600\n"   // on the curtain
                                           "+100 move 170 700\n" // the curtain is gone by now
                                           "+30 up 170 700\n");
    testutil::GameRun r = Play("--stage 1:1 --frames 160 --input " + input);
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Json* x1 = Get(r.state, {"hero", "x"});
    ASSERT_NE(x1, nullptr) << r.output;
    // Pulled down and to the left: flung up and to the right.
    EXPECT_GT(x1->AsFloat(), x0->AsFloat() + 0.1);
}

// A whole fling (down, pull, up) made on the opening curtain, before the
// field showed, is kept and carried out once the curtain lets touches
// through; a bare tap on it, or a fling that ends where a button lies, is not.
TEST_F(Loop, AFlingMadeWholeOnTheOpeningCurtainIsCarriedOutWhenItLifts) {
    testutil::GameRun still = Play("--stage 1:1 --frames 110", "still.json");
    ASSERT_EQ(still.status, 0) << still.output;
    const double x0 = Get(still.state, {"hero", "x"}) ? Get(still.state, {"hero", "x"})->AsFloat() : -1;
    struct Case {
        const char* name;
        const char* script;
        bool moves;
    } cases[] = {
        {"fling", "10 down 270 600\n14 move 220 610\n20 move 170 615\n24 up 170 615\n", true},
        {"tap", "10 down 270 600\n24 up 270 600\n", false},
        // Pressed where the pause button comes: not the play area's press.
        {"on the pause button", "10 down 480 118\n14 move 430 130\n24 up 380 140\n", false},
    };
    for (const Case& c : cases) {
        testutil::GameRun r = Play("--stage 1:1 --frames 110 --input " + Script("curtain.txt", c.script));
        ASSERT_EQ(r.status, 0) << c.name << r.output;
        const engine::Json* x1 = Get(r.state, {"hero", "x"});
        ASSERT_NE(x1, nullptr) << c.name;
        if (c.moves) EXPECT_GT(x1->AsFloat(), x0 + 0.1) << c.name; // pulled left: flung right
        else EXPECT_NEAR(x1->AsFloat(), x0, 1e-4) << c.name;
    }
}

// The gallery's fling script starts inside the opening curtain: its first
// fling alone moves the hero.
TEST_F(Loop, TheGalleryFlingScriptsFirstFlingMovesTheHero) {
    std::ifstream in(std::string(TOCKLARK_SOURCE_DIR) + "/docs/gallery/fling.txt");
    ASSERT_TRUE(in) << "docs/gallery/fling.txt";
    std::string first, line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        first += line + "\n";
        if (line.find(" up ") != std::string::npos) break;
    }
    ASSERT_FALSE(first.empty());
    testutil::GameRun still = Play("--stage 1:3 --frames 120", "still.json");
    testutil::GameRun r = Play("--stage 1:3 --frames 120 --input " + Script("first.txt", first));
    ASSERT_EQ(r.status, 0) << r.output;
    const engine::Json* x0 = Get(still.state, {"hero", "x"});
    const engine::Json* x1 = Get(r.state, {"hero", "x"});
    ASSERT_TRUE(x0 && x1) << r.output;
    EXPECT_GT(std::abs(x1->AsFloat() - x0->AsFloat()), 0.1) << first;
}

TEST_F(Loop, ClosingTheWindowKeepsThePlayTime) {
    std::string input = Script("quit.txt", "600 quit\n");
    testutil::GameRun r = Play("--frames 5000 --input " + input);
    ASSERT_EQ(r.status, 0) << r.output;
    testutil::GameRun again = Play("--frames 2", "again.json");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_GE(Int(again.state, {"save", "mTotalPlayTime"}), 9); // ten seconds were played
}

TEST_F(Loop, BadScriptLinesAreRefusedAndAMissingTargetEndsTheRun) {
    struct Case {
        const char* line;
        int status;
        const char* message;
    } cases[] = {
        {"0 tap\n", 2, "'tap' needs an element name"},
        {"0 tap \"\"\n", 2, "'tap' needs a text between the quotes"},
        {"0 drag 1 2 3\n", 2, "'drag' needs X1 Y1 X2 Y2"},
        {"0 drag 1 2 3 4 0\n", 2, "'drag' needs X1 Y1 X2 Y2"},
        {"+-3 back\n", 2, "bad frame number '+-3'"},
        {"0 quit now\n", 2, "'quit' takes no arguments"},
        {"0 wait 0ms\n", 2, "'wait' needs a number of milliseconds"},
        {"0 wait tenms\n", 2, "'wait' needs a number of milliseconds"},
        {"0 tap BtnNowhere\n", 3, "BtnNowhere was not shown"},
        {"\xEF\xBB\xBF" "0 tap \"No such text\"\n", 3, "\"No such text\" was not shown"},
    };
    for (const Case& c : cases) {
        std::string input = Script("bad.txt", c.line);
        testutil::GameRun r = Play("--frames 20000 --dt 0.05 --input " + input, "");
        EXPECT_EQ(r.status, c.status) << c.line << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.line << r.output;
    }
}
} // namespace

// The random player runs through screens and quests without a failure, closes
// and starts the game again on its own, and leaves the input of its last start
// in the script format, which the game plays back from the data folder it
// kept of that start.
TEST_F(Loop, TheMonkeyRunsAndLeavesAReplayableScript) {
    testutil::GameRun r = Play("--monkey 600 --seed 5", "");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no failure"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("monkey: start 1,"), std::string::npos) << "the monkey never closed the game\n" << r.output;
    const fs::path monkey = dir / "data" / "monkey";
    ASSERT_TRUE(fs::exists(monkey / "input.txt"));
    ASSERT_TRUE(fs::exists(monkey / "start"));
    std::ifstream in(monkey / "input.txt");
    std::string line;
    int lines = 0;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') ++lines;
    EXPECT_GT(lines, 10);
    fs::copy(monkey / "start", dir / "replay");
    testutil::GameRun replay = testutil::RunGame("--headless --lang en --data-dir " + (dir / "replay").string() +
                                                 " --frames 20000 --input " + (monkey / "input.txt").string());
    EXPECT_EQ(replay.status, 0) << replay.output;
}
