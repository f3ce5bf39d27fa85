// SPDX-License-Identifier: MIT
// The report's seed sets (--seeds) as given and as named, and what it counts
// over a career besides its steps: the fields of a quest line, coins and
// stars per quest stretch by stretch, falls by cause and stage.
#include "CareerLog.h"
#include "CareerStats.h"
#include "SeedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(SeedSet, RangesListsAndTheirMixesInTheOrderGiven) {
    // A run of three or more neighbours is named as a range and a pair is listed singly, which is
    // why 0-1 comes back as 0, 1 and 11-12 as 11, 12.
    const struct {
        const char* text;
        std::vector<long> seeds;
        const char* named;
    } cases[] = {
        {"1-5", {1, 2, 3, 4, 5}, "1 to 5"},
        {"101-120", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120},
         "101 to 120"},
        {"3,7,9", {3, 7, 9}, "3, 7, 9"},
        {"1-3,11-12,40", {1, 2, 3, 11, 12, 40}, "1 to 3, 11, 12, 40"},
        {"7", {7}, "7"},
        {"0-1", {0, 1}, "0, 1"},
    };
    for (const auto& c : cases) {
        std::vector<long> seeds;
        std::string error;
        // Ends the test at the first text that is refused, since its seeds would have nothing to
        // compare.
        ASSERT_TRUE(ParseSeedSet(c.text, seeds, error)) << c.text << ": " << error;
        EXPECT_EQ(seeds, c.seeds) << c.text;
        EXPECT_EQ(DescribeSeedSet(seeds), c.named) << c.text;
    }
}

