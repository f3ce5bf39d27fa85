// SPDX-License-Identifier: MIT
// The charge ring's geometry and charge, the touch panel, and the pad's
// fixed angles.
#include "TestWorld.h"
#include "battle/InputPanel.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/VirtualPad.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <cmath>

using testworld::World;

namespace {
// Checks how a drag turns into a launch angle, power and charge, first on the ring alone and then
// through the touch panel and the pad to the hero. The fixture builds on World, which sets up the
// scene, and takes the ring from the world manager. Ring tests begin with InputStart, then
// InputMove sets angle and power while Update adds charge. Tests that look at the hero call
// StartWideQuest before any input, since they need a running quest.
struct Ring : World {
    PowerRing* ring = nullptr;
    void SetUp() override {
        World::SetUp();
        ring = world->GetPowerRing();
        // A pull length of 100 gives a radius of 40, so the drags below are multiples of 40.
        ring->InitPowerRing(100, false);
    }
};
} // namespace

TEST_F(Ring, RadiusFollowsThePullLength) {
    struct Case {
        int pull;
        // The expected radius is 10 + 0.3 x pull: 50 gives 10 + 15 = 25.
        float radius;
    } cases[] = {{100, 40.0f}, {0, 10.0f}, {50, 25.0f}, {200, 70.0f}};
    for (const Case& c : cases) {
        ring->InitPowerRing(c.pull, false);
        EXPECT_FLOAT_EQ(ring->GetRadius(), c.radius) << c.pull;
    }
}

TEST_F(Ring, DragLengthGivesPowerAndTheRingFollowsPastOneAndAQuarter) {
    ring->InputStart({10, 20});
    ring->InputMove({-30, 20}); // 1 radius to the left: launch to the right
    EXPECT_FLOAT_EQ(ring->GetInputPower(), 1.0f);
    EXPECT_NEAR(ring->GetInputDeg(), 0.0f, 1e-4);
    EXPECT_TRUE(ring->IsInput());
    // The raw power stops at 1.25 because the ring's centre moves after the finger; the power
    // handed out stops at 1.
    ring->InputMove({10, 20 - 80}); // 2 radii below: launch straight up
    EXPECT_FLOAT_EQ(ring->GetInputPower(), 1.0f);
    EXPECT_FLOAT_EQ(ring->GetRawInputPower(), 1.25f);
    EXPECT_NEAR(ring->GetInputDeg(), 90.0f, 1e-4);
    engine::Vec2 c = ring->GetRingPos();
    EXPECT_NEAR(c.x, 10.0f, 1e-3);
    EXPECT_NEAR(c.y, -60.0f + 50.0f, 1e-3); // 1.25 radii above the finger, on the same line
    // Distance now counts from the moved centre (10, -10), not from the first touch: 7.9 / 40 =
    // 0.1975, which is too weak to count as input.
    ring->InputMove({10, -10 - 7.9f}); // just short of 0.2 radius
    EXPECT_LT(ring->GetInputPower(), 0.2f);
    EXPECT_FALSE(ring->IsInput());
}

TEST_F(Ring, ForwardPullLaunchesWhereTheFingerGoes) {
    ring->InitPowerRing(100, true);
    ring->InputStart({0, 0});
    ring->InputMove({0, 100});
    EXPECT_NEAR(ring->GetInputDeg(), 90.0f, 1e-4);
    engine::Vec2 c = ring->GetRingPos();
    EXPECT_NEAR(c.y, 100.0f - 50.0f, 1e-3); // dragged behind the finger
}

