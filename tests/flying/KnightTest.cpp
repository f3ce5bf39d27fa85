// SPDX-License-Identifier: MIT
// The skull knight and the lizardman: the move each picks by the angle at
// which it sees the hero, the sword box of each pose, a hit ending a ground
// tackle, the bounce after landing.
#include "FlyingFixture.h"
#include "battle/Colliders.h"
#include "monsters/MonsterSkullknight.h"

#include <cmath>

using flying::Field;

namespace {
// Frames until the knight stands on the ground in battle, ready to choose.
bool ReadyToChoose(MonsterSkullknight* k) {
    return k->GetState() == BaseMonster::BATTLE && !k->IsJumping() && !(k->GetTackleCount() > 0.0f);
}
} // namespace

TEST_F(Field, KnightsComeFromTheirOwnClassWhoseCopiesKeepIt) {
    for (MonsterId::ID id : {MonsterId::SKULLKNIGHT, MonsterId::LIZARDMAN, MonsterId::SKULLKNIGHT}) {
        auto* k = Spawn<MonsterSkullknight>(id, 3, 1.0f, 2.0f);
        ASSERT_NE(k, nullptr) << static_cast<int>(id);
        EXPECT_NE(k->WEAPON_COLLIDER, nullptr);
        EXPECT_EQ(k->WEAPON_COLLIDER->OWNER, k); // a copy's sword belongs to the copy
    }
}

TEST_F(Field, TheHeroStraightAboveMakesTheSkullKnightJumpWithItsOverheadSword) {
    auto* k = Spawn<MonsterSkullknight>(MonsterId::SKULLKNIGHT, 3, 1.0f, 1.0f, 0.4f);
    ASSERT_NE(k, nullptr);
    ASSERT_GT(Until(k, [&] { return ReadyToChoose(k); }, 600), 0);
    Frame(k);
    EXPECT_EQ(k->GetPose(), MonsterSkullknight::VERTICAL);
    EXPECT_FLOAT_EQ(k->GetTackleSpeed(), 0.0f);
    EXPECT_GT(k->GetJumpMoveY(), 0.0f);
    engine::SceneObject* sword = k->WEAPON_COLLIDER->GetObject();
    EXPECT_TRUE(sword->IsActiveSelf());
    EXPECT_FLOAT_EQ(sword->GetLocalScale().x, 15.0f); // the wide box above it
    EXPECT_FLOAT_EQ(sword->GetLocalScale().y, 15.0f);
    EXPECT_GT(sword->GetLocalPosition().y, 0.09f);
}

