// SPDX-License-Identifier: MIT
// Runs the game binary as a player's shell would: options, exit codes, the
// headless screenshot and the state snapshot.
#include "common/GameRunner.h"
#include "engine/Json.h"
#include "ids/BuildInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {
// Each test starts the real game binary as a separate process and judges it from outside, by its
// exit status, its printed output and the files it leaves behind. The GameBinary fixture gives
// every test its own temporary directory, and the paths on the command line are built from it.
// Tests of bad options or input expect status 2 and a message. Tests of real runs require status 0
// first, then load the snapshot or screenshot with ReadFile and compare its contents.
testutil::GameRun RunGame(const std::string& args) { return testutil::RunGame(args); }

struct GameBinary : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The running test's name is part of the directory name, so different tests of this
        // fixture can run at the same time without touching each other's files.
        dir = fs::temp_directory_path() /
              ("tocklark_bin_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never reached TearDown. Its leftovers must go first, or an old
        // save or snapshot could be taken for this run's result.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // GoogleTest calls this even after a failed ASSERT in the test body, so a failing test's files
    // are removed too.
    void TearDown() override { fs::remove_all(dir); }
    // Only builds the name; nothing is created on disk.
    std::string Path(const char* name) const { return (dir / name).string(); }
};

// Binary mode keeps the PNG bytes unchanged. A file that can't be opened gives an empty string and
// no error, so callers must check the contents before relying on them.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

// Covers unknown options, missing values, values out of range and an unreadable file. With
// "--stage --bot", the next option must not be swallowed as the stage, and "nan" must be refused
// although it can be read as a floating-point number.
TEST_F(GameBinary, BadOptionsAndValuesExitWithStatusTwoAndSayWhy) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--frames", "--frames needs a value"},
        {"--stage", "--stage needs a value"},
        {"--stage --bot --frames 10", "--stage needs a value RANK:STAGE before --bot"},
        {"--frames -3", "--frames takes"},
        {"--frames ten", "--frames takes"},
        {"--dt 0", "--dt takes"},
        {"--dt nan", "--dt takes"},
        {"--lang fr", "--lang takes en or ja"},
        {"--input /nonexistent/script.txt", "cannot read input file"},
    };
    for (const Case& c : cases) {
        // The valid options come first, so the case's own arguments are the only thing left to
        // object to.
        testutil::GameRun r = RunGame("--headless --data-dir " + dir.string() + " " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Only a part of the message is matched, so the wording after it, such as the accepted
        // range, may change without breaking the test.
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
    }
}

// Adds the short forms: "--mon" is the start of three options, so it is refused with the
// candidates listed in a fixed order instead of one being picked.
TEST_F(GameBinary, ABadOptionSaysSoInOneLineAndPointsAtHelp) {
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"-x", "unknown option '-x'"},
        {"--bot=1", "option '--bot' takes no value"},
        {"--frames=ten", "--frames takes a whole number"},
        {"--frames", "--frames needs a value"},
        {"--mon 5", "option '--mon' is ambiguous: --monster, --monkey, --monkey-life"},
        {"stray", "unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        testutil::GameRun r = RunGame("--headless --data-dir " + dir.string() + " " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " said: " << r.output;
        // The hint has to share the line with the message, because the output as a whole may hold
        // just one line break.
        EXPECT_NE(r.output.find("try 'tocklark --help'"), std::string::npos) << c.args << " said: " << r.output;
        // One line: the message, not the whole usage.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << " said: " << r.output;
    }
}

TEST_F(GameBinary, VersionPrintsTheVersionAndExitsZero) {
    testutil::GameRun r = RunGame("--version");
    EXPECT_EQ(r.status, 0);
    // The whole output is compared, so even one extra log line before or after the version would
    // fail here.
    EXPECT_EQ(r.output, std::string("tocklark ") + BuildInfo::Version() + "\n");
    // The comparison above would also pass with an empty version on both sides; looking for a dot
    // rules that out.
    EXPECT_NE(std::string(BuildInfo::Version()).find('.'), std::string::npos);
    testutil::GameRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--version"), std::string::npos);
}

