// SPDX-License-Identifier: MIT
// A short self-playing career through the binary: one line per quest and a
// summary, the save in the data folder counting the quests and holding what
// they brought home and what was crafted, and a second run on the same
// folder carrying on where the first one stopped.
#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <algorithm>
#include <vector>

namespace {
struct QuestLine {
    int quest, rank, stage, stars, kills, coins, attack, hp, crafted;
    // How it ended: the hero fell (else it lasted to the clock), the HP
    // left, the missions met ("1-3" met the first and the third).
    bool fell;
    int hpLeft;
    std::string missions;
};

// The quest lines of a run, and the summary's quest count (-1 without one).
std::vector<QuestLine> ParseLines(const std::string& output, int& summaryQuests, std::string& bad) {
    static const std::regex kQuest(
        R"(quest (\d+) stage (\d+)-(\d+) stars ([0-3]) kills (\d+) coins ([+-]\d+) attack (\d+) hp (\d+) crafted (\d+))"
        R"( weapon (\d+) end (fell|clock) hp-left (\d+) time ([0-9.]+) missions ([-1][-2][-3]))"
        R"( hits-shot (\d+) hits-body (\d+) dodges (\d+) fell-by (-|shot|body|other))");
    static const std::regex kSummary(
        R"(career quests (\d+) highest (\d+)-(\d+) stars (\d+) saved-stars (\d+) kills (\d+) coins ([+-]\d+) time ([0-9.]+)s quests/s ([0-9.]+))");
    std::vector<QuestLine> lines;
    summaryQuests = -1;
    std::istringstream in(output);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, kQuest)) {
            auto n = [&m](int i) { return std::stoi(m[i].str()); };
            lines.push_back({n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8), n(9), m[11].str() == "fell", n(12),
                             m[14].str()});
        } else if (std::regex_match(line, m, kSummary)) {
            summaryQuests = std::stoi(m[1].str());
        } else {
            bad += line + "\n";
        }
    }
    return lines;
}

struct Autoplay : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tocklark_autoplay_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The saved state of a data folder, as a headless start reads it.
    engine::Json SavedState(const std::string& name) {
        testutil::GameRun r = testutil::RunGame("--headless --frames 1 --data-dir " + (dir / name).string(),
                                                (dir / (name + "_state.json")).string());
        EXPECT_EQ(r.status, 0) << r.output;
        return r.state;
    }
};

