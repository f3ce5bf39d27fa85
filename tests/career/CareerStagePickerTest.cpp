// SPDX-License-Identifier: MIT
// The career's choice of stage: the frontier of the saved stars, stepping
// back to a cleared stage after a failure, and ranks opening in order.
#include "bots/CareerStagePicker.h"
#include "ids/MaterialId.h"
#include "ids/MissionId.h"
#include "ids/GameConst.h"
#include "quests/ColosseumMaster.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    // FARM_QUESTS farming quests per failure in a row, never more than the limit.
    constexpr int per = CareerStagePicker::FARM_QUESTS;
    static_assert(per > 0 && per < CareerStagePicker::MAX_FARM_QUESTS);
    for (int fails = 1; per * fails <= CareerStagePicker::MAX_FARM_QUESTS + 4; ++fails) {
        picker.Report(0, 5);
        EXPECT_EQ(farmedBeforeRetry(), std::min(per * fails, CareerStagePicker::MAX_FARM_QUESTS)) << fails;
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
    // Nothing killed there: the next farming quest goes elsewhere (after
    // the frontier's next failure, when the spell was a single quest).
    picker.Report(0, 0);
    picker.Pick(r, s);
    if (std::make_pair(r, s) == std::make_pair(1, 11)) {
        picker.Report(0, 3);
        picker.Pick(r, s);
    }
    EXPECT_EQ(r, 1);
    EXPECT_LE(s, 10);
    EXPECT_NE(s, farmS);
}

TEST_F(Picker, WithNothingWantedItFarmsTheHighestStageTheHeroLivesThrough) {
    for (int st = 1; st <= 10; ++st) Clear(1, st);
    // No coins: nothing can be bought, so no material is wanted.
    Global::Instance().GetMaterialSD().SetHasNum(MaterialId::COIN, 0);
    CareerStagePicker picker;
    // The frontier fails and the hero falls in every farming quest.
    std::vector<int> farmed;
    for (int i = 0; i < 40 && farmed.size() < 5; ++i) {
        int r = 0, s = 0;
        picker.Pick(r, s);
        if (std::make_pair(r, s) == std::make_pair(1, 11)) {
            picker.Report(0, 3, 10, true);
            continue;
        }
        ASSERT_EQ(r, 1);
        farmed.push_back(s);
        picker.Report(0, 6, 40, true);
    }
    // The highest cleared stage while a fall or two there may be bad luck;
    // after three falls in three quests the one below it.
    ASSERT_GE(farmed.size(), 4u);
    EXPECT_EQ(std::vector<int>(farmed.begin(), farmed.begin() + 4), (std::vector<int>{10, 10, 10, 9}));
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

TEST_F(Picker, InTheLastRankEachFailureFarmsTheSameShortSpell) {
    const int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r < ranks; ++r)
        for (int s = 1; s <= StageParamMaster::CountStageNum(r); ++s) Clear(r, s);
    CareerStagePicker picker;
    // Failures in a row on the last rank's stages: never a longer spell.
    std::vector<int> spells;
    int spell = -1;
    for (int i = 0; i < 40; ++i) {
        int r = 0, s = 0;
        picker.Pick(r, s);
        if (r == ranks) {
            if (spell >= 0) spells.push_back(spell);
            spell = 0;
            picker.Report(0, 2);
        } else {
            ++spell;
            picker.Report(1, 6);
        }
    }
    ASSERT_GE(spells.size(), 5u);
    for (int n : spells) EXPECT_EQ(n, CareerStagePicker::LAST_RANK_FARM_QUESTS);
    EXPECT_LT(CareerStagePicker::LAST_RANK_FARM_QUESTS, CareerStagePicker::MAX_FARM_QUESTS);
}

