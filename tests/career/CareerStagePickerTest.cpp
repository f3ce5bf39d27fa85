// The career's choice of stage: the frontier of the saved stars, stepping
// back to a cleared stage after a failure, and ranks opening in order.
#include "quests/CareerStagePicker.h"
#include "frame/ids/MaterialId.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

namespace {
struct Picker : savetest::SaveFolderTest {
    void Clear(int rank, int stageNo, int stars = 1) {
        Global::Instance().GetStarSD().UpdateStarNum(rank, stageNo - 1, stars);
    }
    std::pair<int, int> Frontier() {
        int r = 0, s = 0;
        CareerStagePicker::FindFrontier(r, s);
        return {r, s};
    }
};

TEST_F(Picker, FrontierIsTheFirstStageWithoutAStar) {
    EXPECT_EQ(Frontier(), std::make_pair(1, 1));
    int r = 0, s = 0;
    EXPECT_FALSE(CareerStagePicker::FindHighestCleared(r, s));
    Clear(1, 1, 3);
    Clear(1, 2);
    Clear(1, 3, 2);
    EXPECT_EQ(Frontier(), std::make_pair(1, 4));
    ASSERT_TRUE(CareerStagePicker::FindHighestCleared(r, s));
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 3));
}

TEST_F(Picker, TheNextRankOpensAfterTheLastStageOfTheRank) {
    const int last = StageParamMaster::CountStageNum(1);
    for (int s = 1; s < last; ++s) Clear(1, s);
    EXPECT_EQ(Frontier(), std::make_pair(1, last));
    Clear(1, last);
    EXPECT_EQ(Frontier(), std::make_pair(2, 1));
}

TEST_F(Picker, AFailureStepsBackToACleredStageThenTriesAgain) {
    Clear(1, 1);
    Clear(1, 2);
    CareerStagePicker picker;
    int r = 0, s = 0;
    picker.Pick(r, s);
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 3));
    picker.Report(0, 5);
    for (int i = 0; i < CareerStagePicker::FARM_QUESTS; ++i) {
        picker.Pick(r, s);
        EXPECT_EQ(r, 1);
        EXPECT_GT(Global::Instance().GetStarSD().GetStarNum(r, s - 1), 0) << "farms a cleared stage, not " << s;
        picker.Report(0, 5); // a poor farming quest changes nothing
    }
    picker.Pick(r, s);
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 3));
    // Cleared at last: the next one is the new frontier at once.
    picker.Report(2, 5);
    Clear(1, 3, 2);
    picker.Pick(r, s);
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 4));
}

TEST_F(Picker, FailuresInARowFarmLongerUpToALimit) {
    Clear(1, 1);
    CareerStagePicker picker;
    int r = 0, s = 0;
    auto farmedBeforeRetry = [&]() {
        int farmed = 0;
        for (;;) {
            picker.Pick(r, s);
            if (std::make_pair(r, s) == std::make_pair(1, 2)) return farmed;
            ++farmed;
            picker.Report(3, 5);
            if (farmed > 100) return farmed;
        }
    };
    picker.Pick(r, s);
    ASSERT_EQ(std::make_pair(r, s), std::make_pair(1, 2));
    // Two farming quests per failure in a row, never more than twelve.
    int expected[] = {2, 4, 6, 8, 10, 12, 12, 12};
    for (int want : expected) {
        picker.Report(0, 5);
        EXPECT_EQ(farmedBeforeRetry(), want);
    }
    // A clear resets the count: the next failure farms the shortest spell again.
    picker.Report(1, 5);
    Clear(1, 2);
    picker.Pick(r, s);
    ASSERT_EQ(std::make_pair(r, s), std::make_pair(1, 3));
    picker.Report(0, 5);
    int farmed = 0;
    for (picker.Pick(r, s); std::make_pair(r, s) != std::make_pair(1, 3) && farmed < 100; picker.Pick(r, s)) ++farmed;
    EXPECT_EQ(farmed, CareerStagePicker::FARM_QUESTS);
}

TEST_F(Picker, FarmsWhereTheWantedMaterialsDropAndLeavesAStageWithoutKills) {
    for (int st = 1; st <= 10; ++st) Clear(1, st);
    // Coins for anything, every material seen once but none held: the gear
    // waits for the materials of its recipes.
    MaterialSaveData& m = Global::Instance().GetMaterialSD();
    m.SetHasNum(MaterialId::COIN, 100000);
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        m.SetHasNum(id, 1);
        m.SetHasNum(id, 0);
    }
    CareerStagePicker picker;
    int r = 0, s = 0;
    picker.Pick(r, s);
    ASSERT_EQ(std::make_pair(r, s), std::make_pair(1, 11));
    picker.Report(0, 3);
    int farmR = 0, farmS = 0;
    picker.Pick(farmR, farmS);
    ASSERT_EQ(farmR, 1);
    ASSERT_LE(farmS, 10);
    // Nothing killed there: the next farming quest goes elsewhere.
    picker.Report(0, 0);
    picker.Pick(r, s);
    EXPECT_EQ(r, 1);
    EXPECT_LE(s, 10);
    EXPECT_NE(s, farmS);
}

TEST_F(Picker, WithNothingClearedAFailureRetriesTheFirstStage) {
    CareerStagePicker picker;
    int r = 0, s = 0;
    picker.Pick(r, s);
    picker.Report(0, 5);
    picker.Pick(r, s);
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 1));
}
TEST_F(Picker, TheLastRankKeepsNoStarsSoItsStagesArePlayedInTurn) {
    const int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r < ranks; ++r)
        for (int s = 1; s <= StageParamMaster::CountStageNum(r); ++s) Clear(r, s);
    EXPECT_EQ(Frontier(), std::make_pair(ranks, 1));
    CareerStagePicker picker;
    std::vector<int> order;
    for (int i = 0; i < 2 * StageParamMaster::CountStageNum(ranks); ++i) {
        int r = 0, s = 0;
        picker.Pick(r, s);
        ASSERT_EQ(r, ranks);
        order.push_back(s);
        picker.Report(2, 12); // won, yet the rank keeps no star
    }
    // Each stage with monsters once, then again; the placeholder stage at the
    // end (no monsters) never.
    const int last = StageParamMaster::CountStageNum(ranks);
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round)
        for (int s = 1; s < last; ++s) expected.push_back(s);
    order.resize(expected.size());
    EXPECT_EQ(order, expected);
}
} // namespace