TEST_F(Autoplay, PlaysSavesCraftsAndCarriesOn) {
    const std::string career = (dir / "career").string();
    testutil::GameRun r = testutil::RunGame("--headless --autoplay 8 --data-dir " + career);
    ASSERT_EQ(r.status, 0) << r.output;
    int summary = 0;
    std::string bad;
    std::vector<QuestLine> lines = ParseLines(r.output, summary, bad);
    EXPECT_EQ(bad, "") << "lines that are neither a quest nor the summary";
    ASSERT_EQ(lines.size(), 8u) << r.output;
    EXPECT_EQ(summary, 8);
    int crafted = 0, kills = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].quest, static_cast<int>(i) + 1);
        EXPECT_GE(lines[i].rank, 1);
        EXPECT_GE(lines[i].stage, 1);
        EXPECT_GT(lines[i].attack, 0);
        EXPECT_GT(lines[i].hp, 0);
        crafted += lines[i].crafted;
        kills += lines[i].kills;
        // A fall meets no mission and leaves no HP; the stars are the missions met.
        const int met = static_cast<int>(std::count_if(lines[i].missions.begin(), lines[i].missions.end(),
                                                       [](char c) { return c != '-'; }));
        EXPECT_EQ(met, lines[i].stars) << i;
        if (lines[i].fell) {
            EXPECT_EQ(lines[i].hpLeft, 0) << i;
            EXPECT_EQ(lines[i].missions, "---") << i;
        } else {
            EXPECT_GT(lines[i].hpLeft, 0) << i;
        }
    }
    // A new game starts on the first stage.
    EXPECT_EQ(lines[0].rank, 1);
    EXPECT_EQ(lines[0].stage, 1);
    EXPECT_GT(kills, 0);
    EXPECT_GT(crafted, 0) << r.output;

    // The save counts the quests and the kills and holds what they brought.
    engine::Json state = SavedState("career");
    const engine::Json* save = state.Find("save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Find("mTotalQuestNum")->AsInt(), 8);
    EXPECT_EQ(save->Find("mTotalKillNum")->AsInt(), kills);
    const engine::Json* materials = save->Find("materials");
    ASSERT_TRUE(materials);
    int64_t held = 0;
    for (size_t i = 0; i < materials->Size(); ++i) held += materials->At(i).AsInt();
    EXPECT_GT(held + save->Find("coins")->AsInt(), 0);
    // The set it wears is no longer a new game's.
    engine::Json fresh = SavedState("fresh");
    ASSERT_TRUE(fresh.Find("equipSet"));
    EXPECT_NE(state.Find("equipSet")->Dump(), fresh.Find("equipSet")->Dump());

    // Again on the same folder: the career carries on.
    testutil::GameRun again = testutil::RunGame("--headless --autoplay 2 --data-dir " + career);
    ASSERT_EQ(again.status, 0) << again.output;
    std::vector<QuestLine> more = ParseLines(again.output, summary, bad);
    ASSERT_EQ(more.size(), 2u) << again.output;
    EXPECT_EQ(more[0].quest, 9);
    EXPECT_EQ(more[1].quest, 10);
    EXPECT_EQ(SavedState("career").Find("save")->Find("mTotalQuestNum")->AsInt(), 10);
}

// The same seed plays the same career from a new save, quest for quest;
// another seed plays another.
TEST_F(Autoplay, ASeedRepeatsTheCareer) {
    auto run = [this](const std::string& name, int seed) {
        std::string args = "--headless --autoplay 6 --seed ";
        args += std::to_string(seed);
        args += " --data-dir ";
        args += (dir / name).string();
        testutil::GameRun r = testutil::RunGame(args);
        EXPECT_EQ(r.status, 0) << r.output;
        // The quest lines only: the summary holds the run's time.
        std::string lines;
        std::istringstream in(r.output);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("quest ", 0) == 0) lines += line + "\n";
        return lines;
    };
    const std::string first = run("a", 11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run("b", 11), first);
    std::string other;
    for (int seed : {12, 13, 14}) {
        std::string name = "c";
        name += std::to_string(seed);
        other = run(name, seed);
        if (other != first) break;
    }
    EXPECT_NE(other, first) << "three other seeds played exactly the same career";
}

// The quest lines of a seeded career with the given extra options.
std::string CareerLines(const std::filesystem::path& dir, const std::string& name, const std::string& options) {
    testutil::GameRun r = testutil::RunGame("--headless --autoplay 30 --seed 5 --data-dir " + (dir / name).string() +
                                            options);
    EXPECT_EQ(r.status, 0) << r.output;
    std::string lines;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("quest ", 0) == 0) lines += line + "\n";
    return lines;
}

// The expert pilot plays the same career whether or not it is asked for by
// name; the human-paced one plays another, which its seed repeats too (its
// draws come from the game's random source).
TEST_F(Autoplay, ThePilotOptionKeepsTheExpertAndRepeatsTheHuman) {
    const std::string plain = CareerLines(dir, "plain", "");
    ASSERT_EQ(std::count(plain.begin(), plain.end(), '\n'), 30) << plain;
    EXPECT_EQ(CareerLines(dir, "expert", " --pilot expert"), plain);
    const std::string human = CareerLines(dir, "human", " --pilot human");
    EXPECT_NE(human, plain);
    EXPECT_EQ(CareerLines(dir, "human2", " --pilot human"), human);
}
} // namespace