// The colosseum as a farm: what a fight of so many kills is worth by the
// monsters its lists bring, and the picker choosing it over the stages.
// A mission reward counts as often as the mission is met there: one asking
// for more kills than the career makes on that stage hardly ever.
TEST(MissionReach, KillMissionsByTheKillsMadeThereOthersAlways) {
    const struct {
        int mission, needed;
        double kills;
        int kinds;
        double reach;
    } cases[] = {
        {MissionId::KILL_NUM, 12, 3.0, 2, 0.25},  {MissionId::KILL_NUM, 6, 9.0, 2, 1.0},
        {MissionId::KILL_MNS, 4, 4.0, 2, 0.5},    {MissionId::KILL_MNS, 4, 4.0, 0, 1.0},
        {MissionId::USE_WEAPON, 10, 5.0, 3, 0.5}, {MissionId::KILL_NUM, 8, 0.0, 2, 0.0},
        {MissionId::HIGH_HP_RATIO, 40, 0.0, 2, 1.0}, {MissionId::KILL_NUM, 0, 0.0, 2, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CareerStagePicker::MissionReach(c.mission, c.needed, c.kills, c.kinds), c.reach)
            << c.mission << " " << c.needed << " " << c.kills;
}

// A stage's kills as a farm: its boss and the monsters placed at the start
// (bosses too) drop three times as much, once a quest, as often as the hero
// lives; the other kills come from the weighted entries.
TEST(StageDropWorth, BossesCountOnceAQuestThriceOverTheRestByTheirWeights) {
    auto only = [](MonsterId::ID wanted) {
        return [wanted](MonsterId::ID id) { return id == wanted ? 1.0 : 0.0; };
    };
    // 4-1: a skull knight boss, a lizardman placed at the start, iron
    // knights drawn.
    const StageParamData& sword = StageParamMaster::GetStageParam(4, 1);
    ASSERT_EQ(sword.GetBossId(), MonsterId::SKULLKNIGHT);
    ASSERT_EQ(sword.GetZakoId(0), MonsterId::LIZARDMAN);
    ASSERT_EQ(sword.GetZakoEncountRatio(0), 0);
    ASSERT_EQ(sword.GetZakoId(1), MonsterId::IRONKNIGHT);
    const double rolls = CareerStagePicker::BOSS_DROP_ROLLS;
    EXPECT_DOUBLE_EQ(CareerStagePicker::StageDropWorth(sword, 8.0, 1.0, only(MonsterId::SKULLKNIGHT)), rolls);
    EXPECT_DOUBLE_EQ(CareerStagePicker::StageDropWorth(sword, 8.0, 0.5, only(MonsterId::LIZARDMAN)), 0.5 * rolls);
    // Eight kills, the two bosses among them: six iron knights.
    EXPECT_DOUBLE_EQ(CareerStagePicker::StageDropWorth(sword, 8.0, 1.0, only(MonsterId::IRONKNIGHT)), 6.0);
    // 1-10: no boss; goblins weigh 3 against the bats' 1.
    const StageParamData& night = StageParamMaster::GetStageParam(1, 10);
    ASSERT_EQ(night.GetBossId(), MonsterId::ZERO);
    ASSERT_EQ(night.GetZakoId(0), MonsterId::GOBLIN);
    ASSERT_EQ(night.GetZakoEncountRatio(0), 3);
    ASSERT_EQ(night.GetZakoEncountRatio(1), 1);
    EXPECT_DOUBLE_EQ(CareerStagePicker::StageDropWorth(night, 8.0, 1.0, only(MonsterId::GOBLIN)), 6.0);
    EXPECT_DOUBLE_EQ(CareerStagePicker::StageDropWorth(night, 8.0, 1.0, only(night.GetZakoId(1))), 2.0);
}

// The falls on a stage before its first star were a hero not yet up to it:
// once cleared, the stage is judged as a farm by what came after.
TEST_F(Picker, AStageFirstClearedAfterManyFallsIsAFarmAtOnce) {
    for (int st = 1; st <= 9; ++st) Clear(1, st);
    // No coins: nothing is wanted, so the farm is the highest cleared stage
    // the hero lives through often enough.
    Global::Instance().GetMaterialSD().SetHasNum(MaterialId::COIN, 0);
    CareerStagePicker picker;
    int r = 0, s = 0;
    for (int fall = 0; fall < 6; ++fall) {
        picker.Pick(r, s);
        if (std::make_pair(r, s) != std::make_pair(1, 10)) {
            picker.Report(1, 8, 40, false);
            --fall;
            continue;
        }
        picker.Report(0, 2, 5, true);
    }
    picker.Pick(r, s);
    while (std::make_pair(r, s) != std::make_pair(1, 10)) {
        picker.Report(1, 8, 40, false);
        picker.Pick(r, s);
    }
    Clear(1, 10);
    picker.Report(1, 6, 40, false);
    // The next frontier fails: the farm is the stage just cleared.
    picker.Pick(r, s);
    ASSERT_EQ(std::make_pair(r, s), std::make_pair(1, 11));
    picker.Report(0, 3, 10, true);
    picker.Pick(r, s);
    EXPECT_EQ(std::make_pair(r, s), std::make_pair(1, 10));
}

TEST(ColosseumWorth, CountsTheKindsTheListsBringAtThatManyKills) {
    auto only = [](MonsterId::ID wanted) {
        return [wanted](MonsterId::ID id) { return id == wanted ? 1.0 : 0.0; };
    };
    // The first three come from the empty slot: a slime two times in five.
    EXPECT_NEAR(CareerStagePicker::ColosseumWorth(3, only(MonsterId::SLIME)), 3 * 0.4, 1e-9);
    EXPECT_EQ(CareerStagePicker::ColosseumWorth(0, only(MonsterId::SLIME)), 0.0);
    // The last slot opens with the 142nd monster: never before.
    const MonsterId::ID lastSlot = ColosseumMaster::GetZakoSlot(47);
    EXPECT_EQ(CareerStagePicker::ColosseumWorth(141, only(lastSlot)), 0.0);
    EXPECT_GT(CareerStagePicker::ColosseumWorth(150, only(lastSlot)), 0.0);
    // More kills, more of a kind once its slot is open.
    const MonsterId::ID bat = ColosseumMaster::GetZakoSlot(3);
    EXPECT_EQ(CareerStagePicker::ColosseumWorth(9, only(bat)), 0.0);
    EXPECT_GT(CareerStagePicker::ColosseumWorth(40, only(bat)), CareerStagePicker::ColosseumWorth(20, only(bat)));
    // The tenth is a boss of the first group of four, in any order.
    const MonsterId::ID firstBoss = ColosseumMaster::BOSS_ARRAY[0];
    EXPECT_NEAR(CareerStagePicker::ColosseumWorth(10, only(firstBoss)), 0.25, 1e-9);
    EXPECT_NEAR(CareerStagePicker::ColosseumWorth(9, only(firstBoss)), 0.0, 1e-9);
}

TEST_F(Picker, FarmsInTheColosseumOnlyOnceOpenAndWhileItsFightsBringKills) {
    for (int st = 1; st <= StageParamMaster::CountStageNum(1); ++st) Clear(1, st);
    Clear(2, 1);
    // Coins for anything and every material seen but none held: the gear
    // waits for every material.
    MaterialSaveData& m = Global::Instance().GetMaterialSD();
    m.SetHasNum(MaterialId::COIN, 100000);
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        m.SetHasNum(id, 1);
        m.SetHasNum(id, 0);
    }
    const auto colosseum = std::make_pair(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
    // Farms after failures at the frontier, each farm quest reporting
    // `kills`; the stages farmed, in order.
    auto farms = [](CareerStagePicker& picker, int quests, int kills) {
        std::vector<std::pair<int, int>> out;
        int r = 0, s = 0;
        picker.Pick(r, s);
        picker.Report(0, 3);
        for (int i = 0; i < quests; ++i) {
            picker.Pick(r, s);
            out.push_back({r, s});
            picker.Report(0, kills);
        }
        return out;
    };
    CareerStagePicker closed;
    for (const auto& f : farms(closed, 2, 30)) EXPECT_NE(f, colosseum);
    ASSERT_FALSE(CareerStagePicker::IsColosseumOpen());

    Clear(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO);
    ASSERT_TRUE(CareerStagePicker::IsColosseumOpen());
    // Stages that brought no kills fall behind the colosseum's first guess;
    // a colosseum fight without kills sends the next farm back to a stage.
    CareerStagePicker open;
    std::vector<std::pair<int, int>> seen = farms(open, 80, 0);
    auto first = std::find(seen.begin(), seen.end(), colosseum);
    ASSERT_NE(first, seen.end());
    ASSERT_NE(first + 1, seen.end());
    EXPECT_NE(*(first + 1), colosseum);
}
} // namespace
