// SPDX-License-Identifier: MIT
// The quest world's frame: countdown and slow motion, slow death, hit stop,
// the view, the spawn cadence and placement, and the end of a quest.
#include "bestiary/MonsterParamData.h"
#include "TestWorld.h"
#include "battle/FinishCurtain.h"
#include "battle/QuestClock.h"
#include "battle/UnitHero.h"
#include "equipment/HeroStatusData.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "quests/ColosseumMaster.h"
#include "quests/QuestResultData.h"
#include "ui/AudioManager.h"
#include "save/Global.h"
#include "save/SystemSaveData.h"

#include <cmath>
#include <set>

using testworld::World;

namespace {
// A stage's boss or ordinary-monster field: guard digit, the first digit
// (boss position in tenths, or encounter weight), level, kind.
int PackStageMonster(int first, int level, int kind) {
    return 1000000000 + first * 100000000 + level * 1000 + kind;
}

// Empties the boss and the three ordinary slots of a stage.
void SetNoMonsters(StageParamData& p) {
    p.mBossInfo = PackStageMonster(0, 1, MonsterId::ZERO);
    p.mZakoInfo1 = PackStageMonster(0, 1, MonsterId::ZERO);
    p.mZakoInfo2 = PackStageMonster(0, 1, MonsterId::ZERO);
    p.mZakoInfo3 = PackStageMonster(0, 1, MonsterId::ZERO);
}

constexpr float kFrame = 1.0f / 60.0f;

// The add timer runs on the world's scaled time, so its drop shows the scale.
float ScaledDt(WorldManager* w, float dt) {
    w->mMonsterAddCountNow = 3.0f;
    float before = w->mMonsterAddCountNow;
    w->UpdateWorldManager(dt);
    return before - w->mMonsterAddCountNow;
}

int EnabledMonsters(WorldManager* w) { return w->MONSTER_MANAGER->CountMonsterNum(); }
} // namespace

TEST_F(World, StageTypesComeFromRankAndStage) {
    EXPECT_EQ(WorldManager::StageTypeOf(0, 1), WorldManager::TOWN);
    EXPECT_EQ(WorldManager::StageTypeOf(0, 2), WorldManager::COLOSSEUM);
    EXPECT_EQ(WorldManager::StageTypeOf(1, 1), WorldManager::ZERO);
    EXPECT_EQ(WorldManager::StageTypeOf(0, 3), WorldManager::ZERO);
    Start(0, 1);
    EXPECT_FLOAT_EQ(world->mQuestTimer, 0.0f); // the town has no countdown
    EXPECT_FALSE(world->IsPause());            // the open menu does not pause the town
    StartWideQuest();
    EXPECT_FLOAT_EQ(world->mQuestTimer, 40.0f);
    EXPECT_FLOAT_EQ(world->mReserveBgmCount, 1.9f);
    EXPECT_FLOAT_EQ(BaseObj::msFieldRightEdge, world->GetFieldWidth());
}

TEST_F(World, CountdownStopsTheMusicAndOpensTheCurtainOnTheCrossingFrame) {
    StartWideQuest();
    AudioManager::Instance().PlayBgm(SoundId::BGM_LEISURELY_PLAIN, true);
    world->mReserveBgmCount = 0.0f;
    world->mQuestTimer = 1.2f;
    Step(0.3f);
    EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::NUM); // stopped
    EXPECT_FALSE(world->FINISH_CURTAIN->IsOpenCurtain());
    world->mQuestTimer = 0.1f;
    Step(0.2f);
    EXPECT_FLOAT_EQ(world->mQuestTimer, 0.0f);
    EXPECT_TRUE(world->FINISH_CURTAIN->IsOpenCurtain());
    EXPECT_EQ(sound.Count(SoundId::JINGLE_QUEST_FINISH), 1);
    EXPECT_TRUE(world->IsPause());
    float play = world->mQuestPlayTime;
    Step(0.5f);
    EXPECT_FLOAT_EQ(world->mQuestPlayTime, play); // the world stands still under the curtain
}

