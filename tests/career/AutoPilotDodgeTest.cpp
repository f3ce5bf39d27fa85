// SPDX-License-Identifier: MIT
// The pilot's dodge: from what the screen shows of a monster's shot (where
// its box is and how it moves) it tells when the shot would reach the hero,
// picks a fling that keeps the hero out of its way, and flings through the
// ring; in the world a shot that hits a hero left standing misses a piloted one.
#include "bots/AutoPilot.h"
#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "battle/Colliders.h"
#include "flying/FlyingFixture.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Component.h"
#include "engine/TriggerArea.h"
#include "app/MainSceneBuilder.h"
#include "ids/BulletId.h"
#include "ids/ElementId.h"
#include "battle/BaseMonster.h"
#include "ids/RandomManager.h"
#include "battle/MonsterManager.h"
#include "save/DebugStartOption.h"
#include "ui/SwitchCurtain.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {
constexpr float kDeg = 57.29578f;

// A hero's body as the scene sizes it, standing at x.
AutoPilot::MovingBox StandingHero(float x) {
    AutoPilot::MovingBox h;
    h.x = x;
    h.footY = 0.08f;
    h.y = h.footY;
    h.halfW = 0.045f;
    h.halfH = 0.075f;
    h.gravity = 2.5f;
    h.friction = 2.0f;
    h.fieldWidth = 1.4f;
    return h;
}

AutoPilot::MovingBox Shot(float x, float y, float vx, float vy) {
    AutoPilot::MovingBox s;
    s.x = x;
    s.y = y;
    s.footY = 0.03f;
    s.halfW = s.halfH = 0.03f;
    s.vx = vx;
    s.vy = vy;
    return s;
}

// A plain fling: off along the launch at 1.5 units a second, a jump of 2
// per unit of upward launch.
bool PlainFling(float deg, float power, AutoPilot::MovingBox& out) {
    out.vx = std::cos(deg / kDeg) * power * 1.5f;
    out.vy = std::max(0.0f, std::sin(deg / kDeg)) * power * 2.0f;
    return true;
}