TEST_F(GameBinary, OptionValuesTakeAnEqualsSignOrTheNextWord) {
    // The same run written both ways gives the same snapshot.
    std::string snapshots[2];
    // The seed is the same, but each run has its own data folder, so the second can't load what
    // the first saved. The snapshots are compared as text, so nothing that differs between the
    // runs, such as a path, may appear in them.
    const std::string forms[2] = {
        "--headless --frames 30 --stage 1:2 --weapon WOODBOW --seed 4 --lang ja --data-dir " + Path("a") +
            " --state-json " + Path("a.json"),
        "--headless --frames=30 --stage=1:2 --weapon=WOODBOW --seed=4 --lang=ja --data-dir=" + Path("b") +
            " --state-json=" + Path("b.json"),
    };
    for (int i = 0; i < 2; ++i) {
        testutil::GameRun r = RunGame(forms[i]);
        // Stops at a failed run, whose snapshot would be no use to compare.
        ASSERT_EQ(r.status, 0) << forms[i] << ": " << r.output;
        snapshots[i] = ReadFile(Path(i == 0 ? "a.json" : "b.json"));
    }
    // Two missing files would both read as empty strings and count as equal.
    ASSERT_FALSE(snapshots[0].empty());
    EXPECT_EQ(snapshots[0], snapshots[1]);
    // The options took effect: the quest 1-2 runs.
    EXPECT_NE(snapshots[0].find("\"mRank\": 1,"), std::string::npos);
    // The comma ends the number, so a stage such as 21 would not match.
    EXPECT_NE(snapshots[0].find("\"mStageNo\": 2,"), std::string::npos);
}

TEST_F(GameBinary, MalformedInputScriptNamesTheLine) {
    std::ofstream(Path("in.txt")) << "# a comment\n10 down 100 200\n12 jump 1 2\n";
    testutil::GameRun r = RunGame("--headless --frames 5 --input " + Path("in.txt") + " --data-dir " + dir.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("input line 3"), std::string::npos) << r.output;
}

TEST_F(GameBinary, HeadlessRunWritesTheScreenshotAndTheSnapshot) {
    // A touch with a drag and release, then a pause of one frame. The note after the first command
    // also checks that a comment may follow on the same line.
    std::ofstream(Path("in.txt")) << "5 down 270 500 # touch\n6 move 200 600\n7 up 200 600\n20 pause\n21 resume\n";
    testutil::GameRun r = RunGame("--headless --frames 120 --input " + Path("in.txt") + " --screenshot " + Path("out.png") +
                    " --state-json " + Path("s.json") + " --data-dir " + Path("data"));
    ASSERT_EQ(r.status, 0) << r.output;
    std::string png = ReadFile(Path("out.png"));
    // The size fields read below end at byte 23, so a shorter file must stop the test here.
    ASSERT_GT(png.size(), 24u);
    // The first byte of a PNG signature is not a letter; the name follows it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG stores numbers with the highest byte first. The height 960 is the bytes 0, 0, 3, 192,
    // and 3 * 256 + 192 = 960. Without the unsigned casts, 192 would turn negative wherever char
    // is signed.
    auto be32 = [&png](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The width starts at byte 16, after the 8-byte signature and the first chunk's 4-byte length
    // and 4-byte type; the height follows it.
    EXPECT_EQ(be32(16), 540u);
    EXPECT_EQ(be32(20), 960u);

    engine::Json state;
    ASSERT_TRUE(engine::Json::Parse(ReadFile(Path("s.json")), state));
    ASSERT_NE(state.Find("frame"), nullptr);
    // The snapshot is taken after the last frame asked for, so the count equals the --frames
    // value.
    EXPECT_EQ(state.Find("frame")->AsInt(), 120);
    EXPECT_EQ(state.Find("scene")->AsString(), "MainScene");
    const engine::Json* objects = state.Find("objects");
    ASSERT_NE(objects, nullptr);
    ASSERT_GE(objects->Size(), 1u);
    // The hero stands on the ground of the town.
    bool hero = false;
    for (size_t i = 0; i < objects->Size(); ++i) {
        const engine::Json& o = objects->At(i);
        // Type 1 marks the hero in the object list.
        if (o.Find("type")->AsInt() == 1) {
            hero = true;
            EXPECT_TRUE(o.Find("enabled")->AsBool());
            EXPECT_FLOAT_EQ(static_cast<float>(o.Find("y")->AsFloat()), 0.0f);
        }
    }
    // Without this flag, a list that holds no hero would skip the checks in the loop and pass.
    EXPECT_TRUE(hero);
    // The saved records as the game holds them: a new game in a new folder.
    const engine::Json* save = state.Find("save");
    ASSERT_NE(save, nullptr);
    for (const char* key : {"mEquipSetIndex", "mMaxEquipSetNum", "coins", "materials", "mTotalPlayTime",
                            "mTotalQuestNum", "mTotalKillNum", "mPlayerName", "mBgmVolume", "mSeVolume", "extensions"})
        EXPECT_NE(save->Find(key), nullptr) << key;
    EXPECT_EQ(save->Find("mEquipSetIndex")->AsInt(), 0);
    // 120 frames of 1/60 s, the first of them the boot scene: the second has ticked once.
    EXPECT_EQ(save->Find("mTotalPlayTime")->AsInt(), 1);
    // The data folder starts out empty, so this is the default volume and not a stored one.
    EXPECT_EQ(save->Find("mBgmVolume")->AsInt(), 50);
    // The data folder was made and the debug log went there.
    EXPECT_TRUE(fs::exists(Path("data") + "/debug.log"));
}
