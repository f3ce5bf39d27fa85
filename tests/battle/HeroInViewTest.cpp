// SPDX-License-Identifier: MIT
// The view follows the hero without ever cutting it: at either edge of the
// field, standing or flung there faster than the smooth scroll follows, the
// hero's centre stays a margin inside the view.
#include "TestWorld.h"
#include "battle/MainCamera.h"
#include "battle/UnitHero.h"
#include "engine/SceneObject.h"

#include <cmath>

using testworld::World;

namespace {
struct HeroInView : World {
    // Where the hero is drawn across the view: 0 is the centre, the view's
    // edges are at plus and minus its half width.
    float HeroOnScreen() const { return hero->GetPosX() + world->SCROLL_GROUP->GetLocalPosition().x; }
    float Room() const { return MainCamera::VIEW_HALF_WIDTH - WorldManager::HERO_VIEW_MARGIN; }
};
} // namespace

TEST_F(HeroInView, AtEitherEdgeOfTheFieldTheWholeHeroShows) {
    StartWideQuest();
    const float w = world->GetFieldWidth();
    ASSERT_GT(w, 2.0f);
    for (float x : {0.0f, w, 0.02f, w - 0.02f}) {
        SCOPED_TRACE(x);
        hero->SetPos(x, 0.0f);
        Step(1.0f / 60.0f, 240);
        EXPECT_LE(std::fabs(HeroOnScreen()), Room() + 1e-4f);
        // The margin leaves room for the hero's half width either side.
        EXPECT_LT(std::fabs(HeroOnScreen()) + 0.15f, MainCamera::VIEW_HALF_WIDTH);
    }
}

TEST_F(HeroInView, AJumpAcrossTheFieldNeverLeavesTheHeroOutside) {
    StartWideQuest();
    const float w = world->GetFieldWidth();
    hero->SetPos(0.0f, 0.0f);
    Step(1.0f / 60.0f, 240);
    // From one edge to the other in one frame: the smooth scroll would take
    // a second to get there; the hero is in view on the very next frame.
    hero->SetPos(w, 0.0f);
    Step(1.0f / 60.0f, 1);
    EXPECT_LE(std::fabs(HeroOnScreen()), Room() + 1e-4f);
    hero->SetPos(0.0f, 0.0f);
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60.0f, 1);
        ASSERT_LE(std::fabs(HeroOnScreen()), Room() + 1e-4f) << "frame " << i;
    }
}

TEST_F(HeroInView, InTheMiddleTheViewStillLeadsTheHero) {
    // The margin only acts near the edges: in the middle of a wide field
    // the view settles where it always did, ahead of the hero.
    StartWideQuest();
    const float mid = world->GetFieldWidth() * 0.5f;
    hero->SetPos(mid, 0.0f);
    world->SetScrollPos(mid + 0.3f, true);
    Step(1.0f / 60.0f, 30);
    EXPECT_NEAR(world->SCROLL_GROUP->GetLocalPosition().x, -(mid + 0.3f), 1e-4f);
}
