// SPDX-License-Identifier: MIT
// The ground behaviours driven frame by frame: a walker (slime type), hoppers
// (rabby type, both sub-types) and the golem's hop-and-roll rhythm.
#include "MonsterFixture.h"

#include <cmath>

using namespace monstertest;
using GroundBehaviour = MonsterWorld;


namespace {
// The pose of the monster at each take-off (ground to air) within `seconds`.
std::vector<int> TakeOffPoses(MonsterSimple* m, float seconds) {
    std::vector<int> poses;
    bool air = m->IsJumping();
    for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) {
        engine::Time::Advance(kFrame);
        m->UpdateObj(kFrame);
        if (!air && m->IsJumping()) poses.push_back(m->GetPose());
        air = m->IsJumping();
    }
    return poses;
}
} // namespace

TEST_F(GroundBehaviour, ASlimeWalksSquashingThenJumpsAtTheEdgeAndTurnsToTheHeroOnLanding) {
    hero->SetPos(1.5f, 0.0f);
    MonsterSimple* m = Spawn(MonsterId::SLIME, 1, 0.6f, true);
    Born(m);
    ASSERT_EQ(m->GetState(), BaseMonster::BATTLE);
    m->SetLeftFlg(true, false); // away from the hero, towards the left wall
    const float speed = m->GetStatus().mMoveSpeed;
    ASSERT_FLOAT_EQ(speed, 0.04f);
    // Walking: 0.04 units a second on the ground, the walk pictures taking turns.
    float x = m->GetPosX();
    bool saw0 = false, saw1 = false;
    for (int i = 0; i < 60; ++i) {
        m->UpdateObj(kFrame);
        saw0 |= m->GetPose() == 0;
        saw1 |= m->GetPose() == 1;
        EXPECT_FLOAT_EQ(m->GetPosY(), 0.0f);
    }
    EXPECT_NEAR(x - m->GetPosX(), speed * 1.0f, 1e-3);
    EXPECT_TRUE(saw0 && saw1);
    // Near the wall ahead it jumps with its jump power.
    m->SetPosX(0.115f);
    int frames = RunUntil(m, 1.0f, [&] { return m->IsJumping(); });
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(frames * kFrame, (0.115f - 0.1f) / speed, 0.05f);
    EXPECT_EQ(m->GetPose(), 0);
    EXPECT_NEAR(m->GetJumpMoveY(), 0.5f, 0.05f);
    EXPECT_EQ(m->GetState(), BaseMonster::BATTLE);
    // Landing while facing away from the hero: turns to it and squashes.
    ASSERT_GT(RunUntil(m, 1.0f, [&] { return !m->IsJumping(); }), 0);
    EXPECT_EQ(m->GetState(), BaseMonster::PONYON);
    EXPECT_FALSE(m->IsLeft());
    EXPECT_EQ(m->GetPose(), 1);
    Run(m, m->GetStatus().mInterval + kFrame);
    EXPECT_EQ(m->GetState(), BaseMonster::BATTLE);
    x = m->GetPosX();
    Run(m, 0.5f);
    EXPECT_GT(m->GetPosX(), x); // walking towards the hero now
}

TEST_F(GroundBehaviour, ARabbyRestsThenLeapsAtTheHeroAndRestsAgainOnEachLanding) {
    hero->SetPos(1.8f, 0.0f);
    MonsterSimple* m = Spawn(MonsterId::RABBY, 1, 0.6f, true);
    Born(m);
    EXPECT_EQ(m->GetState(), BaseMonster::PONYON); // it starts with a rest
    const float interval = m->GetStatus().mInterval;
    Run(m, interval - 2 * kFrame);
    EXPECT_FALSE(m->IsJumping());
    int frames = RunUntil(m, 0.2f, [&] { return m->IsJumping(); });
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(m->IsLeft()); // turned to the hero
    EXPECT_EQ(m->GetPose(), 2);
    EXPECT_NEAR(m->GetJumpMoveY(), m->GetStatus().mJumpPower, 0.05f);
    // In the air it flies towards the hero at its move speed.
    float x = m->GetPosX();
    Run(m, 0.2f);
    EXPECT_NEAR(m->GetPosX() - x, m->GetStatus().mMoveSpeed * 0.2f, 0.01f);
    ASSERT_GT(RunUntil(m, 2.0f, [&] { return !m->IsJumping(); }), 0);
    EXPECT_EQ(m->GetState(), BaseMonster::PONYON);
    EXPECT_EQ(m->GetPose(), 1);
    // And again after the rest.
    EXPECT_EQ(TakeOffPoses(m, interval + 0.1f), std::vector<int>{2});
}

TEST_F(GroundBehaviour, ARabbyOfTheSecondKindOnlyHopsWhileFarAndLeapsWhenClose) {
    // The stumpy row: sub-type 1, small hops of 0.5.
    struct Case {
        float distance;
        float jump; // 0: the full jump power
        bool poseChanges;
    } cases[] = {{0.6f, 0.5f, false}, {0.25f, 0.5f, false}, {0.1f, 0.0f, true}};
    for (const Case& c : cases) {
        mgr->InitMonstertManager();
        hero->SetPos(1.5f, 0.0f);
        MonsterSimple* m = Spawn(MonsterId::STUMPY, 1, 1.5f - c.distance, false);
        ASSERT_EQ(m->GetStatus().mActionTypeOpt1, 1);
        Born(m);
        int pose = m->GetPose();
        ASSERT_GT(RunUntil(m, 2.0f, [&] { return m->IsJumping(); }), 0) << c.distance;
        float want = c.jump > 0.0f ? c.jump : m->GetStatus().mJumpPower;
        EXPECT_NEAR(m->GetJumpMoveY(), want, 0.05f) << c.distance;
        EXPECT_EQ(m->GetPose() != pose, c.poseChanges) << c.distance;
        float x = m->GetPosX();
        Run(m, 0.1f);
        EXPECT_GT(m->GetPosX(), x) << "drifts towards the hero, " << c.distance;
    }
}

