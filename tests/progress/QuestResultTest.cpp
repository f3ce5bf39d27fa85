// SPDX-License-Identifier: MIT
#include "battle/TestWorld.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "ids/MissionId.h"
#include "quests/MissionCondition.h"
#include "quests/QuestResultData.h"
#include "save/Global.h"

#include <gtest/gtest.h>

// Checks the way from what happened in a quest to what it pays. QuestResultData gathers kills,
// materials, damage and HP, MissionCondition compares these with a mission's arguments, and
// DoFinishQuest turns the outcome into stars, rewards and records in the save data. The first two
// tests fill a result by hand, while those on the Finish fixture start a quest and write into its
// live result. Kills and damage must be entered before DoFinishQuest, which is where they are
// judged.
TEST(Missions, EachKindChecksItsMeasure) {
    QuestResultData q;
    // The measures are chosen so that one case can sit exactly on a limit and its partner one step
    // beyond it.
    q.mTotalDamage = 120;
    q.mNowHp = 50;
    q.mMaxHp = 100;
    q.mAttackPower = 30;
    q.mWeaponTypeId = WeaponTypeId::SWORD;
    q.mMaxComboNum = 7;
    q.AddKillMonster(MonsterId::SLIME);
    q.AddKillMonster(MonsterId::SLIME);
    q.AddKillMonster(MonsterId::SLIMEKING);
    q.AddGetMaterial(MaterialId::WOOD, 2);
    q.AddGetMaterial(MaterialId::COIN, 5);
    struct Case {
        MissionId::ID id;
        // The arguments change their meaning with the kind. LOW_HP takes arg1 in hundreds of max
        // HP, LOW_ATK in tens of attack: 3 allows the attack of 30 and 2 does not. SAVE_MNS allows
        // up to arg2 kills, so two slimes pass with 2 and fail with 1.
        int arg1, arg2;
        bool clear;
    } cases[] = {
        {MissionId::ZERO, 0, 0, false},
        {MissionId::LOW_DMG, 0, 120, true},
        {MissionId::LOW_DMG, 0, 119, false},
        {MissionId::HIGH_HP_RATIO, 0, 50, true},
        {MissionId::HIGH_HP_RATIO, 0, 51, false},
        {MissionId::KILL_NUM, 0, 3, true},
        {MissionId::KILL_NUM, 0, 4, false},
        {MissionId::LOW_HP, 1, 3, true},  // 100 >= max HP 100
        {MissionId::LOW_HP, 0, 3, false}, // 0 < 100
        {MissionId::LOW_HP, 1, 4, false}, // too few kills
        {MissionId::LOW_ATK, 3, 3, true},
        {MissionId::LOW_ATK, 2, 3, false},
        {MissionId::KILL_MNS, MonsterId::SLIME, 2, true},
        {MissionId::KILL_MNS, MonsterId::SLIME, 3, false},
        {MissionId::SAVE_MNS, MonsterId::SLIME, 2, true},
        {MissionId::SAVE_MNS, MonsterId::SLIME, 1, false},
        {MissionId::SAVE_MNS, MonsterId::SLIMEKING, 0, false}, // like NO_KILL
        {MissionId::NO_KILL, MonsterId::SLIMEKING, 0, false},
        {MissionId::SAVE_MNS, MonsterId::BAT, 0, true},
        {MissionId::NO_KILL, MonsterId::BAT, 0, true}, // never appeared
        {MissionId::GET_MAT, MaterialId::WOOD, 2, true},
        {MissionId::GET_MAT, MaterialId::WOOD, 3, false},
        {MissionId::GET_MAT, MaterialId::COIN, 5, true},
        {MissionId::USE_WEAPON, WeaponTypeId::SWORD, 3, true},
        {MissionId::USE_WEAPON, WeaponTypeId::BOW, 1, false},
        {MissionId::MAX_COMBO, 0, 7, true},
        {MissionId::MAX_COMBO, 0, 8, false},
        {static_cast<MissionId::ID>(12), 0, 0, false},
    };
    // The last case is a bare number cast to an id, and it must count as not cleared.
    for (const Case& c : cases)
        EXPECT_EQ(MissionCondition::IsClear(c.id, c.arg1, c.arg2, q), c.clear) << c.id << " " << c.arg1 << " " << c.arg2;
    EXPECT_EQ(q.mTotalKillNum, 3);
    EXPECT_EQ(q.CalcAllKillNum(), 3);
    // Coins have a total of their own: the 5 coins are not added to the 2 wood.
    EXPECT_EQ(q.mTotalCoinNum, 5);
    EXPECT_EQ(q.mTotalMaterialNum, 2);
}