TEST_F(Field, TheHeroAboveMakesTheLizardmanLeapTowardsTheNearerEdge) {
    struct Case {
        float ratio;   // the lizardman's place across the field
        float towards; // the sign of its leap
    } cases[] = {{0.3f, -1.0f}, {0.7f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const float x = c.ratio * BaseObj::msFieldRightEdge;
        auto* k = Spawn<MonsterSkullknight>(MonsterId::LIZARDMAN, 3, x, x, 0.4f);
        ASSERT_NE(k, nullptr);
        ASSERT_GT(Until(k, [&] { return ReadyToChoose(k); }, 600), 0);
        hero->SetPos(k->GetPosX(), 0.4f);
        Frame(k);
        EXPECT_EQ(k->GetPose(), MonsterSkullknight::STAND);
        EXPECT_GT(k->GetTackleSpeed() * c.towards, 0.0f);
        EXPECT_FALSE(k->WEAPON_COLLIDER->GetObject()->IsActiveSelf());
        k->SetObjEnable(false);
    }
}

TEST_F(Field, TheHeroLevelOnTheGroundStartsATackleThatAHitEnds) {
    for (MonsterId::ID id : {MonsterId::SKULLKNIGHT, MonsterId::LIZARDMAN}) {
        SCOPED_TRACE(static_cast<int>(id));
        auto* k = Spawn<MonsterSkullknight>(id, 3, 1.0f, 1.8f);
        ASSERT_NE(k, nullptr);
        ASSERT_GT(Until(k, [&] { return ReadyToChoose(k); }, 600), 0);
        hero->SetPos(k->GetPosX() + 0.8f, 0.0f);
        Frame(k);
        EXPECT_EQ(k->GetPose(), MonsterSkullknight::TACKLE);
        EXPECT_GT(k->GetTackleCount(), 0.9f);
        EXPECT_TRUE(k->WEAPON_COLLIDER->GetObject()->IsActiveSelf());
        // It rushes towards the hero.
        const float x0 = k->GetPosX();
        for (int i = 0; i < 10; ++i) Frame(k);
        EXPECT_GT(k->GetPosX(), x0 + 0.05f);
        EXPECT_GT(k->GetTackleCount(), 0.0f);
        k->AddDamage(1, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.3f, true);
        EXPECT_FLOAT_EQ(k->GetTackleCount(), 0.0f);
        k->SetObjEnable(false);
    }
}

TEST_F(Field, ALandingKnightBouncesBeforeItsNextMove) {
    auto* k = Spawn<MonsterSkullknight>(MonsterId::SKULLKNIGHT, 3, 1.0f, 1.4f, 0.3f);
    ASSERT_NE(k, nullptr);
    // Hero diagonally above: a leap, a step or a step back, all in the air.
    ASSERT_GT(Until(k, [&] { return ReadyToChoose(k); }, 600), 0);
    Frame(k);
    ASSERT_TRUE(k->IsJumping());
    ASSERT_GT(Until(k, [&] { return !k->IsJumping(); }, 600), 0);
    EXPECT_EQ(k->GetState(), BaseMonster::PONYON);
    EXPECT_EQ(k->GetPose(), MonsterSkullknight::LANDING);
    // No move during the bounce (its row's interval), then one at once.
    const float interval = k->GetStatus().mInterval;
    int frames = Until(k, [&] { return k->GetState() == BaseMonster::BATTLE; }, 600);
    EXPECT_NEAR(frames * flying::kFrame, interval, 2.0f * flying::kFrame);
    EXPECT_FALSE(k->IsJumping());
    Frame(k);
    EXPECT_TRUE(k->IsJumping() || k->GetTackleCount() > 0.0f);
}

TEST_F(Field, EveryPoseHasTheBoxesOfItsKind) {
    struct Case {
        MonsterId::ID id;
        int pose;
        int body, sword;
    } cases[] = {
        {MonsterId::SKULLKNIGHT, 3, 1510208100, 1610308040}, {MonsterId::SKULLKNIGHT, 4, 1490310090, 1541204120},
        {MonsterId::SKULLKNIGHT, 5, 1500210090, 1470915150}, {MonsterId::SKULLKNIGHT, 1, 1500208110, 0},
        {MonsterId::LIZARDMAN, 3, 1490210120, 1590711035},   {MonsterId::LIZARDMAN, 4, 1480410120, 1590503115},
        {MonsterId::LIZARDMAN, 5, 1490211120, 0},            {MonsterId::LIZARDMAN, 0, 1490211120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        EXPECT_EQ(MonsterSkullknight::GetBodyBox(c.id, c.pose), c.body);
        EXPECT_EQ(MonsterSkullknight::GetWeaponBox(c.id, c.pose), c.sword);
    }
    // Applied: the lizardman's tackle sword, offset (9, 7), 11 x 3 pixels, 5 steps of 9 degrees.
    auto* k = Spawn<MonsterSkullknight>(MonsterId::LIZARDMAN, 3, 1.0f, 2.0f);
    ASSERT_NE(k, nullptr);
    k->EditPose(MonsterSkullknight::TACKLE);
    engine::SceneObject* sword = k->WEAPON_COLLIDER->GetObject();
    ASSERT_TRUE(sword->IsActiveSelf());
    EXPECT_FLOAT_EQ(sword->GetLocalScale().x, 11.0f);
    EXPECT_FLOAT_EQ(sword->GetLocalScale().y, 3.0f);
    EXPECT_NEAR(sword->GetLocalPosition().x, 0.09f + 0.005f, 1e-5f);
    EXPECT_NEAR(sword->GetLocalPosition().y, 0.07f + 0.015f, 1e-5f);
    EXPECT_NEAR(sword->GetLocalEuler().z, 5.0f * 9.0f, 1e-4f);
    k->EditPose(MonsterSkullknight::LANDING);
    EXPECT_FALSE(sword->IsActiveSelf());
}

TEST_F(Field, ALizardmansHoppingTackleSlidesOnAlongTheGroundUntilItsTimeRunsOut) {
    auto* k = Spawn<MonsterSkullknight>(MonsterId::LIZARDMAN, 3, 0.6f, 1.8f);
    ASSERT_NE(k, nullptr);
    ASSERT_GT(Until(k, [&] { return ReadyToChoose(k); }, 600), 0);
    hero->SetPos(k->GetPosX() + 1.2f, 0.0f);
    Frame(k);
    ASSERT_EQ(k->GetPose(), MonsterSkullknight::TACKLE);
    ASSERT_TRUE(k->IsJumping()); // the lizardman's tackle starts with a hop
    ASSERT_GT(Until(k, [&] { return !k->IsJumping(); }, 120), 0);
    // Touching down it neither bounces nor stops: the tackle goes on.
    EXPECT_EQ(k->GetState(), BaseMonster::BATTLE);
    EXPECT_EQ(k->GetPose(), MonsterSkullknight::TACKLE);
    EXPECT_GT(k->GetTackleCount(), 0.0f);
    const float x0 = k->GetPosX();
    Frame(k);
    Frame(k);
    EXPECT_GT(k->GetPosX(), x0);
    // When its time is over it stands and makes a small jump.
    ASSERT_GT(Until(k, [&] { return !(k->GetTackleCount() > 0.0f); }, 120), 0);
    EXPECT_EQ(k->GetPose(), MonsterSkullknight::STAND);
    EXPECT_TRUE(k->IsJumping());
    EXPECT_NEAR(k->GetJumpMoveY(), k->GetStatus().mJumpPower * 0.25f, 0.05f);
}
