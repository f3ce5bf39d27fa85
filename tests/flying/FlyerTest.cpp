// SPDX-License-Identifier: MIT
// The flying behaviours driven frame by frame: gravity lets go once a flyer
// sinks, the evil eye's countdown, the fluffy's level gate, the ahriman-type
// move and wait, the body boxes.
#include "FlyingFixture.h"
#include "bestiary/MonsterParamData.h"
#include "battle/Colliders.h"
#include "engine/SceneObject.h"
#include "monsters/MonsterSimple.h"

#include <cmath>

using flying::Field;

namespace {

// One representative kind of each flying behaviour, and a walker for contrast.
struct FlyCase {
    MonsterId::ID id;
    bool flies;
};

} // namespace

TEST_F(Field, AFlyerThatStartedToSinkIsNoLongerPulledDown) {
    const FlyCase cases[] = {
        {MonsterId::BAT, true},      {MonsterId::BALLOONBUG, true}, {MonsterId::HEATEYE, true},
        {MonsterId::COPTER, true},   {MonsterId::BLUEGILL, true},   {MonsterId::SLIME, false},
    };
    for (const FlyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        BaseMonster* m = Spawn(c.id, 5, 1.5f, 0.5f);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->GetStatus().mFlyFlg, c.flies);
        // Up it goes (birth ends with the first bounce or walk), then it turns down.
        int f = Until(m, [&] { return m->GetState() == BaseMonster::BATTLE && m->GetJumpMoveY() < 0.0f; }, 600);
        if (!c.flies && f < 0) continue; // a walker that never jumped has nothing to show
        ASSERT_GT(f, 0);
        const float v0 = m->GetJumpMoveY();
        int changed = 0;
        for (int i = 0; i < 10 && m->GetState() == BaseMonster::BATTLE && m->IsJumping(); ++i) {
            Frame(m);
            changed += m->GetJumpMoveY() != v0;
        }
        if (c.flies) EXPECT_EQ(changed, 0) << "vertical speed moved by gravity";
        else EXPECT_GT(changed, 0);
        m->SetObjEnable(false);
    }
}

TEST_F(Field, TheEvilEyeShootsOnlyWhenFacingTheHeroAsItsCountdownRunsOut) {
    auto* m = Spawn<MonsterSimple>(MonsterId::EVILEYE, 5, 0.7f, 1.3f);
    ASSERT_NE(m, nullptr);
    const int reset = 2 * m->GetStatus().mActionTypeOpt1;
    ASSERT_EQ(reset, 12);
    int shots = 0, withheld = 0;
    for (int i = 0; i < 60 * 90; ++i) {
        // The hero hops from side to side so that both facings come up.
        hero->SetPos((i / 47) % 2 ? 0.1f : 1.3f, 0.0f);
        const int before = m->GetActionCntTmp1();
        const int bullets = world->BULLET_MANAGER->CountLiveBullets();
        Frame(m);
        if (before == 1 && m->GetActionCntTmp1() == reset) {
            const bool shot = world->BULLET_MANAGER->CountLiveBullets() > bullets;
            EXPECT_EQ(shot, m->GetState() == BaseMonster::GUWA);
            // The facing that counts is the one it takes at the period's end.
            EXPECT_EQ(shot, m->IsLookTargetHero());
            shots += shot;
            withheld += !shot;
        } else {
            EXPECT_LE(world->BULLET_MANAGER->CountLiveBullets(), bullets) << "a shot away from the countdown";
        }
        world->BULLET_MANAGER->UpdateBulletManager(flying::kFrame);
    }
    EXPECT_GE(shots, 1);
    EXPECT_GE(withheld, 1);
}

TEST_F(Field, AFluffyBelowLevelTenNeverShoots) {
    struct Case {
        int level;
        bool shoots;
    } cases[] = {{9, false}, {1, false}, {10, true}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        world->BULLET_MANAGER->InitBulletManager();
        auto* m = Spawn<MonsterSimple>(MonsterId::FLUFFY, c.level, 1.0f, 1.3f);
        ASSERT_NE(m, nullptr);
        int shots = 0;
        for (int i = 0; i < 60 * 30; ++i) {
            const int before = world->BULLET_MANAGER->CountLiveBullets();
            Frame(m);
            shots += world->BULLET_MANAGER->CountLiveBullets() > before;
        }
        EXPECT_EQ(shots > 0, c.shoots) << shots;
        m->SetObjEnable(false);
    }
}

TEST_F(Field, AnAhrimanTypeMovesAtMostItsPeriodsThenWaits) {
    auto* m = Spawn<MonsterSimple>(MonsterId::COPTER, 5, 1.0f, 1.5f);
    ASSERT_NE(m, nullptr);
    const int opt2 = m->GetStatus().mActionTypeOpt2, opt3 = m->GetStatus().mActionTypeOpt3;
    int starts = 0, stops = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        const bool moving = !(m->GetActionVectorTmp2() == engine::Vec2{0, 0});
        const bool landed = !m->IsJumping();
        Frame(m);
        const bool now = !(m->GetActionVectorTmp2() == engine::Vec2{0, 0});
        if (!moving && now) {
            ++starts;
            EXPECT_EQ(m->GetActionOptInt(), opt3); // a move lasts at most Opt3 periods
            // It heads for its target.
            const engine::Vec2 t = m->GetActionVectorTmp1(), v = m->GetActionVectorTmp2();
            EXPECT_GT(v.x * (t.x - m->GetPosX()) + v.y * (t.y - m->GetPosY()), 0.0f);
        } else if (moving && !now && !landed && m->IsJumping()) {
            ++stops;
            EXPECT_EQ(m->GetActionOptInt(), opt2); // arrived or cut short: wait Opt2 periods
        }
    }
    EXPECT_GE(starts, 2);
    EXPECT_GE(stops, 1);
}

TEST_F(Field, ABodyBoxSitsOnItsMonster) {
    // Every box of the catalog is a few pixels off the monster's middle at most.
    for (MonsterId::ID id : {MonsterId::BAT, MonsterId::FLUFFY, MonsterId::HEATEYE, MonsterId::COPTER,
                             MonsterId::BLUEGILL, MonsterId::SLIME}) {
        SCOPED_TRACE(static_cast<int>(id));
        auto* m = Spawn<MonsterSimple>(id, 1, 0.7f, 1.2f);
        ASSERT_NE(m, nullptr);
        const engine::Vec3 p = m->BODY_COLLIDER->GetObject()->GetLocalPosition();
        EXPECT_LT(std::fabs(p.x), 0.1f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LT(p.y, 0.3f);
        m->SetObjEnable(false);
    }
}