TEST_F(World, TheLastTwoSecondsRunDownIntoSlowMotion) {
    StartWideQuest();
    world->mQuestTimer = 10.0f;
    EXPECT_NEAR(ScaledDt(world, 0.1f), 0.1f, 1e-5);
    world->mQuestTimer = 1.1f; // 1.0 left after the frame: half speed
    EXPECT_NEAR(ScaledDt(world, 0.1f), 0.05f, 1e-5);
    world->mQuestTimer = 0.6f;
    EXPECT_NEAR(ScaledDt(world, 0.1f), 0.1f * 0.25f, 1e-5);
    EXPECT_NEAR(world->mQuestPlayTime, 0.3f, 1e-5); // play time counts unscaled
    EXPECT_FLOAT_EQ(world->QUEST_CLOCK->GetMeterFill(), 1.0f / 20.0f);
}

TEST_F(World, QuestClockDropsInTwentieths) {
    StartWideQuest();
    struct Case {
        float timer, fill;
    } cases[] = {{39.9f, 1.0f}, {38.0f, 0.95f}, {37.9f, 0.95f}, {20.5f, 0.55f}, {0.05f, 0.05f}};
    for (const Case& c : cases) {
        world->QUEST_CLOCK->SetMeterRatio(c.timer / 40.0f);
        EXPECT_NEAR(world->QUEST_CLOCK->GetMeterFill(), c.fill, 1e-6) << c.timer;
    }
}

TEST_F(World, HpZeroStartsASlowDeathWithTheGameOverJingle) {
    StartWideQuest();
    hero->GetStatus()->mNowHp = 0;
    Step(0.1f);
    EXPECT_FLOAT_EQ(world->mDeathSlowCount, 3.0f);
    // Half speed at first, slowing towards a stop.
    EXPECT_NEAR(ScaledDt(world, 0.3f), 0.3f * 0.5f * (2.7f / 3.0f), 1e-5);
    EXPECT_EQ(sound.Count(SoundId::JINGLE_GAMEOVER), 0);
    ScaledDt(world, 0.3f); // 2.4 left
    EXPECT_EQ(sound.Count(SoundId::JINGLE_GAMEOVER), 0);
    ScaledDt(world, 0.3f); // crosses 2.25
    EXPECT_EQ(sound.Count(SoundId::JINGLE_GAMEOVER), 1);
    ScaledDt(world, 0.3f);
    EXPECT_EQ(sound.Count(SoundId::JINGLE_GAMEOVER), 1);
    for (int i = 0; i < 7 && !world->FINISH_CURTAIN->IsOpenCurtain(); ++i) Step(0.3f);
    EXPECT_TRUE(world->FINISH_CURTAIN->IsOpenCurtain());
    EXPECT_FLOAT_EQ(world->mDeathSlowCount, 0.0f);
    EXPECT_FALSE(world->IsFinished()); // the result comes with the curtain
}

TEST_F(World, RetireFinishesAtOnceWithoutTheJingle) {
    StartWideQuest();
    hero->GetStatus()->mNowHp = -1;
    Step(0.1f);
    EXPECT_EQ(hero->GetStatus()->mNowHp, 0);
    EXPECT_TRUE(world->IsFinished());
    EXPECT_FLOAT_EQ(world->mDeathSlowCount, 0.0f);
    EXPECT_EQ(menus.resultOpenCount, 1);
    EXPECT_EQ(sound.Count(SoundId::JINGLE_GAMEOVER), 0);
}