TEST(SeedSet, RefusesWhatIsNoSetWithAMessage) {
    // Each message is a fragment that must occur in the error, so the wording around it is free to
    // change. In 1-5,3 the duplicate comes from a single seed that lies inside an earlier range.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "not ''"},          {"5-1", "runs backwards"},  {"1-5,3", "seed 3 is given twice"},
        {"1,,2", "not '1,,2'"},  {"1,", "not '1,'"},         {"a-b", "not 'a-b'"},
        {"-3", "not '-3'"},      {"1-", "not '1-'"},         {"1-2-3", "not '1-2-3'"},
        {"3000000000", "not"},   {"1-100000", "more than"},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a parser that clears or fills the list before it finds the
        // mistake is caught: 1-5,3 has five good seeds before the bad one.
        std::vector<long> seeds{42};
        std::string error;
        EXPECT_FALSE(ParseSeedSet(c.text, seeds, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(seeds, std::vector<long>{42}) << "a refused set leaves the seeds as they were";
    }
}

// Writes one quest line in the form of the career log. What the tests vary is passed in and the
// other fields are constant. For fellBy, a dash means that the quest had no fall, while null
// leaves the whole field out.
std::string Line(int q, const char* stage, int stars, int coins, const char* end, const char* fellBy) {
    std::string s = "quest " + std::to_string(q) + " stage " + stage + " stars " + std::to_string(stars) +
                    " kills 3 coins +" + std::to_string(coins) + " attack 20 hp 100 crafted 0 weapon 3 end " + end +
                    " hp-left 0 time 40.0 missions --- hits-shot 1 hits-body 2 dodges 0";
    if (fellBy) s += std::string(" fell-by ") + fellBy;
    return s + "\n";
}

TEST(CareerStats, ReadsCoinsAndFallsAndCountsThemByCauseAndStage) {
    const std::string text = Line(1, "1-1", 1, 10, "clock", "-") + Line(2, "1-2", 0, 4, "fell", "shot") +
                             Line(3, "1-2", 0, 6, "fell", "body") + Line(4, "1-2", 2, 30, "clock", "-") +
                             Line(5, "1-3", 0, 2, "fell", "body") +
                             // An older log without the cause.
                             Line(6, "1-3", 0, 0, "fell", nullptr);
    const CareerLog log = CareerLog::Parse("c", text);
    ASSERT_EQ(log.quests.size(), 6u);
    EXPECT_EQ(log.quests[3].coins, 30);
    EXPECT_FALSE(log.quests[0].fell);
    // A dash reads as NONE and a missing field on a fallen quest as UNKNOWN, so the older line
    // still counts as a fall.
    EXPECT_EQ(log.quests[0].fellBy, QuestLine::FellBy::NONE);
    EXPECT_EQ(log.quests[1].fellBy, QuestLine::FellBy::SHOT);
    EXPECT_EQ(log.quests[5].fellBy, QuestLine::FellBy::UNKNOWN);

    const FallCount all = CountFalls(log);
    EXPECT_EQ(all.quests, 6);
    // Quests 2, 3, 5 and 6 fell: one by a shot, two by a body and one without a cause, which add
    // up to the four.
    EXPECT_EQ(all.falls, 4);
    EXPECT_EQ(all.shot, 1);
    EXPECT_EQ(all.body, 2);
    EXPECT_EQ(all.unknown, 1);
    EXPECT_EQ(all.byStage.at({1, 2}), 2);
    EXPECT_EQ(all.byStage.at({1, 3}), 2);
    // Only the way up to quest 4.
    const FallCount early = CountFalls(log, 4);
    // The limit is the last quest counted, itself included: quests 1 to 4 hold the falls of 2 and
    // 3, both in stage 1-2.
    EXPECT_EQ(early.quests, 4);
    EXPECT_EQ(early.falls, 2);
    // A stage without falls has no entry, so this asks with count; at would throw.
    EXPECT_EQ(early.byStage.count({1, 3}), 0u);
    FallCount sum = early;
    // Add is a plain sum that does not look for quests counted twice: 2 + 4 falls make 6, and
    // stage 1-2 gets 2 + 2.
    sum.Add(all);
    EXPECT_EQ(sum.falls, 6);
    EXPECT_EQ(sum.byStage.at({1, 2}), 4);
}

TEST(CareerStats, CoinsAndStarsPerQuestStretchByStretch) {
    // The stretches widen up to quest 2000 and go by the thousand after that. The last one is cut
    // at the career's limit, so 120 ends with 101 to 120 and 4500 with 4001 to 4500.
    const struct {
        int maxQuests;
        std::vector<std::pair<int, int>> periods;
    } cases[] = {
        {2000, {{1, 100}, {101, 250}, {251, 500}, {501, 1000}, {1001, 2000}}},
        {3000, {{1, 100}, {101, 250}, {251, 500}, {501, 1000}, {1001, 2000}, {2001, 3000}}},
        {120, {{1, 100}, {101, 120}}},
        {4500, {{1, 100}, {101, 250}, {251, 500}, {501, 1000}, {1001, 2000}, {2001, 3000}, {3001, 4000}, {4001, 4500}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const QuestPeriod& p : ReportPeriods(c.maxQuests)) got.push_back({p.first, p.last});
        EXPECT_EQ(got, c.periods) << c.maxQuests;
    }

    // Stars held: 1, 1, 1, 3 (1-2 got two), 3; coins 10, 4, 6, 30, 2.
    const std::string text = Line(1, "1-1", 1, 10, "clock", "-") + Line(2, "1-2", 0, 4, "fell", "shot") +
                             Line(3, "1-2", 0, 6, "fell", "body") + Line(4, "1-2", 2, 30, "clock", "-") +
                             Line(5, "1-3", 0, 2, "fell", "body");
    const CareerLog log = CareerLog::Parse("c", text);
    const CareerProgress progress = AnalyseCareer(log, {{3, 1}, {1}});
    // Coins are (10 + 4) / 2 = 7. The stars held rise from 0 to 1 over two quests, which is 0.5.
    const PeriodRate first = RateIn(log, progress, {1, 2});
    ASSERT_TRUE(first.played);
    EXPECT_DOUBLE_EQ(first.coinsPerQuest, 7.0);
    EXPECT_DOUBLE_EQ(first.starsPerQuest, 0.5);
    // Coins are (6 + 30 + 2) / 3. For the stars the gain counts, from 1 held after quest 2 to 3
    // after quest 5, so 2 over three quests.
    const PeriodRate later = RateIn(log, progress, {3, 5});
    ASSERT_TRUE(later.played);
    EXPECT_DOUBLE_EQ(later.coinsPerQuest, 38.0 / 3.0);
    EXPECT_DOUBLE_EQ(later.starsPerQuest, 2.0 / 3.0);
    // A stretch the career did not play to its end counts for nothing.
    EXPECT_FALSE(RateIn(log, progress, {4, 6}).played);
}
} // namespace
