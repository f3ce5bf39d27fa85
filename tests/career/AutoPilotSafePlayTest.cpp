// SPDX-License-Identifier: MIT
// When the pilot plays safe: the missions a quest has already met for good
// (those that only grow: kills, kills of a kind, the combo), and the choice
// to keep away from the monsters once one of them is in hand.
#include "bots/AutoPilot.h"
#include "ids/MonsterId.h"
#include "ids/WeaponTypeId.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamData.h"

#include <gtest/gtest.h>

namespace {
// A stage with the three missions given (id, argument 1, argument 2 each).
StageParamData StageWith(int m1, int m2, int m3) {
    return StageParamData("", "", "", "", 1021110228, 1000001000, 1300001001, 1000001000, 1000001000, m1, 1000000000,
                          m2, 1000000000, m3, 1000000000);
}

QuestResultData Kills(MonsterId::ID id, int n) {
    QuestResultData q;
    for (int i = 0; i < n; ++i) q.AddKillMonster(id);
    return q;
}

TEST(AutoPilotSafePlay, CountsTheMissionsTheQuestHasMetForGood) {
    // Kill 2, kill 4, kill 6 (the first stage's missions).
    const StageParamData kills = StageWith(1030000002, 1030000004, 1030000006);
    struct Case {
        int killed, secured;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 2}, {6, 3}, {9, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(AutoPilot::CountSecuredMissions(kills, Kills(MonsterId::SLIME, c.killed), 0, 0), c.secured)
            << c.killed;
    // Kill one slime king; a combo of 5; HP above 50 % at the end (which
    // the rest of the quest can still take away, so it never counts).
    const StageParamData mixed = StageWith(1060090001, 1100000005, 1020000050);
    QuestResultData q = Kills(MonsterId::SLIME, 3);
    q.mNowHp = q.mMaxHp = 100;
    EXPECT_EQ(AutoPilot::CountSecuredMissions(mixed, q, 0, 0), 0);
    EXPECT_EQ(AutoPilot::CountSecuredMissions(mixed, q, 0, 5), 1) << "the combo counter shows 5";
    q.AddKillMonster(MonsterId::SLIMEKING);
    EXPECT_EQ(AutoPilot::CountSecuredMissions(mixed, q, 0, 5), 2);
    // Three kills with a sword count only while a sword is worn.
    const StageParamData weapon = StageWith(1090020003, 1000000000, 1000000000);
    EXPECT_EQ(AutoPilot::CountSecuredMissions(weapon, Kills(MonsterId::SLIME, 3), WeaponTypeId::SWORD, 0), 1);
    EXPECT_EQ(AutoPilot::CountSecuredMissions(weapon, Kills(MonsterId::SLIME, 3), WeaponTypeId::SWORD + 1, 0), 0);
    EXPECT_EQ(AutoPilot::CountSecuredMissions(weapon, Kills(MonsterId::SLIME, 2), WeaponTypeId::SWORD, 0), 0);
}

TEST(AutoPilotSafePlay, PlaysSafeOnceAMissionIsInHandOnAStageWithoutAStarOrWhenHurt) {
    struct Case {
        int secured;
        bool starred;
        float hp;
        bool safe;
    } cases[] = {
        {0, false, 1.0f, false}, {0, false, 0.1f, false}, // nothing to keep yet: fight on
        {1, false, 1.0f, true},  {3, false, 0.9f, true},  // the first star is in hand
        {1, true, 0.9f, false},  {2, true, 0.6f, false},  // a starred stage: go for the rest
        {1, true, 0.4f, true},                              // unless the hero is hurt
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoPilot::ShouldPlaySafe(c.secured, c.starred, c.hp), c.safe)
            << c.secured << " " << c.starred << " " << c.hp;
}
} // namespace