TEST(AutoPilotDodge, TellsWhenAShotReachesTheHero) {
    float gap = 0.0f;
    // Level with the body, 0.5 to the left at 1 unit a second: the boxes
    // meet when the 0.425 between their edges is closed.
    const float t = AutoPilot::PredictHit(StandingHero(0.7f), {Shot(0.2f, 0.08f, 1.0f, 0.0f)}, 1.0f, 0.0f, gap);
    EXPECT_NEAR(t, 0.425f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(gap, 0.0f);
    // Passing well over the head: no hit, and the nearest it came.
    float t2 = AutoPilot::PredictHit(StandingHero(0.7f), {Shot(0.2f, 0.5f, 1.0f, 0.0f)}, 1.0f, 0.0f, gap);
    EXPECT_LT(t2, 0.0f);
    EXPECT_NEAR(gap, 0.5f - 0.08f - 0.105f, 1e-3f);
    // Still invincible when it arrives: no harm.
    AutoPilot::MovingBox safe = StandingHero(0.7f);
    safe.safeFor = 0.8f;
    EXPECT_LT(AutoPilot::PredictHit(safe, {Shot(0.2f, 0.08f, 1.0f, 0.0f)}, 0.6f, 0.0f, gap), 0.0f);
    // A falling shot lands short of the hero and lies there: out of reach.
    AutoPilot::MovingBox lob = Shot(0.2f, 0.4f, 0.3f, 0.0f);
    lob.gravity = 5.0f;
    EXPECT_LT(AutoPilot::PredictHit(StandingHero(0.7f), {lob}, 1.0f, 0.0f, gap), 0.0f);
}

struct DodgeCase {
    const char* what;
    float heroX;
    AutoPilot::MovingBox shot;
};

TEST(AutoPilotDodge, PlansAFlingThatKeepsTheHeroClear) {
    const DodgeCase cases[] = {
        {"level from the left", 0.7f, Shot(0.3f, 0.08f, 1.2f, 0.0f)},
        {"level from the right", 0.7f, Shot(1.1f, 0.10f, -1.2f, 0.0f)},
        {"diving from up right", 0.7f, Shot(0.95f, 0.45f, -0.7f, -0.9f)},
        {"at the right wall from the left", 1.4f, Shot(1.0f, 0.08f, 1.2f, 0.0f)},
        {"at the left wall, diving", 0.0f, Shot(0.2f, 0.4f, -0.5f, -0.9f)},
    };
    for (const DodgeCase& c : cases) {
        const AutoPilot::MovingBox hero = StandingHero(c.heroX);
        float gap = 0.0f;
        ASSERT_GE(AutoPilot::PredictHit(hero, {c.shot}, AutoPilot::DODGE_HORIZON, AutoPilot::DODGE_MARGIN, gap), 0.0f)
            << c.what << ": the fixture's shot must be on its way to the hero";
        float deg = 0.0f, power = 0.0f;
        const float launchAt = 2.0f / 60.0f;
        ASSERT_TRUE(AutoPilot::PlanDodge(hero, {c.shot}, launchAt, PlainFling, deg, power)) << c.what;
        AutoPilot::MovingBox moved = hero;
        PlainFling(deg, power, moved);
        EXPECT_LT(AutoPilot::PredictHit(hero, {c.shot}, AutoPilot::DODGE_HORIZON, AutoPilot::DODGE_MARGIN, gap, &moved,
                                        launchAt),
                  0.0f)
            << c.what << ": flung at " << deg << " with " << power;
    }
}

TEST(AutoPilotDodge, LeavesAloneWhatMissesAndFlingsNowhereUseless) {
    float deg = 0.0f, power = 0.0f;
    const AutoPilot::MovingBox hero = StandingHero(0.7f);
    // Flying away, or too far to arrive within the look-ahead: no dodge.
    EXPECT_FALSE(AutoPilot::PlanDodge(hero, {Shot(0.4f, 0.08f, -1.0f, 0.0f)}, 0.03f, PlainFling, deg, power));
    EXPECT_FALSE(AutoPilot::PlanDodge(hero, {Shot(-3.0f, 0.08f, 1.0f, 0.0f)}, 0.03f, PlainFling, deg, power));
    EXPECT_FALSE(AutoPilot::PlanDodge(hero, {}, 0.03f, PlainFling, deg, power));
    // A weapon whose launches would not move the hero has nothing to offer.
    auto stuck = [](float, float, AutoPilot::MovingBox&) { return false; };
    EXPECT_FALSE(AutoPilot::PlanDodge(hero, {Shot(0.3f, 0.08f, 1.2f, 0.0f)}, 0.03f, stuck, deg, power));
}

// A quest world driven frame by frame without a window, as the application
// runs it (overlaps, the pilot, the ring, the world), on a field whose own
// monsters are kept away so that only the test's shot is in play. The
// pilot's finger goes straight to the ring, as the touch panel hands it on.
struct DodgeWorld : flying::Field {
    AutoPilot* pilot = nullptr;
    PowerRing* ring = nullptr;
    // Frames stepped, and the frames in which the pilot's finger went down.
    int frameNo = 0;
    std::vector<int> downFrames;

    void SetUp() override {
        // The human-paced pilot's errors are drawn from the game's random
        // source: a fixed seed makes every run of these worlds the same one.
        RandomManager::Instance().SetFixedBaseSeed(SEED);
        flying::Field::SetUp();
        pilot = scene.Find("AutoPilot")->GetComponent<AutoPilot>();
        ring = world->GetPowerRing();
        AutoPilot::SetTouchSink([this](engine::ScriptEvent::Type type, float x, float y) {
            if (type == engine::ScriptEvent::Type::Down) {
                downFrames.push_back(frameNo);
                ring->InputStart({x, y});
            }
            else if (type == engine::ScriptEvent::Type::Move) ring->InputMove({x, y});
            else if (type == engine::ScriptEvent::Type::Up) {
                world->InputSlingPower(ring->GetInputPower(), ring->GetInputDeg(), ring->GetChargeRatio());
                ring->InputEnd();
            }
        });
        ClearMonsters();
    }
    void TearDown() override {
        AutoPilot::SetEnabled(false);
        AutoPilot::SetPilot(AutoPilot::Pilot::EXPERT);
        AutoPilot::SetTouchSink(nullptr);
        flying::Field::TearDown();
        RandomManager::Instance().UseClockSeed();
    }
    static inline int SEED = 1;
    void ClearMonsters() {
        for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList())
            if (m && m->IsObjEnable()) m->SetObjEnable(false);
    }
    void Frame() {
        constexpr float dt = 1.0f / 60.0f;
        ++frameNo;
        engine::Time::Advance(dt);
        std::vector<engine::SceneObject*> roots;
        for (size_t i = 0; i < scene.GetRootCount(); ++i) roots.push_back(scene.GetRoot(i));
        engine::Physics::Step(roots);
        pilot->Update(dt);
        ring->Update(dt);
        world->UpdateWorldManager(dt);
        ClearMonsters();
    }
    // A monster's ice shot from (x, y) aimed at the middle of the hero's body.
    ObjBullet* ShootAtHero(float x, float y) {
        ObjBullet* b = world->BULLET_MANAGER->GetFreeBullet();
        if (!b) return nullptr;
        const float dx = hero->GetPosX() - x, dy = hero->GetPosY() + 0.08f - y;
        const float len = std::hypot(dx, dy);
        b->InitBullet(BulletTypeId::MONSTER_ATTACK, BulletId::ICESHOT, 10, 1.0f, ElementId::NORMAL, 0, x, y, dx / len,
                      dy / len, dx < 0.0f, false, 0.0f, 1.0f);
        return b;
    }
};