TEST_F(World, HitStopHoldsSpawnsAndObjectsButNotTimerScrollOrShake) {
    StartWideQuest();
    hero->SetPos(1.4f, 0.0f); // away from the walls, facing right
    hero->SetLeftFlg(false, false);
    world->SetScrollPos(1.4f, true);
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    ASSERT_TRUE(hero->IsAttacking());
    float heroX = hero->GetPosX();
    world->mHitStopCount = 0.1f;
    world->mShakeCount = 0.5f;
    world->mMonsterAddCountNow = 3.0f;
    world->mMonsterRespawnCountNow = 0.01f;
    world->mScrollPosXTCurrent = world->mScrollPosXTarget + 0.3f;
    int monsters = EnabledMonsters(world);
    float timer = world->mQuestTimer;
    float scroll = world->mScrollPosXTCurrent;
    Step(0.05f);
    EXPECT_FLOAT_EQ(hero->GetPosX(), heroX);
    EXPECT_FLOAT_EQ(world->mMonsterAddCountNow, 3.0f);
    EXPECT_FLOAT_EQ(world->mMonsterRespawnCountNow, 0.01f);
    EXPECT_EQ(EnabledMonsters(world), monsters);
    EXPECT_NEAR(world->mQuestTimer, timer - 0.05f, 1e-5);
    EXPECT_NE(world->mScrollPosXTCurrent, scroll);
    EXPECT_NEAR(world->mShakeCount, 0.45f, 1e-5);
    Step(0.06f); // the hit stop runs out: everything moves again next frame
    Step(0.05f);
    EXPECT_GT(hero->GetPosX(), heroX);
    EXPECT_LT(world->mMonsterAddCountNow, 3.0f);
}

