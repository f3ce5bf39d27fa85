// SPDX-License-Identifier: MIT
// The monster framework: status by level and boss flag through a created
// monster, the life from the magic circle to the end of the death animation,
// the hit rules, and the pool.
#include "MonsterFixture.h"

#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"

using namespace monstertest;
using MonsterFramework = MonsterWorld;

TEST_F(MonsterFramework, LevelGrowthAndBossHpOfACreatedMonster) {
    struct Case {
        MonsterId::ID id;
        int level;
        bool boss;
        int hp;
        int atk;
    } cases[] = {
        {MonsterId::SLIME, 1, false, 30, 10},         // the row's own values
        {MonsterId::SLIME, 6, false, 60, 20},         // level 6 doubles them
        {MonsterId::SLIME, 11, false, 90, 30},        // level 11 triples them
        {MonsterId::SLIME, 10, true, 420, 28},        // a boss has five times the HP, not more attack
        {MonsterId::SLIME, 0, false, 999999999, 0},   // the town's practice monster
        {MonsterId::BEHEMOTH, 1, true, 150, 25},
    };
    for (const Case& c : cases) {
        MonsterSimple* m = Spawn(c.id, c.level, 1.0f, true, c.boss);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetStatus().mMaxHp, c.hp) << c.id << " level " << c.level;
        EXPECT_EQ(m->GetStatus().mNowHp, c.hp);
        EXPECT_EQ(m->GetAttackData().mDamageValue, c.atk);
        EXPECT_TRUE(m->IsLive());
        m->SetObjEnable(false);
    }
}

TEST_F(MonsterFramework, RisesFromTheCircleThenFightsAndOnlyHurtsInBattle) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true);
    EXPECT_EQ(m->GetState(), BaseMonster::BORN);
    EXPECT_TRUE(m->MAGIC_CIRCLE->IsShow());
    EXPECT_FLOAT_EQ(m->BODY_GROUP->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(m->GetAttackData().mMotionRatio, 0.0f);
    EXPECT_TRUE(m->IsMuteki());
    Run(m, 0.6f); // opening ratio 0.6: the circle is fully open, the body not out yet
    EXPECT_FLOAT_EQ(m->MAGIC_CIRCLE->GetOpenRatio(), 1.0f);
    EXPECT_FLOAT_EQ(m->BODY_GROUP->GetLocalScale().x, 0.0f);
    Run(m, 0.5f); // ratio about 0.27: growing out of the circle
    EXPECT_GT(m->BODY_GROUP->GetLocalScale().x, 0.2f);
    EXPECT_LT(m->BODY_GROUP->GetLocalScale().x, 0.8f);
    Run(m, 0.38f);
    EXPECT_EQ(m->GetState(), BaseMonster::BORN);
    Run(m, 0.05f);
    EXPECT_EQ(m->GetState(), BaseMonster::BATTLE);
    EXPECT_FALSE(m->MAGIC_CIRCLE->IsShow());
    EXPECT_FLOAT_EQ(m->GetAttackData().mMotionRatio, 1.0f);
    EXPECT_FALSE(m->IsMuteki());
}