TEST(QuestResult, HpTextInitAndResets) {
    QuestResultData q;
    struct Case {
        // A maximum of 0 has to read as 0.00%, without dividing by it.
        int now, max;
        const char* text;
    } cases[] = {{1, 3, "1/3 (33.33%)"}, {45, 90, "45/90 (50.00%)"}, {0, 0, "0/0 (0.00%)"}, {90, 90, "90/90 (100.00%)"}};
    for (const Case& c : cases) {
        q.mNowHp = c.now;
        q.mMaxHp = c.max;
        EXPECT_EQ(q.CreateHeroHpStr(), c.text);
    }
    // The fields are first moved away from their starting values, so that the reset has something
    // to undo.
    q.mRetryNum = 4;
    q.AddKillMonster(MonsterId::SLIME);
    q.AddGetMaterial(MaterialId::STONE);
    q.mResultStarArray[1] = true;
    q.mPerfectBonusRewardIndex = 2;
    q.InitQuestResultData();
    // The retry count outlives the reset, unlike the kills, materials and stars.
    EXPECT_EQ(q.mRetryNum, 4);
    EXPECT_EQ(q.mTotalKillNum, 0);
    EXPECT_TRUE(q.mKillMonsterMap.empty());
    EXPECT_EQ(q.GetGetMaterialNum(MaterialId::STONE), 0);
    EXPECT_EQ(q.CountStarNum(), 0);
    // No bonus is -1, because 0 is already the index of the first reward.
    EXPECT_EQ(q.mPerfectBonusRewardIndex, -1);
    EXPECT_EQ(q.mRank, 1);
    // Star indexes run from 0 to 2, so 3 is out of range and answers false.
    EXPECT_FALSE(q.CheckClearStar(3));
}

namespace {
// A quest whose stage carries three known missions: kill 2 (5 stones), no
// damage (3 wood), do not kill the slime king (1 iron).
struct Finish : testworld::World {
    QuestResultData* q = nullptr;
    Global* g = nullptr;
    void SetUp() override {
        World::SetUp();
        StartWideQuest();
        g = &Global::Instance();
        const StageParamData& s = world->mStageParam;
        // The missions go in once the quest has started, with the field and monster values carried
        // over from its stage. The last six numbers are pairs of mission and reward, each reward
        // ending in its amount: 5, 3 and 1.
        world->mStageParam = StageParamData("t", "t", "s", "s", s.mFieldPosSizeMinMaxBgm, s.mBossInfo, s.mZakoInfo1,
                                            s.mZakoInfo2, s.mZakoInfo3, 1030000002, 1004000005, 1010000000, 1023000003,
                                            1110090000, 1026000001);
        q = world->GetQuestResult();
    }
    // A count below zero reads as none, so that amounts can be compared and added up.
    int Has(MaterialId::ID id) { return std::max(0, g->GetMaterialSD().GetHasNum(id)); }
};
} // namespace