TEST_F(World, ShakeMovesTheWorldAndPutsItBack) {
    StartWideQuest();
    world->mShakeCount = 0.2f;
    std::set<std::pair<int, int>> offsets;
    for (int i = 0; i < 11; ++i) {
        Step(kFrame);
        const auto& p = world->GetObject()->GetLocalPosition();
        offsets.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        EXPECT_LE(std::fabs(p.x), 0.0100001f);
        EXPECT_LE(std::fabs(p.y), 0.0100001f);
    }
    EXPECT_GT(offsets.size(), 1u);
    Step(kFrame);
    Step(kFrame);
    EXPECT_FLOAT_EQ(world->GetObject()->GetLocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(world->GetObject()->GetLocalPosition().y, 0.0f);
}

TEST_F(World, ScrollClampsHalfAScreenFromTheEdgesAndEasesIn) {
    StartWideQuest();
    float w = world->GetFieldWidth();
    ASSERT_GT(w, 1.4f);
    // The hero near each edge (not at it, where the view goes further out to
    // show all of the hero).
    hero->SetPos(0.3f, 0.0f);
    world->SetScrollPos(0.1f, true);
    EXPECT_FLOAT_EQ(world->mScrollPosXTarget, -0.7f);
    EXPECT_FLOAT_EQ(world->SCROLL_GROUP->GetLocalPosition().x, -0.7f);
    hero->SetPos(w - 0.3f, 0.0f);
    world->SetScrollPos(w + 1.0f, false);
    EXPECT_FLOAT_EQ(world->mScrollPosXTarget, -(w - 0.7f));
    EXPECT_FLOAT_EQ(world->mScrollPosXTCurrent, -0.7f); // not instant
    // Smooth scroll: current += dt x ((target - current) x 2 - 0.05) towards a
    // smaller target (the hero in the middle, in view all the way).
    const float mid = w * 0.5f;
    hero->SetPos(mid, 0.0f);
    world->SetScrollPos(mid - 0.3f, true);
    world->SetScrollPos(mid + 0.3f, false);
    float cur = world->mScrollPosXTCurrent, tgt = world->mScrollPosXTarget;
    Step(0.1f);
    EXPECT_NEAR(world->mScrollPosXTCurrent, cur + 0.1f * ((tgt - cur) * 2.0f - 0.05f), 1e-5);
    for (int i = 0; i < 200; ++i) Step(0.1f);
    EXPECT_FLOAT_EQ(world->mScrollPosXTCurrent, tgt); // clamped on arrival, no overshoot
    // Towards a larger target, the small constant is added.
    world->SetScrollPos(mid - 0.3f, false);
    cur = world->mScrollPosXTCurrent;
    tgt = world->mScrollPosXTarget;
    Step(0.1f);
    EXPECT_NEAR(world->mScrollPosXTCurrent, cur + 0.1f * ((tgt - cur) * 2.0f + 0.05f), 1e-5);
}

TEST_F(World, TheViewLeadsAMovingHeroAndHoldsForAStandingOne) {
    StartWideQuest();
    hero->SetPos(1.4f, 0.0f);
    hero->SetLeftFlg(false, false); // facing right, whatever the stage's start
    world->SetScrollPos(1.4f, true);
    Step(kFrame);
    EXPECT_FLOAT_EQ(world->mScrollPosXTarget, -1.4f); // standing: the view stays
    hero->DoAttack(1.0f, 0.0f, 1.0f);
    float x = hero->GetPosX();
    Step(kFrame);
    EXPECT_NEAR(world->mScrollPosXTarget, -(x + 0.3f), 1e-5);
    hero->DoAttack(1.0f, 180.0f, 1.0f);
    hero->SetLeftFlg(true, false);
    x = hero->GetPosX();
    Step(kFrame);
    EXPECT_NEAR(world->mScrollPosXTarget, -(x - 0.3f), 1e-5);
}

TEST_F(World, FixedMonstersFirstThenDrawnOnesAtTheCadence) {
    StartWideQuest();
    StageParamData& p = world->mStageParam;
    p.mBossInfo = PackStageMonster(9, p.GetBossLevel(), p.GetBossId()); // boss at ratio 0.9
    p.mZakoInfo1 = PackStageMonster(0, p.GetZakoLevel(0), p.GetZakoId(0)); // all three slots fixed
    p.mZakoInfo2 = PackStageMonster(0, p.GetZakoLevel(1), p.GetZakoId(1));
    p.mZakoInfo3 = PackStageMonster(0, p.GetZakoLevel(2), p.GetZakoId(2));
    float w = world->GetFieldWidth();
    for (int n = 0; n < 4; ++n) world->CreateMonster();
    // The pool keeps one list per monster class, so the list's order is not
    // the order of creation: find each by its place.
    std::vector<BaseMonster*> made;
    for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList())
        if (m->IsObjEnable()) made.push_back(m);
    ASSERT_EQ(made.size(), 4u);
    auto at = [&](float x) -> BaseMonster* {
        for (BaseMonster* m : made)
            if (std::fabs(m->GetPosX() - x) < 1e-4f) return m;
        return nullptr;
    };
    BaseMonster* boss = at(0.9f * w);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetStatus().mParam->GetMonsterId(), p.GetBossId());
    EXPECT_TRUE(boss->GetStatus().mBossFlg);
    EXPECT_NE(at(1.0f * w - 0.9f * w), nullptr); // 1.0 -> 0.1
    BaseMonster* third = at(0.3f * w);           // 1.2 -> 0.3
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetStatus().mParam->GetMonsterId(), p.GetZakoId(2));
    EXPECT_FALSE(third->IsLeft());
    world->CreateMonster(); // the fifth is drawn
    BaseMonster* fifth = nullptr;
    for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList())
        if (m->IsObjEnable() && std::find(made.begin(), made.end(), m) == made.end()) fifth = m;
    ASSERT_NE(fifth, nullptr);
    EXPECT_FALSE(fifth->GetStatus().mBossFlg);
}