TEST_F(MonsterFramework, ConsecutiveHitsLengthenInvulnerabilityAndWeakenTheKnockBack) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 50, 1.0f, true);
    Born(m);
    const struct {
        float muteki;
        float jump;
    } steps[] = {{0.5f, 0.75f}, {0.625f, 0.5625f}, {0.75f, 0.375f}, {0.875f, 0.1875f}, {1.0f, 0.0f}, {1.0f, 0.0f}};
    for (size_t k = 0; k < std::size(steps); ++k) {
        m->AddDamage(1, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
        EXPECT_FLOAT_EQ(m->GetMutekiCount(), steps[k].muteki) << "hit " << k + 1;
        EXPECT_FLOAT_EQ(m->GetJumpMoveY(), steps[k].jump) << "hit " << k + 1;
        EXPECT_EQ(m->GetState(), BaseMonster::DAMAGE);
        // Land, sit out the invulnerability and hit again inside the 0.5 s window.
        RunUntil(m, 3.0f, [&] { return !m->IsMuteki(); });
        ASSERT_FALSE(m->IsMuteki());
    }
    // A pause longer than the window starts the count again.
    Run(m, 0.6f);
    m->AddDamage(1, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
    EXPECT_FLOAT_EQ(m->GetMutekiCount(), 0.5f);
}

TEST_F(MonsterFramework, KnockBackFliesAwayFromTheFacingLandsSquashesAndFightsOn) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 50, 1.0f, true);
    Born(m);
    float x = m->GetPosX();
    m->AddDamage(1, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
    ASSERT_EQ(m->GetState(), BaseMonster::DAMAGE);
    EXPECT_EQ(m->GetPose(), 2); // the hurt picture
    Run(m, 0.1f);
    // Thrown away from where it faces (a slime picks its facing at birth).
    if (m->IsLeft()) EXPECT_GT(m->GetPosX(), x);
    else EXPECT_LT(m->GetPosX(), x);
    EXPECT_GT(m->GetPosY(), 0.0f);
    int landed = RunUntil(m, 2.0f, [&] { return m->GetState() != BaseMonster::DAMAGE; });
    ASSERT_GT(landed, 0);
    EXPECT_EQ(m->GetState(), BaseMonster::PONYON);
    EXPECT_FLOAT_EQ(m->GetPosY(), 0.0f);
    Run(m, m->GetStatus().mInterval + kFrame);
    EXPECT_EQ(m->GetState(), BaseMonster::BATTLE);
}

TEST_F(MonsterFramework, HitsCountOnlyInTheFightingStatesAndWeakShotsDoNotKnockBack) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 50, 1.0f, true);
    ObjBullet* b = world->BULLET_MANAGER->GetFreeBullet();
    auto shoot = [&](float motion) {
        b->InitBullet(BulletTypeId::HERO_ATTACK, BulletId::ARROW, 5, motion, ElementId::NORMAL, 0, 1.0f, 0.05f, 1.0f,
                      0.0f, true, false, 0.0f, 1.0f);
        m->AddCollideReserveAttacker(b);
        m->DoCollideProcess();
    };
    const int hp = m->GetStatus().mNowHp;
    shoot(1.0f); // still rising from the circle
    EXPECT_EQ(m->GetStatus().mNowHp, hp);
    Born(m);
    bool left = m->IsLeft();
    shoot(0.5f); // weak: damage and invulnerability only
    EXPECT_LT(m->GetStatus().mNowHp, hp);
    EXPECT_EQ(m->GetState(), BaseMonster::BATTLE);
    EXPECT_EQ(m->IsLeft(), left);
    EXPECT_FLOAT_EQ(m->GetMutekiCount(), 0.5f);
    // The small life bar shows the loss at once; its back bar follows later.
    EXPECT_FLOAT_EQ(m->MINI_LIFE_BAR->GetFrontRatio(), m->GetStatus().CalcHpRatio());
    EXPECT_FLOAT_EQ(m->MINI_LIFE_BAR->GetBackRatio(), 1.0f);
    EXPECT_TRUE(m->MINI_LIFE_BAR->IsShown());
    EXPECT_TRUE(m->MINI_LIFE_BAR->SPRITE_METER_FRONT->GetObject()->IsActiveSelf());
    EXPECT_TRUE(m->MINI_LIFE_BAR->IsTicked());
    EXPECT_TRUE(m->MAGIC_CIRCLE->IsTicked());
    const int hp2 = m->GetStatus().mNowHp;
    shoot(1.0f); // invulnerable
    EXPECT_EQ(m->GetStatus().mNowHp, hp2);
}

TEST_F(MonsterFramework, DeathFadesOutFreesTheObjectAndRecordsTheKill) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 1.0f, true);
    Born(m);
    m->AddDamage(1000, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
    EXPECT_EQ(m->GetState(), BaseMonster::DEATH);
    EXPECT_FALSE(m->IsLive());
    EXPECT_EQ(m->GetStatus().mNowHp, 0);
    EXPECT_EQ(world->GetQuestResult()->mKillMonsterMap[MonsterId::SLIME], 1);
    EXPECT_EQ(mgr->CountMonsterNum(), 1); // dying monsters still count
    EXPECT_EQ(mgr->UpdateMonsterManager(kFrame), 0);
    Run(m, 1.1f);
    EXPECT_TRUE(m->IsObjEnable());
    EXPECT_LT(m->SPRITE_BODY->GetColor().a, 0.5f); // fading
    Run(m, 0.2f);
    EXPECT_FALSE(m->IsObjEnable());
    EXPECT_EQ(mgr->CountMonsterNum(), 0);
    EXPECT_EQ(sound.Count(SoundId::SE_DEATH), 1);
}