TEST_F(Finish, APerfectQuestPaysEveryRewardAndOneTwice) {
    q->AddKillMonster(MonsterId::SLIME);
    q->AddKillMonster(MonsterId::SLIME);
    // Taken after the kills are entered but before the finish: they reach the lasting record in
    // DoFinishQuest, which accounts for the + 2 below.
    const int killsBefore = g->GetRecordSD().GetKillNum(MonsterId::SLIME);
    world->DoFinishQuest();
    EXPECT_EQ(q->CountStarNum(), 3);
    // Which reward is doubled is not fixed, so the index is checked for its range and then used in
    // the loop. With index 1 the hero gets 5 stones, 6 wood and 1 iron.
    ASSERT_GE(q->mPerfectBonusRewardIndex, 0);
    ASSERT_LT(q->mPerfectBonusRewardIndex, 3);
    const int expect[3] = {5, 3, 1};
    const MaterialId::ID ids[3] = {MaterialId::STONE, MaterialId::WOOD, MaterialId::IRON};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Has(ids[i]), expect[i] * (i == q->mPerfectBonusRewardIndex ? 2 : 1)) << i;
    EXPECT_TRUE(q->mNewRecord);
    // Stages count from 1, the stored stars from 0.
    EXPECT_EQ(g->GetStarSD().GetStarNum(world->mRank, world->mStageNo - 1), 3);
    EXPECT_EQ(g->GetRecordSD().GetKillNum(MonsterId::SLIME), killsBefore + 2);

    // Again with damage taken and the king killed: stars 2 and 3 fail, the
    // first reward is paid again, the stored best stays and is no new record.
    world->InitWorldManager(world->mRank, world->mStageNo, false);
    // The new run needs the same missions put in again. One slime and the king make 2 kills,
    // enough for the first of them.
    world->mStageParam = StageParamData("t", "t", "s", "s", 0, 0, 0, 0, 0, 1030000002, 1004000005, 1010000000,
                                        1023000003, 1110090000, 1026000001);
    q->AddKillMonster(MonsterId::SLIME);
    q->AddKillMonster(MonsterId::SLIMEKING);
    q->mTotalDamage = 10;
    // The first run may have paid 5 or 10 stones, so the count is taken here and just the gain is
    // checked.
    const int stones = Has(MaterialId::STONE);
    world->DoFinishQuest();
    EXPECT_EQ(q->CountStarNum(), 1);
    EXPECT_EQ(q->mPerfectBonusRewardIndex, -1);
    EXPECT_EQ(Has(MaterialId::STONE), stones + 5);
    EXPECT_FALSE(q->mNewRecord);
    EXPECT_EQ(g->GetStarSD().GetStarNum(world->mRank, world->mStageNo - 1), 3);
}

TEST_F(Finish, ADefeatGivesNothingButItsKillsCount) {
    q->AddKillMonster(MonsterId::SLIME);
    q->AddKillMonster(MonsterId::SLIME);
    // HP 0 at the finish makes this a defeat. The 2 kills would meet the first mission, so getting
    // no star shows that a defeat overrides the missions.
    world->GetHeroStatus()->mNowHp = 0;
    const int killsBefore = g->GetRecordSD().GetKillNum(MonsterId::SLIME);
    world->DoFinishQuest();
    EXPECT_EQ(q->CountStarNum(), 0);
    EXPECT_EQ(q->mPerfectBonusRewardIndex, -1);
    EXPECT_EQ(Has(MaterialId::STONE) + Has(MaterialId::WOOD) + Has(MaterialId::IRON), 0);
    EXPECT_FALSE(q->mNewRecord);
    EXPECT_EQ(g->GetStarSD().GetStarNum(world->mRank, world->mStageNo - 1), 0);
    EXPECT_EQ(g->GetRecordSD().GetKillNum(MonsterId::SLIME), killsBefore + 2);
}

TEST_F(Finish, TheColosseumKeepsItsBestWithTheWornPiecesAndCheckValue) {
    Start(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
    // Start sets up another run, so the result is fetched again before kills are added.
    q = world->GetQuestResult();
    for (int i = 0; i < 3; ++i) q->AddKillMonster(MonsterId::SLIME);
    world->mQuestPlayTime = 12.4f;
    world->DoFinishQuest();
    RecordSaveData& r = g->GetRecordSD();
    EXPECT_TRUE(q->mNewRecord);
    EXPECT_EQ(r.mColosseumScore, 3);
    // The time is kept in whole seconds, 12.4 as 12, and the score is the number of kills.
    EXPECT_EQ(r.mColosseumTime, 12);
    // The check value depends on the stored time and score: with 4 in place of 3 kills it comes
    // out different.
    EXPECT_EQ(r.mRandomSeed, GameCalcUtil::CreateColosseumCheckData(12, 3));
    EXPECT_NE(r.mRandomSeed, GameCalcUtil::CreateColosseumCheckData(12, 4));
    // Wood sword (3), bare hand and face; clothes (2), cloth shoes (2), no ring.
    EXPECT_EQ(r.mColosseumEquip1, 1003001001);
    EXPECT_EQ(r.mColosseumEquip2, 1002002001);
    EXPECT_EQ(r.GetColosseumWeaponId(), WeaponId::WOODSWORD);

    Start(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
    q = world->GetQuestResult();
    for (int i = 0; i < 3; ++i) q->AddKillMonster(MonsterId::SLIME); // equal is no better
    world->mQuestPlayTime = 30.0f;
    world->DoFinishQuest();
    EXPECT_FALSE(q->mNewRecord);
    // The score only ties, so the 30 seconds of this run must not replace the stored 12.
    EXPECT_EQ(r.mColosseumTime, 12);
}
