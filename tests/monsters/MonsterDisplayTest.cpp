// SPDX-License-Identifier: MIT
// The small life bar over a monster and the summoning circle it rises from,
// driven frame by frame on their own.
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "monsters/MagicCircle.h"
#include "monsters/MiniLifeBar.h"

#include <gtest/gtest.h>

namespace {
struct LifeBarRig : ::testing::Test {
    engine::Scene scene{"Test"};
    MiniLifeBar* bar = nullptr;
    engine::SceneObject* backHolder = nullptr;
    engine::SceneObject* frontHolder = nullptr;

    void SetUp() override {
        engine::SceneObject* o = scene.CreateRoot("MiniLifeBar");
        bar = o->AddComponent<MiniLifeBar>();
        bar->SPRITE_METER_BASE = o->CreateChild("Base")->AddComponent<engine::SpriteRenderer>();
        backHolder = o->CreateChild("Back");
        bar->SPRITE_METER_BACK = backHolder->CreateChild("Sprite")->AddComponent<engine::SpriteRenderer>();
        frontHolder = o->CreateChild("Front");
        bar->SPRITE_METER_FRONT = frontHolder->CreateChild("Sprite")->AddComponent<engine::SpriteRenderer>();
        bar->SetLifeRatio(1.0f, true);
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) bar->Update(0.01f);
    }
    bool Visible(engine::SpriteRenderer* r) const { return r->GetObject()->IsActiveSelf(); }
};
} // namespace

TEST_F(LifeBarRig, AMonsterAtFullLifeShowsNoBar) {
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(Visible(bar->SPRITE_METER_BASE));
    bar->SetLifeRatio(0.999f, false);
    EXPECT_FALSE(Visible(bar->SPRITE_METER_FRONT));
    bar->SetLifeRatio(0.998f, false);
    EXPECT_TRUE(Visible(bar->SPRITE_METER_FRONT));
}

TEST_F(LifeBarRig, TheBackBarWaitsASecondThenFollowsAtHalfABarPerSecond) {
    bar->SetLifeRatio(0.6f, false);
    EXPECT_FLOAT_EQ(frontHolder->GetLocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(backHolder->GetLocalScale().x, 1.0f);
    Run(0.95f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 1.0f);
    Run(0.45f); // waited 1 s, then about 0.4 s at 0.5 per second
    EXPECT_NEAR(bar->GetBackRatio(), 0.8f, 0.02f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 0.6f); // stops on the front bar
    EXPECT_FLOAT_EQ(backHolder->GetLocalScale().x, 0.6f);

    // A second hit starts the back bar from where the front bar was.
    bar->SetLifeRatio(0.3f, false);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 0.6f);
    // The last hit waits only half a second.
    bar->SetLifeRatio(0.0f, false);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 0.3f);
    Run(0.55f);
    EXPECT_LT(bar->GetBackRatio(), 0.3f);
}

TEST_F(LifeBarRig, TheBarShowsForItsTimeThenFadesOverTheLastHalfSecond) {
    struct Case {
        float ratio;
        float shown; // seconds fully opaque before the fade
    } cases[] = {{0.5f, 3.0f}, {0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        bar->SetLifeRatio(1.0f, true);
        bar->SetLifeRatio(c.ratio, false);
        EXPECT_FLOAT_EQ(bar->GetOpacity(), 1.0f);
        Run(c.shown - 0.05f);
        EXPECT_FLOAT_EQ(bar->GetOpacity(), 1.0f);
        EXPECT_FLOAT_EQ(bar->SPRITE_METER_BACK->GetColor().a, 1.0f);
        Run(0.3f); // 0.25 s of the fade left: opacity 2 x 0.25
        EXPECT_NEAR(bar->GetOpacity(), 0.5f, 0.03f);
        EXPECT_NEAR(bar->SPRITE_METER_BASE->GetColor().a, 0.5f, 0.03f);
        EXPECT_TRUE(Visible(bar->SPRITE_METER_BASE));
        Run(0.3f);
        EXPECT_FALSE(bar->IsShown());
        EXPECT_FALSE(Visible(bar->SPRITE_METER_BASE));
        EXPECT_FALSE(Visible(bar->SPRITE_METER_BACK));
        EXPECT_FALSE(Visible(bar->SPRITE_METER_FRONT));
    }
    // Healing to full hides it at once.
    bar->SetLifeRatio(0.5f, false);
    bar->SetLifeRatio(1.0f, false);
    EXPECT_FALSE(Visible(bar->SPRITE_METER_FRONT));
}

TEST(SummoningCircle, WidthBySizeClassOpeningAndFramesStepBackwards) {
    engine::Scene scene{"Test"};
    engine::SceneObject* o = scene.CreateRoot("MagicCircle");
    auto* circle = o->AddComponent<MagicCircle>();
    circle->SPRITE = o->CreateChild("Sprite")->AddComponent<engine::SpriteRenderer>();
    engine::Sprite pics[4];
    for (int i = 0; i < 4; ++i) {
        pics[i].x = 32 * i; // tells the frames apart
        circle->LIST_PIC.push_back(&pics[i]);
    }

    struct Case {
        int sizeId;
        float width;
    } cases[] = {{0, 18}, {1, 18}, {2, 22}, {3, 26}, {4, 30}, {5, 18}};
    for (const Case& c : cases) {
        circle->InitMagicCircle(static_cast<MonsterSizeId::ID>(c.sizeId));
        circle->SetCircleOpenRatio(0.5f);
        EXPECT_FLOAT_EQ(circle->GetWidth(), c.width) << c.sizeId;
        EXPECT_FLOAT_EQ(circle->SPRITE->GetSize().x, 0.5f * 0.01f * c.width) << c.sizeId;
    }
    circle->SetCircleOpenRatio(0.0f);
    EXPECT_FLOAT_EQ(circle->SPRITE->GetSize().x, 0.0f);

    // Every 0.14 s one frame back, from the first round to the last.
    circle->SetShow(true);
    std::vector<int> seen;
    for (int f = 0; f < 70; ++f) {
        circle->Update(0.01f);
        if (seen.empty() || seen.back() != circle->GetPicIndex()) seen.push_back(circle->GetPicIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 3}));
    ASSERT_NE(circle->SPRITE->GetSprite(), nullptr);
    EXPECT_EQ(circle->SPRITE->GetSprite()->x, 96);
}