TEST_F(GroundBehaviour, AGolemAlternatesOneHopAndOneRollAndStampsAfterEachRoll) {
    hero->SetPos(1.5f, 0.0f);
    MonsterSimple* m = Spawn(MonsterId::GOLEM, 1, 1.0f, false);
    ASSERT_EQ(m->GetStatus().mActionTypeOpt1, 1);
    ASSERT_EQ(m->GetStatus().mActionTypeOpt2, 1);
    Born(m);
    sound.played.clear();
    std::vector<int> poses = TakeOffPoses(m, 12.0f);
    ASSERT_GE(poses.size(), 4u);
    // Rolls take off in roll frame 4, hops in pose 3, one after the other.
    for (size_t i = 1; i < poses.size(); ++i) {
        EXPECT_TRUE(poses[i] == 3 || poses[i] == 4) << i;
        EXPECT_NE(poses[i], poses[i - 1]) << i;
    }
    int rolls = static_cast<int>(std::count(poses.begin(), poses.end(), 4));
    // Each roll that has landed stamped (the last may still be in the air).
    EXPECT_GE(sound.Count(SoundId::SE_BLOW), rolls - 1);
    EXPECT_LE(sound.Count(SoundId::SE_BLOW), rolls);
    EXPECT_GE(rolls, 2);
}

TEST_F(GroundBehaviour, AChargingVolganusThatIsKnockedBackLosesItsCharge) {
    hero->SetPos(1.5f, 0.0f);
    MonsterSimple* m = Spawn(MonsterId::VOLGANUS, 1, 1.3f, false);
    Born(m);
    m->SetLeftFlg(false, false);
    ASSERT_GT(RunUntil(m, 5.0f, [&] { return m->GetActionOptFloat() > 0.0f; }), 0) << "never charged";
    EXPECT_EQ(m->GetPose(), 3);
    Run(m, 0.05f);
    ASSERT_GT(m->GetActionOptFloat(), 0.0f);
    m->AddDamage(1, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, 0.0f, true);
    ASSERT_EQ(m->GetState(), BaseMonster::DAMAGE);
    ASSERT_GT(RunUntil(m, 3.0f, [&] { return m->GetState() != BaseMonster::DAMAGE; }), 0);
    EXPECT_FLOAT_EQ(m->GetActionOptFloat(), 0.0f);
}

TEST_F(GroundBehaviour, ASlimeTypeWithoutJumpTurnsToTheHeroAndSquashesInsteadOfJumping) {
    // The zombie row: no jump power, an action every 0.1 s.
    struct Case {
        float x;
        bool left;
        const char* what;
    } cases[] = {{0.05f, true, "at the wall ahead"}, {0.8f, true, "its action time run out"}};
    for (const Case& c : cases) {
        mgr->InitMonstertManager();
        hero->SetPos(1.5f, 0.0f);
        MonsterSimple* m = Spawn(MonsterId::ZOMBIE, 1, c.x, c.left);
        ASSERT_FLOAT_EQ(m->GetStatus().mJumpPower, 0.0f);
        Born(m);
        m->SetLeftFlg(c.left, false); // facing away from the hero
        int frames = RunUntil(m, 1.0f, [&] { return m->GetState() == BaseMonster::PONYON; });
        ASSERT_GT(frames, 0) << c.what;
        EXPECT_FALSE(m->IsLeft()) << c.what;
        EXPECT_FALSE(m->IsJumping()) << c.what;
        EXPECT_LE(frames * kFrame, 0.1f + 2 * kFrame) << c.what;
    }
}

TEST_F(GroundBehaviour, LandingShotsOfParticularKinds) {
    struct Case {
        MonsterId::ID id;
        std::vector<BulletId::ID> shots;
    } cases[] = {
        {MonsterId::KINGMUSH, {BulletId::SMOKE_SHOT}},
        {MonsterId::ICEDRAKE, {BulletId::BLAST_S, BulletId::BLAST_S}},
        {MonsterId::LEAFY, {BulletId::SPROUT}},
        {MonsterId::RABBY, {}},
    };
    for (const Case& c : cases) {
        mgr->InitMonstertManager();
        world->BULLET_MANAGER->InitBulletManager();
        hero->SetPos(1.5f, 0.0f);
        MonsterSimple* m = Spawn(c.id, 1, 1.0f, false);
        ASSERT_EQ(m->GetStatus().mActionTypeId, MonsterActionTypeId::RABBY) << c.id;
        Born(m);
        ASSERT_GT(RunUntil(m, 3.0f, [&] { return m->IsJumping(); }), 0) << c.id;
        ASSERT_GT(RunUntil(m, 3.0f, [&] { return !m->IsJumping(); }), 0) << c.id;
        EXPECT_EQ(m->GetState(), BaseMonster::PONYON) << c.id;
        std::vector<BulletId::ID> got;
        for (ObjBullet* b : world->BULLET_MANAGER->LIST_BULLET)
            if (b->IsObjEnable() && b->CheckBulletType(BulletTypeId::MONSTER_ATTACK)) {
                got.push_back(b->GetBulletId());
                EXPECT_EQ(b->GetAttackData().mDamageValue + b->GetAttackData().mElementValue,
                          m->GetStatus().mDamagePower)
                    << c.id;
                EXPECT_NEAR(b->GetPosX(), m->GetPosX(), 0.2f) << c.id;
            }
        EXPECT_EQ(got, c.shots) << c.id;
    }
}