TEST_F(World, RespawnKeepsTheMinimumAndAddsUpToTheMaximum) {
    StartWideQuest();
    const StageParamData& p = world->mStageParam;
    const int minNum = p.GetMonsterNumMin(), maxNum = p.GetMonsterNumMax();
    ASSERT_LE(minNum, 6); // reached before the first add, 4 s in
    ASSERT_GT(maxNum, minNum);
    ASSERT_EQ(EnabledMonsters(world), 0);
    // One more at every check (each 0.5 s) up to the minimum, and no more
    // while the add timer (4 s) has not run out.
    for (int check = 1; check <= 7; ++check) {
        Step(0.5f);
        EXPECT_EQ(EnabledMonsters(world), std::min(check, minNum)) << "check " << check;
    }
    // The add timer runs out at 4 s and lets one more in at the next check.
    for (int i = 0; i < 12; ++i) Step(0.05f);
    EXPECT_EQ(EnabledMonsters(world), minNum + 1);
    // Every 4 s another, up to the maximum.
    for (int i = 0; i < 400; ++i) Step(0.1f);
    EXPECT_EQ(EnabledMonsters(world), maxNum);
}

TEST_F(World, EncounterDoublesSpawnsAndHalvesTheAddPeriod) {
    WorldSaveLink::GetShareHeroStatusData()->SetTrialSkillPoint(SkillId::ENCOUNTER, 10);
    StartWideQuest();
    EXPECT_FLOAT_EQ(world->mMonsterAddCountMax, 2.0f);
    Step(0.5f);
    EXPECT_EQ(EnabledMonsters(world), 2);
}

TEST_F(World, ANewMonsterAtOnceWhenNoneIsAliveOutsideTheTown) {
    StartWideQuest();
    Step(kFrame);
    EXPECT_EQ(EnabledMonsters(world), 1);
    Start(0, 1);
    Step(kFrame, 30);
    EXPECT_EQ(EnabledMonsters(world), 0);
}

TEST_F(World, ANoneKindCreatesNothingEvenWhenAskedEveryFrame) {
    StartWideQuest();
    // A stage whose fixed and drawn kinds are all none.
    SetNoMonsters(world->mStageParam);
    world->mRank = 0;
    world->mStageNo = 1;
    Step(kFrame, 20);
    EXPECT_EQ(EnabledMonsters(world), 0);
    EXPECT_EQ(world->mMonsterCreateNum, 20); // asked once a frame, nothing made
    // No more than the templates of the two monster classes.
    EXPECT_TRUE(world->MONSTER_MANAGER->GetMonsterList().size() <= 2u);
}

TEST_F(World, RandomPlacementAlternatesAndKeepsTheFirstFiveAway) {
    StartWideQuest();
    float w = world->GetFieldWidth();
    for (int round = 0; round < 60; ++round) {
        world->MONSTER_MANAGER->InitMonstertManager();
        hero->SetPos(w * 0.5f, 0.0f);
        world->mMonsterCreateNum = 5; // past the fixed slots
        for (int k = 0; k < 2; ++k) {
            int n = world->mMonsterCreateNum;
            world->CreateMonster();
            BaseMonster* m = nullptr;
            for (BaseMonster* x : world->MONSTER_MANAGER->GetMonsterList())
                if (x->IsObjEnable()) m = x;
            ASSERT_NE(m, nullptr);
            if (n % 2 == 1) EXPECT_LE(m->GetPosX(), w * 0.5f + 1e-4) << "odd: behind";
            else EXPECT_GE(m->GetPosX(), w * 0.5f - 0.01f) << "even: ahead";
            EXPECT_GE(m->GetPosX(), 0.0f);
            EXPECT_LE(m->GetPosX(), w);
            EXPECT_FLOAT_EQ(m->GetPosX() * 100.0f, std::floor(m->GetPosX() * 100.0f + 1e-3f)); // whole hundredths
            m->SetObjEnable(false);
        }
    }
    // The first five never land within 0.2 of the hero.
    for (int round = 0; round < 60; ++round) {
        world->MONSTER_MANAGER->InitMonstertManager();
        SetNoMonsters(world->mStageParam); // fixed slots empty: every one is drawn
        world->mMonsterCreateNum = 0;
        hero->SetPos(w * 0.3f, 0.0f);
        for (int n = 0; n < 5; ++n) {
            world->CreateMonster();
            for (BaseMonster* x : world->MONSTER_MANAGER->GetMonsterList())
                if (x->IsObjEnable()) {
                    EXPECT_GE(std::fabs(x->GetPosX() - hero->GetPosX()), 0.2f - 0.011f);
                    x->SetObjEnable(false);
                }
        }
    }
}