TEST_F(Ring, ChargesOnlyAfterTheFirstMoveAndCapsAtHalfASecond) {
    ring->InputStart({0, 0});
    ring->Update(0.3f);
    EXPECT_FLOAT_EQ(ring->GetChargeRatio(), 0.0f); // holding without a move
    ring->InputMove({-40, 0});
    ring->Update(0.25f);
    EXPECT_FLOAT_EQ(ring->GetChargeRatio(), 0.5f);
    // The circle grows with the charge from 0.3 to full size: half a charge gives 0.35 + 0.3 =
    // 0.65.
    EXPECT_NEAR(ring->IMG_CIRCLE->GetObject()->GetLocalScale().x, 0.5f * 0.7f + 0.3f, 1e-5);
    ring->Update(1.0f);
    EXPECT_FLOAT_EQ(ring->GetChargeRatio(), 1.0f);
    // Ending the input clears both charge and power, so a release has to read them before this
    // call.
    ring->InputEnd();
    EXPECT_FLOAT_EQ(ring->GetChargeRatio(), 0.0f);
    EXPECT_FLOAT_EQ(ring->GetInputPower(), 0.0f);
}

TEST_F(Ring, SixtyFourMarksWithTheChosenDirectionsArcRaised) {
    ring->InputStart({0, 0});
    ring->InputMove({-40, 0}); // launch right: marks 61 .. 63 and 0 .. 3
    ASSERT_EQ(ring->LIST_IMG_CHIP.size(), 64u);
    for (int i = 0; i < 64; ++i) {
        engine::SceneObject* o = ring->LIST_IMG_CHIP[static_cast<size_t>(i)]->GetObject();
        bool raised = i >= 61 || i <= 3;
        float base = 1.0f; // radius ratio 0.5 + 0.5
        EXPECT_FLOAT_EQ(o->GetLocalScale().y, raised ? base * 3.2f : base) << i;
        // The double-width marks are 4, 12, ... 60. Mark 4 stands at 4 x 5.625 = 22.5 degrees, so
        // they sit on the borders between the 45-degree sectors.
        EXPECT_FLOAT_EQ(o->GetLocalScale().x, (i % 8 == 4 ? 2.0f : 1.0f) * base) << i;
        float a = static_cast<float>(i) * 5.625f * 3.14159265f / 180.0f;
        EXPECT_NEAR(o->GetLocalPosition().x, std::cos(a) * 40.0f, 1e-3);
        EXPECT_NEAR(o->GetLocalPosition().y, std::sin(a) * 40.0f, 1e-3);
        EXPECT_FLOAT_EQ(ring->LIST_IMG_CHIP[static_cast<size_t>(i)]->GetColor().a, 1.0f);
    }
    // The arcs are the release's direction sectors.
    struct Case {
        // Each arc is seven marks around a multiple of 45 degrees and leaves out the border marks.
        // Exactly 22.5 still belongs to the right-hand sector, whose range wraps past 63, so first
        // (61) is greater than last (3).
        float deg;
        int first, last;
    } cases[] = {{157.6f, 29, 35}, {-157.5f, 29, 35}, {120, 21, 27}, {90, 13, 19},  {45, 5, 11},
                 {22.5f, 61, 3},   {-30, 53, 59},     {-90, 45, 51}, {-120, 37, 43}};
    for (const Case& c : cases) {
        int first, last;
        PowerRing::GetHighlightRange(c.deg, first, last);
        EXPECT_EQ(first, c.first) << c.deg;
        EXPECT_EQ(last, c.last) << c.deg;
    }
    // A weak drag draws the marks faint.
    ring->InputMove({-8, 0});
    // The drag is 8 / 40 = 0.2 of the radius.
    EXPECT_NEAR(ring->LIST_IMG_CHIP[10]->GetColor().a, 0.4f, 1e-5);
}