TEST_F(MonsterFramework, ThePoolGrowsToTenPerClassThenTakesOverTheFirst) {
    std::vector<BaseMonster*> got;
    for (int i = 0; i < 10; ++i) {
        BaseMonster* m = mgr->GetFreeMonster(false, MonsterId::SLIME);
        ASSERT_NE(m, nullptr);
        m->InitMonster(MonsterId::SLIME, 1, false);
        got.push_back(m);
    }
    EXPECT_EQ(mgr->LIST_SIMPLE_MONSTER.size(), 10u);
    EXPECT_EQ(mgr->CountMonsterNum(), 10);
    // Every copy is a monster of the same class with its own parts.
    for (BaseMonster* m : got) {
        ASSERT_NE(dynamic_cast<MonsterSimple*>(m), nullptr);
        EXPECT_EQ(m->BODY_GROUP->GetParent()->GetParent(), m->GetObject());
        EXPECT_EQ(m->DIR_GROUP->GetParent(), m->GetObject());
    }
    EXPECT_EQ(mgr->GetFreeMonster(false, MonsterId::SLIME), nullptr);
    EXPECT_EQ(mgr->GetFreeMonster(true, MonsterId::RABBY), got.front()); // alive, taken over
    // The whole list is the simple monsters and the knights' template, no more.
    const size_t all = mgr->LIST_SIMPLE_MONSTER.size() + mgr->LIST_SKULLKNIGHT_MONSTER.size();
    EXPECT_EQ(mgr->LIST_SIMPLE_MONSTER.size(), 10u);
    EXPECT_EQ(mgr->LIST_ALL_MONSTER.size(), all);
    EXPECT_TRUE(mgr->IsExistMonster(MonsterId::SLIME));
    EXPECT_FALSE(mgr->IsExistMonster(MonsterId::GOLEM));
    got[3]->SetObjEnable(false);
    EXPECT_EQ(mgr->GetFreeMonster(false, MonsterId::SLIME), got[3]);
    mgr->InitMonstertManager();
    EXPECT_EQ(mgr->CountMonsterNum(), 0);
    EXPECT_EQ(mgr->LIST_ALL_MONSTER.size(), all); // never shrinks
}

TEST_F(MonsterFramework, AHitOfNoDamageStillCountsStopsTheWorldAndStartsInvulnerability) {
    MonsterSimple* m = Spawn(MonsterId::SLIME, 5, 1.0f, true);
    Born(m);
    ASSERT_EQ(m->GetState(), BaseMonster::BATTLE);
    world->COMBO_BOARD->InitComboBoard(2);
    world->mHitStopCount = 0.0f;
    world->mShakeCount = 0.0f;
    const int hp = m->GetStatus().mNowHp;
    m->AddDamage(0, false, ElementId::NORMAL, 0, SoundId::SE_DAMAGE, 0.0f, true);
    EXPECT_EQ(m->GetStatus().mNowHp, hp);
    EXPECT_EQ(world->COMBO_BOARD->GetComboNum(), 1);
    EXPECT_FLOAT_EQ(world->mHitStopCount, 0.1f);
    EXPECT_FLOAT_EQ(world->mShakeCount, 0.2f);
    EXPECT_FLOAT_EQ(m->GetMutekiCount(), 0.5f);
    EXPECT_EQ(m->GetState(), BaseMonster::DAMAGE);
    int shown = 0;
    for (DamageLabel* l : world->DMG_LBL_MANAGER->LIST_DMG_LBL) shown += l->GetObject()->IsActiveSelf();
    EXPECT_EQ(shown, 0);
    // A hit with some damage does show its number.
    RunUntil(m, 3.0f, [&] { return !m->IsMuteki(); });
    m->AddDamage(3, false, ElementId::NORMAL, 0, SoundId::SE_DAMAGE, 0.0f, false);
    shown = 0;
    for (DamageLabel* l : world->DMG_LBL_MANAGER->LIST_DMG_LBL) shown += l->GetObject()->IsActiveSelf();
    EXPECT_EQ(shown, 1);
}