TEST_F(World, ColosseumBossesLevelsAndTheTwoSecondBonus) {
    Start(0, 2);
    world->mQuestTimer = 30.0f;
    const auto& bosses = ColosseumMaster::BOSS_ARRAY;
    for (int n = 0; n < 20; ++n) {
        world->CreateMonster();
        BaseMonster* m = nullptr;
        for (BaseMonster* x : world->MONSTER_MANAGER->GetMonsterList())
            if (x->IsObjEnable()) m = x;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetStatus().mLevel, n / 3 + 5) << n;
        EXPECT_FALSE(m->GetStatus().mBossFlg);
        if (n == 9) {
            EXPECT_EQ(m->GetStatus().mParam->GetMonsterId(), bosses[0]);
        } else if (n == 19) {
            EXPECT_EQ(m->GetStatus().mParam->GetMonsterId(), bosses[1]);
        } else if (n == 3) {
            EXPECT_EQ(m->GetStatus().mLevel, 6);
        } else if (n == 2) {
            EXPECT_FLOAT_EQ(world->mQuestTimer, 36.0f);
        }
        m->SetObjEnable(false);
    }
    EXPECT_FLOAT_EQ(world->mQuestTimer, 40.0f); // capped
}

TEST_F(World, TheFinishCurtainEndsTheQuestOnce) {
    StartWideQuest();
    world->FINISH_CURTAIN->OpenCurtain();
    for (int i = 0; i < 300; ++i) world->FINISH_CURTAIN->Update(kFrame); // 5 s
    EXPECT_TRUE(world->IsFinished());
    EXPECT_EQ(menus.resultOpenCount, 1);
    EXPECT_EQ(WorldSaveLink::GetSaveCount(), 1);
    EXPECT_EQ(WorldSaveLink::GetTotalQuestNum(), 1);
    EXPECT_FLOAT_EQ(world->FINISH_CURTAIN->CalcOpacity(), FinishCurtain::CURTAIN_OPACITY);
    // Opacity over the 2 s: none, fading in, then held.
    world->FINISH_CURTAIN->OpenCurtain();
    EXPECT_FLOAT_EQ(world->FINISH_CURTAIN->CalcOpacity(), 0.0f);
    for (int i = 0; i < 60; ++i) world->FINISH_CURTAIN->Update(kFrame);
    EXPECT_NEAR(world->FINISH_CURTAIN->CalcOpacity(), 0.7f, 1e-4); // r = 0.5
    for (int i = 0; i < 70; ++i) world->FINISH_CURTAIN->Update(kFrame);
    EXPECT_EQ(menus.resultOpenCount, 2); // a second opening finishes again
}

TEST_F(World, TheEndOfAQuestAddsKillsToTheTotals) {
    StartWideQuest();
    world->GetQuestResult()->AddKillMonster(MonsterId::SLIME);
    world->GetQuestResult()->AddKillMonster(MonsterId::SLIME);
    world->DoFinishQuest();
    EXPECT_EQ(WorldSaveLink::GetTotalKillNum(), 2);
    EXPECT_TRUE(world->GetQuestResult()->mFinishFlg);
    StartWideQuest();
    EXPECT_FALSE(world->IsFinished()); // a new set-up clears the mark
}