struct WorldShot {
    const char* what;
    float heroX;
    float fromX, fromY;
};

const WorldShot kWorldShots[] = {
    {"level from the left", 0.9f, 0.25f, 0.09f},
    {"level from the right", 0.7f, 1.35f, 0.09f},
    {"down from up right", 0.5f, 1.0f, 0.45f},
};

TEST_F(DodgeWorld, AShotThatHitsAStandingHeroMissesThePilotedOne) {
    for (const WorldShot& c : kWorldShots) {
        for (bool piloted : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (piloted ? ", piloted" : ", standing"));
            world->InitWorldManager(1, 1, false);
            world->SWITCH_CURTAIN->GetObject()->SetActive(false);
            scene.FlushLifecycle();
            ClearMonsters();
            AutoPilot::SetEnabled(piloted);
            pilot->Release();
            hero->SetPos(c.heroX, 0.0f);
            for (int i = 0; i < 5; ++i) Frame();
            ASSERT_EQ(hero->GetState(), UnitHero::STAND);
            const float startX = hero->GetPosX();
            ASSERT_NE(ShootAtHero(c.fromX, c.fromY), nullptr);
            bool moved = false;
            for (int i = 0; i < 90; ++i) {
                Frame();
                if (i < 12 && (std::fabs(hero->GetPosX() - startX) > 0.03f || hero->GetPosY() > 0.03f)) moved = true;
            }
            if (!piloted) {
                EXPECT_EQ(hero->GetShotHitNum(), 1) << "the fixture's shot must hit a hero that stands";
            } else {
                EXPECT_EQ(hero->GetShotHitNum(), 0);
                EXPECT_TRUE(moved) << "the pilot's next input flings the hero off the shot's line";
            }
        }
    }
}

// The same shot, level from the left, in the same world: the expert flings
// out of its way within a few frames of its appearance; the human-paced
// pilot puts its finger down no sooner than its reaction time after the
// shot first showed, and then still gets out of the way.
TEST_F(DodgeWorld, TheHumanPilotAnswersAShotOnlyAfterItsReactionTime) {
    constexpr float dt = 1.0f / 60.0f;
    for (AutoPilot::Pilot kind : {AutoPilot::Pilot::EXPERT, AutoPilot::Pilot::HUMAN}) {
        const bool human = kind == AutoPilot::Pilot::HUMAN;
        SCOPED_TRACE(human ? "human" : "expert");
        world->InitWorldManager(1, 1, false);
        world->SWITCH_CURTAIN->GetObject()->SetActive(false);
        scene.FlushLifecycle();
        ClearMonsters();
        AutoPilot::SetPilot(kind);
        AutoPilot::SetEnabled(true);
        pilot->Release();
        hero->SetPos(0.9f, 0.0f);
        for (int i = 0; i < 30; ++i) Frame();
        ASSERT_EQ(hero->GetState(), UnitHero::STAND);
        downFrames.clear();
        ASSERT_NE(ShootAtHero(0.1f, 0.09f), nullptr);
        // The shot is on the screen from the next frame on.
        const int shown = frameNo + 1;
        for (int i = 0; i < 90; ++i) Frame();
        ASSERT_FALSE(downFrames.empty()) << "the pilot never answered the shot";
        const float answeredAfter = static_cast<float>(downFrames.front() - shown) * dt;
        if (human) EXPECT_GE(answeredAfter, HumanHand::REACTION_TIME - 1e-4f);
        else EXPECT_LT(answeredAfter, HumanHand::REACTION_TIME) << "the fixture's shot must call for an answer at once";
        EXPECT_EQ(hero->GetShotHitNum(), 0);
    }
}
} // namespace
