// SPDX-License-Identifier: MIT
// The balance report's reading of a career log: the steps of progress along
// the route, the walls between them (an open one at the end), when each rank
// opens and the stars held quest by quest; and the plot's tick steps.
#include "BalancePlot.h"
#include "CareerLog.h"
#include "PixelFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {
// Three ranks of two stages; the last keeps no stars and its stage 2 alone
// has monsters, so getting through it ends the route.
CareerRoute SmallRoute() { return {{2, 2, 2}, {2}}; }

std::string Log(std::initializer_list<const char*> stagesAndStars) {
    std::string out;
    int q = 0;
    for (const char* s : stagesAndStars)
        out += "quest " + std::to_string(++q) + " stage " + std::string(s) + " kills 3 coins +5 attack 20 hp 100 crafted 0\n";
    return out + "career quests 9 highest 1-1 stars 0 saved-stars 0 kills 0 coins +0 time 0.1s quests/s 1\n";
}

TEST(CareerLog, StepsWallsRanksAndStars) {
    const CareerLog log = CareerLog::Parse("c", Log({"1-1 stars 2", "1-2 stars 0", "1-1 stars 3", "1-2 stars 1",
                                                     "2-1 stars 0", "0-2 stars 0", "2-1 stars 0", "2-1 stars 1",
                                                     "2-2 stars 3", "3-1 stars 2", "3-2 stars 0", "3-2 stars 1"}));
    ASSERT_EQ(log.quests.size(), 12u);
    const CareerProgress p = AnalyseCareer(log, SmallRoute());
    // Route: 1-1 1-2 2-1 2-2 3-2; 3-1 has no monsters there, so it is no step.
    EXPECT_EQ(p.clearedAt, (std::vector<int>{1, 4, 8, 9, 12}));
    EXPECT_EQ(p.finishedAt, 12);
    EXPECT_EQ(p.rankOpenedAt, (std::vector<int>{0, 4, 9}));
    // Best per stage of the ranks that keep stars; the replay of 1-1 adds one.
    EXPECT_EQ(p.starsAfter, (std::vector<int>{2, 2, 3, 4, 4, 4, 4, 5, 8, 8, 8, 8}));
    // The walls: 1, 3 (quests 2-4), 4 (5-8, colosseum included), 1, 3.
    ASSERT_EQ(p.walls.size(), 5u);
    EXPECT_EQ(p.walls[2].length, 4);
    EXPECT_EQ(p.walls[2].startQuest, 5);
    EXPECT_EQ(p.walls[2].stage, (StageKey{2, 1}));
    Wall w;
    ASSERT_TRUE(p.LongestWallIn(3, w));
    EXPECT_EQ(w.length, 3);
    EXPECT_FALSE(w.open);
}

TEST(CareerLog, ACareerStuckAtTheEndHasAnOpenWall) {
    const CareerLog log = CareerLog::Parse(
        "c", Log({"1-1 stars 1", "1-2 stars 0", "1-1 stars 2", "1-2 stars 0", "1-1 stars 2", "1-2 stars 0"}));
    const CareerProgress p = AnalyseCareer(log, SmallRoute());
    EXPECT_EQ(p.finishedAt, 0);
    EXPECT_EQ(p.rankOpenedAt, (std::vector<int>{0, -1, -1}));
    ASSERT_EQ(p.walls.size(), 2u);
    EXPECT_TRUE(p.walls.back().open);
    EXPECT_EQ(p.walls.back().length, 5);
    EXPECT_EQ(p.walls.back().stage, (StageKey{1, 2}));
    Wall w;
    EXPECT_FALSE(p.LongestWallIn(2, w));
}

TEST(CareerLog, TheLastRanksOtherStagesAfterItsLastAreCountedApart) {
    // Both stages of the last rank have monsters; the last one is won first.
    const CareerRoute route{{1, 1, 2}, {1, 2}};
    const CareerLog log = CareerLog::Parse("c", Log({"1-1 stars 1", "2-1 stars 1", "3-2 stars 1", "3-1 stars 0",
                                                     "3-1 stars 0", "3-1 stars 1", "3-1 stars 0"}));
    const CareerProgress p = AnalyseCareer(log, route);
    EXPECT_EQ(p.finishedAt, 3);
    ASSERT_EQ(p.walls.size(), 4u);
    EXPECT_FALSE(p.walls[2].afterFinish) << "the wall before the last stage is on the way";
    EXPECT_TRUE(p.walls[3].afterFinish);
    EXPECT_EQ(p.walls[3].length, 3);
    Wall w;
    ASSERT_TRUE(p.LongestWallIn(3, w));
    EXPECT_EQ(w.stage, (StageKey{3, 2}));
    ASSERT_TRUE(p.LongestWallIn(3, w, true));
    EXPECT_EQ(w.stage, (StageKey{3, 1}));
    // Unfinished, a stuck last rank is a wall on the way, still open.
    const CareerProgress q =
        AnalyseCareer(CareerLog::Parse("c", Log({"1-1 stars 1", "2-1 stars 1", "3-1 stars 1", "3-2 stars 0"})), route);
    ASSERT_FALSE(q.walls.empty());
    EXPECT_TRUE(q.walls.back().open);
    EXPECT_FALSE(q.walls.back().afterFinish);
}

TEST(CareerLog, LinesThatAreNoQuestsAreSkipped) {
    const CareerLog log = CareerLog::Parse("c", "noise\nquest 1 stage 1-1 stars 9 kills 0\nquest 2 stage 1-1 stars 1 kills 2\n"
                                                "quest x stage 1-1 stars 1\n");
    ASSERT_EQ(log.quests.size(), 1u);
    EXPECT_EQ(log.quests[0].stars, 1);
}

TEST(BalancePlot, TickStepsAndAPictureWithTheCareersDrawn) {
    const struct { int range, wanted, step; } cases[] = {{2000, 10, 200}, {228, 10, 50}, {95, 10, 10}, {7, 10, 1}, {0, 10, 1}};
    for (const auto& c : cases) EXPECT_EQ(NiceTickStep(c.range, c.wanted), c.step) << c.range;

    const CareerLog log = CareerLog::Parse("c", Log({"1-1 stars 3", "1-2 stars 3", "2-1 stars 3"}));
    const CareerProgress p = AnalyseCareer(log, SmallRoute());
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tocklark_plot_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(WriteBalancePlot(path, {{"SEED 1", &p}}, 3, 18, {6, 12}));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
    EXPECT_FALSE(WriteBalancePlot("/nonexistent/dir/plot.png", {{"SEED 1", &p}}, 3, 18, {6, 12}));
}

TEST(PixelFont, LettersLeaveInkAndUnknownOnesOnlySpace) {
    PixelCanvas c(40, 10, {255, 255, 255});
    EXPECT_EQ(c.Text(1, 1, "A1", {0, 0, 0}), PixelCanvas::TextWidth("A1"));
    int ink = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ink += c.Get(x, y).r == 0;
    EXPECT_GT(ink, 10);
    PixelCanvas blank(40, 10, {255, 255, 255});
    blank.Text(1, 1, "~~", {0, 0, 0});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(blank.Get(x, y).r, 255);
}
} // namespace
