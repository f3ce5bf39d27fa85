// SPDX-License-Identifier: MIT
// --monster ID[:LEVEL] through the real binary: the world creates only that
// kind, at that level, and the state snapshot lists the monsters; bad values
// stop with a message.
#include "engine/Json.h"
#include "monsters/DebugMonsterOption.h"
#include "bestiary/MonsterParamMaster.h"

#include <gtest/gtest.h>
#include "common/GameRunner.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

using testutil::GameRun;

// Each call gets its own data directory and deletes it at the end, so no save from one run reaches
// the next. The process id in the name keeps two test processes running side by side apart. The
// state is already held in the result when the directory goes.
GameRun RunGame(const std::string& args) {
    fs::path dir = fs::temp_directory_path() / ("tocklark_monster_option_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // args is appended as it stands, so a caller must quote a value that contains a space.
    GameRun r = testutil::RunGame("--headless --data-dir " + (dir / "data").string() + " " + args,
                                  (dir / "state.json").string());
    // With an error code passed in, a failed cleanup does not throw and cannot fail the test by
    // itself.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}
} // namespace

TEST(MonsterOption, TheWorldCreatesOnlyTheKindAskedForAtItsLevel) {
    // The rows cover a name with a level, a two-word name in lower case whose missing level
    // becomes 1, and a plain number as id.
    struct Case {
        const char* arg;
        int id;
        int level;
    } cases[] = {{"GOLEM:5", MonsterId::GOLEM, 5}, {"slime king", MonsterId::SLIMEKING, 1}, {"11:3", 11, 3}};
    for (const Case& c : cases) {
        // The single quotes keep "slime king" together as one argument.
        GameRun r = RunGame(std::string("--stage 1:1 --frames 400 --monster '") + c.arg + "'");
        ASSERT_EQ(r.status, 0) << r.output;
        const engine::Json* list = r.state.Find("monsters");
        ASSERT_NE(list, nullptr);
        // An empty list would let the loop below pass without checking a single monster.
        ASSERT_GE(list->Size(), 1u) << c.arg;
        for (size_t i = 0; i < list->Size(); ++i) {
            const engine::Json& m = list->At(i);
            EXPECT_EQ(m.Find("id")->AsInt(), c.id) << c.arg;
            EXPECT_EQ(m.Find("level")->AsInt(), c.level) << c.arg;
            EXPECT_GT(m.Find("maxHp")->AsInt(), 0);
            EXPECT_LE(m.Find("hp")->AsInt(), m.Find("maxHp")->AsInt());
            EXPECT_GE(m.Find("state")->AsInt(), 1);
            EXPECT_LE(m.Find("state")->AsInt(), 6);
            EXPECT_GE(m.Find("y")->AsFloat(), 0.0);
            // Only the presence of these two is checked, as their values are not fixed by the
            // option.
            EXPECT_NE(m.Find("boss"), nullptr);
            EXPECT_NE(m.Find("x"), nullptr);
        }
    }
}

TEST(MonsterOption, BadValuesAreRefusedWithAMessage) {
    // The accepted levels run from 0 to 999: "1:0" and "Golem:999" pass, "SLIME:-1" and
    // "SLIME:1000" do not. A colon with nothing on either side of it is refused too.
    struct Case {
        const char* text;
        bool ok;
        int id;
        int level;
    } cases[] = {
        {"SLIME", true, MonsterId::SLIME, 1}, {"1:0", true, 1, 0}, {"Golem:999", true, MonsterId::GOLEM, 999},
        {"スライム:2", true, MonsterId::SLIME, 2},  {"0", false, 0, 0},        {"67", false, 0, 0},
        {"NOSUCH", false, 0, 0},    {"SLIME:", false, 0, 0},   {"SLIME:-1", false, 0, 0},
        {"SLIME:1000", false, 0, 0}, {"", false, 0, 0},        {":3", false, 0, 0},
    };
    for (const Case& c : cases) {
        MonsterId::ID id = MonsterId::ZERO;
        // No row expects -5, so a Parse that succeeds without setting the level is caught.
        int level = -5;
        std::string error;
        EXPECT_EQ(DebugMonsterOption::Parse(c.text, id, level, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(id, c.id) << c.text;
            EXPECT_EQ(level, c.level) << c.text;
        } else {
            EXPECT_NE(error.find("--monster"), std::string::npos) << c.text;
        }
    }
    // The same refusal through the binary: a failing exit status and a message that names the
    // option.
    GameRun r = RunGame("--frames 1 --monster NOSUCH");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("--monster"), std::string::npos) << r.output;
}

namespace {
// Flings to the right every 95 frames from frame 90.
std::string FlingScript(int count) {
    // One fling presses at x 300, moves 25 to the left every 5 frames down to 175, and lets go 34
    // frames after the press. With a count of 26 the last press is at frame 90 + 25 * 95 = 2465.
    std::ostringstream s;
    for (int i = 0, f = 90; i < count; ++i, f += 95) {
        s << f << " down 300 600\n";
        for (int k = 1; k <= 5; ++k) s << f + k * 5 << " move " << 300 - k * 25 << " 600\n";
        s << f + 34 << " up 175 600\n";
    }
    return s.str();
}
} // namespace

// A whole quest against each kind of ground monster, the hero flinging
// itself about: every run ends normally with the quest finished (40 s of
// play, longer in frames by the hit stops, or the hero's fall), and the hero
// fells some of them over all.
TEST(MonsterOption, AQuestAgainstEveryGroundMonsterRunsToItsEnd) {
    // The script lies outside the directory of RunGame, which is deleted after each run, because
    // every kind reuses it.
    fs::path script = fs::temp_directory_path() / ("tocklark_monster_flings_" + std::to_string(::getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the first game reads it.
    std::ofstream(script) << FlingScript(26);
    int kinds = 0;
    long kills = 0;
    for (const auto& [id, row] : MonsterParamMaster::GetParamMap()) {
        const auto t = row.GetActionTypeId();
        if (id == MonsterId::ZERO || MonsterActionTypeId::IsFly(t) || t == MonsterActionTypeId::ZERO) continue;
        // At 60 frames a second 40 s are 2400 frames; 4200 leave 1800 for the hit stops.
        GameRun r = RunGame("--stage 1:1 --frames 4200 --input " + script.string() + " --monster " +
                            std::to_string(static_cast<int>(id)) + ":1");
        ASSERT_EQ(r.status, 0) << "monster " << id << "\n" << r.output;
        const engine::Json* world = r.state.Find("world");
        ASSERT_NE(world, nullptr) << "monster " << id;
        EXPECT_TRUE(world->Find("finished")->AsBool()) << "monster " << id;
        if (const engine::Json* save = r.state.Find("save")) kills += save->Find("mTotalKillNum")->AsInt();
        ++kinds;
    }
    std::error_code ec;
    fs::remove(script, ec);
    // A lower bound on the kinds shows that the filter above did not skip nearly the whole table.
    // Kills are checked only as a sum, so a single kind may survive its run.
    EXPECT_GE(kinds, 30);
    EXPECT_GT(kills, 0);
}