TEST_F(Ring, ThePanelFlingsTheHeroOnRelease) {
    StartWideQuest();
    auto* panel = scene.Find("Canvas/InputPanel")->GetComponent<InputPanel>();
    engine::PointerEvent e;
    e.canvasPosition = {0, -50};
    panel->OnPointerDown(e);
    e.canvasPosition = {-60, -50};
    panel->OnDrag(e);
    // Half a second fills the charge, which the release below passes on to the hero as a ratio of
    // 1.
    ring->Update(0.5f);
    Step(1.0f / 60.0f); // held: the hero aims
    EXPECT_EQ(hero->GetState(), UnitHero::SLING);
    EXPECT_FALSE(hero->IsLeft());
    panel->OnPointerUp(e);
    EXPECT_EQ(hero->GetState(), UnitHero::ATTACK);
    EXPECT_FLOAT_EQ(hero->GetAttackChargeRatio(), 1.0f);
    EXPECT_FLOAT_EQ(hero->GetAttackPowerScalar(), 1.0f);
    EXPECT_FALSE(ring->IsInput());
    // A touch that never moves sends power 0: the hero just stands.
    panel->OnPointerDown(e);
    // The event still holds the position of the press, so the ring sees no movement between down
    // and up.
    panel->OnPointerUp(e);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
}

TEST(PadAngles, HorizontalAndVerticalChanges) {
    struct Case {
        int x, y;
        float deg;
    } byX[] = {{1, 1, 45}, {1, -1, -45}, {1, 0, 0}, {-1, 1, 135}, {-1, -1, -135}, {-1, 0, 180}, {0, 1, 90},
               {0, -1, -90}, {0, 0, 0}};
    for (const Case& c : byX) EXPECT_FLOAT_EQ(VirtualPad::CalcDegByX(c.x, c.y), c.deg) << c.x << "," << c.y;
    // CalcDegByY takes y first and then x, the reverse of CalcDegByX. With x at 0 the flag picks
    // the side: true leans 0.1 degree left of vertical (90.1), false leans right (89.9). A nonzero
    // x decides the side itself.
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(1, 1, false), 45.0f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(1, -1, true), 135.0f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(1, 0, true), 90.1f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(1, 0, false), 89.9f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(-1, 1, false), -45.0f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(-1, -1, false), -135.0f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(-1, 0, true), -90.1f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(-1, 0, false), -89.9f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(0, -1, false), 180.0f);
    EXPECT_FLOAT_EQ(VirtualPad::CalcDegByY(0, 1, false), 0.0f);
}

TEST_F(Ring, ArrowKeysChargeAndReleaseThroughThePad) {
    StartWideQuest();
    auto* pad = scene.Find("Canvas/VirtualPad")->GetComponent<VirtualPad>();
    engine::Input::SetKey(engine::Key::Left, true);
    engine::Input::SetKey(engine::Key::Up, true);
    // Both keys are set before the update, so the pad reads them as one diagonal: left and up give
    // 135 degrees.
    pad->Update(0.05f);
    EXPECT_FLOAT_EQ(pad->GetChargeDeg(), 135.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::SLING);
    EXPECT_TRUE(hero->IsLeft());
    pad->Update(0.05f);
    pad->Update(0.05f);
    // Three updates of 0.05 s, 0.15 s in all, reach the full charge, compared with 0.5 s on the
    // ring.
    EXPECT_NEAR(pad->GetChargeRatio(), 1.0f, 1e-5);
    engine::Input::SetKey(engine::Key::Left, false);
    engine::Input::SetKey(engine::Key::Up, false);
    // The pad notices the release only in its own update; a step of zero lets it do so without
    // adding time.
    pad->Update(0.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::ATTACK);
    EXPECT_EQ(hero->GetAttackDirId(), AttackDirId::TOP_SIDE);
    EXPECT_FLOAT_EQ(pad->GetChargeRatio(), 0.0f);
    // A quick tap sends 0.1, which the hero takes as a tap.
    hero->InitHero(nullptr);
    engine::Input::SetKey(engine::Key::Right, true);
    pad->Update(0.02f);
    engine::Input::SetKey(engine::Key::Right, false);
    pad->Update(0.0f);
    EXPECT_EQ(hero->GetState(), UnitHero::STAND);
    // Key state is static and outlives the scene, so it is cleared for whatever runs next.
    engine::Input::Reset();
}