TEST_F(World, ReleasesDuringAPauseAreIgnored) {
    StartWideQuest();
    world->SWITCH_CURTAIN->DoAction(0.0f, 1.0f, 0.3f);
    ASSERT_TRUE(world->IsPause());
    world->InputSlingPower(1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
}

// Tips and the review board at set-up: until two tips have been shown every
// quest start shows one and the town none, whatever the caller asked; after
// that the caller decides. The review board is asked for only on the way back
// to the town with tips, and only at total quest counts 0, 17, 34, ...
TEST_F(World, TipsAndTheReviewBoardAtSetUp) {
    SystemSaveData& sys = Global::Instance().GetSystemSD();
    struct Case {
        int tipsIndex;
        bool town, printTips;
        int totalQuests;
        bool reviewed;
        bool tipsOpen, reviewAsked;
    } cases[] = {
        {0, false, false, 0, false, true, false},  // early quests always show a tip
        {1, true, true, 17, false, false, false},  // the early town shows none, so no review either
        {2, false, false, 0, false, false, false}, // later the caller decides
        {2, false, true, 17, false, true, false},  // a quest start never asks for a review
        {2, true, true, 17, false, true, true},
        {2, true, true, 34, false, true, true},
        {2, true, true, 0, false, true, true},
        {2, true, true, 18, false, true, false},
        {2, true, false, 17, false, false, false},
        {2, true, true, 17, true, true, false},    // already reviewed
    };
    for (const Case& c : cases) {
        menus.Reset();
        sys.mTipsIndex = c.tipsIndex;
        sys.mTotalQuestNum = c.totalQuests;
        sys.mReviewRequestFlg = c.reviewed;
        int rank = 1, stageNo = 1;
        if (c.town) rank = 0;
        world->InitWorldManager(rank, stageNo, c.printTips);
        EXPECT_EQ(menus.tipsOpen, c.tipsOpen)
            << "tips " << c.tipsIndex << " town " << c.town << " print " << c.printTips;
        EXPECT_EQ(menus.reviewOpenCount, c.reviewAsked ? 1 : 0)
            << "tips " << c.tipsIndex << " town " << c.town << " print " << c.printTips << " quests " << c.totalQuests;
    }
}

// A monster called from the collection book: the pool is reset, one
// monster of that kind at level 0 without the boss mark, on the ground and
// never within 0.2 of the hero.
TEST_F(World, ACalledMonsterReplacesTheFieldsMonsters) {
    StartWideQuest();
    for (int i = 0; i < 3; ++i) world->CreateMonster();
    ASSERT_EQ(EnabledMonsters(world), 3);
    const float w = world->GetFieldWidth();
    for (float heroRatio : {0.1f, 0.5f, 0.9f}) {
        for (int k = 0; k < 20; ++k) {
            hero->SetPos(heroRatio * w, 0.0f);
            world->CreatePet(MonsterId::SLIME);
            std::vector<BaseMonster*> made;
            for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList())
                if (m->IsObjEnable()) made.push_back(m);
            ASSERT_EQ(made.size(), 1u);
            BaseMonster* pet = made.front();
            // The rest of the pool was reset, not just hidden.
            for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList()) {
                if (m != pet) {
                    EXPECT_EQ(m->GetMonsterId(), MonsterId::ZERO);
                }
            }
            EXPECT_EQ(pet->GetStatus().mParam->GetMonsterId(), MonsterId::SLIME);
            EXPECT_EQ(pet->GetStatus().mLevel, 0);
            EXPECT_FALSE(pet->GetStatus().mBossFlg);
            EXPECT_FLOAT_EQ(pet->GetPosY(), 0.0f);
            EXPECT_GE(std::fabs(pet->GetPosX() - hero->GetPosX()), 0.2f - 1e-5f) << heroRatio;
            EXPECT_GE(pet->GetPosX(), -0.4f);
            EXPECT_LE(pet->GetPosX(), w + 0.4f);
        }
    }
}
