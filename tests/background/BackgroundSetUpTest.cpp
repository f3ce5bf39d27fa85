// SPDX-License-Identifier: MIT
// The field's backdrop as a quest sets it up: the ground strip of 22 tile
// columns, the sky colours, the far view and the scenery of every screen,
// the scrolling in whole tiles and the picture caches.
#include <gtest/gtest.h>

#include "battle/BackView.h"
#include "battle/Background.h"
#include "battle/BackgroundSpriteMaster.h"
#include "battle/LandChip.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"
#include "ui/ColorMaster.h"

#include <cmath>
#include <set>

namespace {

// Builds by hand the smallest scene that InitBackground can work on: one ground column, one
// scenery sprite and one far-view sprite. The set-up makes the further copies from these, so the
// list sizes in the tests show what it added.
class Backdrop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        engine::SceneObject* root = scene.CreateRoot("World");
        bg = root->AddComponent<Background>();
        bg->BACKGROUND_COLOR_MATERIAL = root->CreateChild("Sky")->AddComponent<engine::SpriteRenderer>();
        bg->LAND_BACK = root->CreateChild("LandBack")->AddComponent<engine::SpriteRenderer>();
        engine::SceneObject* viewObj = root->CreateChild("BackView");
        bg->BACK_VIEW = viewObj->AddComponent<BackView>();
        bg->BACK_VIEW->LIST_SPRITE_VIEW.push_back(viewObj->CreateChild("View")->AddComponent<engine::SpriteRenderer>());
        bg->LIST_DECO.push_back(root->CreateChild("Deco")->AddComponent<engine::SpriteRenderer>());
        bg->BASE_GROUP = root->CreateChild("BaseGroup");
        engine::SceneObject* chipObj = bg->BASE_GROUP->CreateChild("LandChip");
        LandChip* chip = chipObj->AddComponent<LandChip>();
        chip->WALL = chipObj->CreateChild("Wall")->AddComponent<engine::SpriteRenderer>();
        chip->LAND_A = chipObj->CreateChild("LandA")->AddComponent<engine::SpriteRenderer>();
        chip->LAND_B = chipObj->CreateChild("LandB")->AddComponent<engine::SpriteRenderer>();
        // The single entry is the template for the other 21 columns.
        bg->LIST_LAND_CHIP.push_back(chip);
        // Flushed after all references are wired, so that lifecycle work of the components finds
        // them filled in.
        scene.FlushLifecycle();
    }
    engine::Scene scene{"bg"};
    // Points at a component that belongs to the scene above, so it is not deleted here.
    Background* bg = nullptr;
};

TEST_F(Backdrop, GroundStripSkyViewAndSceneryOfAField) {
    const StageParamData& stage = StageParamMaster::GetStageParam(1, 1);
    const FieldParamData& field = FieldParamMaster::GetParam(stage.GetFieldId());
    // View index 0 means no far view, and the view checks further down would then be pointless, so
    // the test ends here if the field data changes that way.
    ASSERT_GT(field.GetViewIndex(), 0);
    bg->InitBackground(stage);
    EXPECT_EQ(bg->GetFieldId(), stage.GetFieldId());
    EXPECT_FLOAT_EQ(bg->GetFieldWidth(), stage.GetStageSize() * 1.4f);
    // A screen is 1.4 units wide and scrolling ends half a screen before the field does. Two
    // screens would give a width of 2.8 and a right edge of 2.1.
    EXPECT_FLOAT_EQ(bg->GetScrollEdgeRight(), stage.GetStageSize() * 1.4f - 0.7f);

    // 22 columns; the template stays hidden, the others sit 0.16 apart.
    ASSERT_EQ(bg->LIST_LAND_CHIP.size(), 22u);
    EXPECT_FALSE(bg->LIST_LAND_CHIP[0]->GetObject()->IsActiveSelf());
    const engine::Sprite* landA = BackgroundSpriteMaster::GetLandASprite(field.GetLandIndex());
    const engine::Sprite* wall = BackgroundSpriteMaster::GetWallSprite(field.GetWallIndex());
    ASSERT_NE(landA, nullptr);
    // Starts at 1 because column 0 is the hidden template.
    for (size_t i = 1; i < 22; ++i) {
        LandChip* c = bg->LIST_LAND_CHIP[i];
        EXPECT_TRUE(c->GetObject()->IsActiveSelf());
        // Column 1 lies at 0.16 - 0.96 = -0.80 and column 21 at 3.36 - 0.96 = 2.40.
        EXPECT_NEAR(c->GetObject()->GetLocalPosition().x, i * 0.16f - 0.96f, 1e-5);
        EXPECT_EQ(c->LAND_A->GetSprite()->x, landA->x);
        EXPECT_EQ(c->LAND_A->GetSprite()->texture, landA->texture);
        EXPECT_EQ(c->WALL->GetSprite()->texture, wall->texture);
        EXPECT_FLOAT_EQ(c->WALL->GetColor().a, BackgroundSpriteMaster::GetWallOpacity(field.GetWallIndex()));
        EXPECT_EQ(c->LAND_B->GetDrawMode(), engine::SpriteRenderer::DrawMode::Tiled);
        // The drawn sizes are fixed, 192 px of earth and 256 px of wall at 100 px to the unit. The
        // tiled mode fills them by repeating the picture, whatever the height of the tile.
        EXPECT_FLOAT_EQ(c->LAND_B->GetDrawnSize().y, 1.92f);
        EXPECT_FLOAT_EQ(c->WALL->GetDrawnSize().y, 2.56f);
    }
    // The sky takes the field's two colours.
    EXPECT_EQ(bg->GetTopColor(), ColorMaster::GetColor(field.GetBackUpColorId()));
    EXPECT_EQ(bg->GetBottomColor(), ColorMaster::GetColor(field.GetBackLowColorId()));
    ASSERT_NE(bg->BACKGROUND_COLOR_MATERIAL->GetSprite(), nullptr);

    // The far view is shown, shifted by at most 0.3, and its copies reach
    // past the field's right end.
    EXPECT_TRUE(bg->BACK_VIEW->GetObject()->IsActiveSelf());
    // The shift may go either way, hence the absolute value; the tiny extra allows for float
    // rounding.
    EXPECT_LE(std::fabs(bg->BACK_VIEW->GetObject()->GetLocalPosition().x), 0.3f + 1e-6f);
    const auto& views = bg->BACK_VIEW->LIST_SPRITE_VIEW;
    const engine::SpriteRenderer* last = views.back();
    // Centre plus half the width is the right edge of the last copy, and 0.3 is taken off for the
    // largest shift to the left. It must still pass the field's end by 0.75, half of a 1.5-unit
    // view. For a field of two screens that means beyond 2.8 + 0.75 = 3.55.
    EXPECT_GT(last->GetObject()->GetLocalPosition().x + last->GetDrawnSize().x * 0.5f - 0.3f,
              bg->GetFieldWidth() + 0.75f);

    // One scenery sprite per screen, each within the left half of its screen.
    ASSERT_GE(bg->LIST_DECO.size(), static_cast<size_t>(stage.GetStageSize()));
    // Screen a begins at a * 1.4 and its left half ends 0.7 further on, so the sprite of screen 1
    // lies between 1.4 and 2.1. The list may be longer than the field, so the loop goes by the
    // stage size.
    for (int a = 0; a < stage.GetStageSize(); ++a) {
        const engine::SceneObject* d = bg->LIST_DECO[static_cast<size_t>(a)]->GetObject();
        EXPECT_TRUE(d->IsActiveSelf());
        EXPECT_GE(d->GetLocalPosition().x, a * 1.4f - 1e-5f);
        EXPECT_LE(d->GetLocalPosition().x, a * 1.4f + 0.7f + 1e-5f);
        EXPECT_FLOAT_EQ(d->GetLocalPosition().y, Background::DECO_POS_Y);
    }
}

TEST_F(Backdrop, ASmallerFieldHidesSpareSceneryAndAFieldWithoutViewHidesIt) {
    // The town: its scenery is always the village, on each screen's left edge.
    const StageParamData& town = StageParamMaster::GetStageParam(0, 1);
    // Another field goes first, so that the town is set up on scenery sprites left over from it.
    bg->InitBackground(StageParamMaster::GetStageParam(1, 1));
    const size_t built = bg->LIST_DECO.size();
    bg->InitBackground(town);
    ASSERT_GE(built, static_cast<size_t>(town.GetStageSize()));
    for (size_t a = 0; a < bg->LIST_DECO.size(); ++a) {
        const engine::SceneObject* d = bg->LIST_DECO[a]->GetObject();
        // Sprites past the town's last screen are hidden and stay in the list, ready for a wider
        // field. The cast keeps the comparison between signed numbers.
        if (static_cast<int>(a) >= town.GetStageSize()) {
            EXPECT_FALSE(d->IsActiveSelf()) << a;
            continue;
        }
        EXPECT_NEAR(d->GetLocalPosition().x, a * 1.4f, 1e-5) << a;
    }
    // A cave has no far view.
    const StageParamData& cave = StageParamMaster::GetStageParam(2, 17);
    // Guards the check below: with a view index above 0 the view would rightly be shown.
    ASSERT_EQ(FieldParamMaster::GetParam(cave.GetFieldId()).GetViewIndex(), 0);
    bg->InitBackground(cave);
    // The field set up first in this test has a far view, so this also shows that a view once
    // shown is hidden again.
    EXPECT_FALSE(bg->BACK_VIEW->GetObject()->IsActiveSelf());
    // The strip is not copied again at the next set-up.
    EXPECT_EQ(bg->LIST_LAND_CHIP.size(), 22u);
}

TEST_F(Backdrop, TheColosseumDrawsOneOfItsFields) {
    const StageParamData& colosseum = StageParamMaster::GetStageParam(0, 2);
    ASSERT_EQ(colosseum.GetFieldId(), FieldId::COLOSSEUM);
    // The colosseum itself is among them, so a draw may also leave the field as the stage names
    // it.
    const std::set<FieldId::ID> allowed = {FieldId::FACTORY,      FieldId::UNDERGROUND, FieldId::KING_ROOM,
                                           FieldId::POISON_CAVE,  FieldId::CLIFF_CAVE,  FieldId::DIAMOND_CAVE,
                                           FieldId::TEMPLE,       FieldId::RUINS,       FieldId::COLOSSEUM};
    std::set<FieldId::ID> seen;
    // Each set-up draws anew, and GetFieldId reports the drawn field instead of the stage's own.
    // Sixty draws leave the count of different fields below hardly any room for bad luck, while a
    // fixed pick would give just one.
    for (int i = 0; i < 60; ++i) {
        bg->InitBackground(colosseum);
        EXPECT_EQ(allowed.count(bg->GetFieldId()), 1u) << bg->GetFieldId();
        seen.insert(bg->GetFieldId());
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(Backdrop, GroundFollowsTheHeroInWholeTiles) {
    bg->InitBackground(StageParamMaster::GetStageParam(1, 1));
    // 1.0 / 0.16 = 6.25, which rounds to 6, so the group moves to 0.96 - 0.8 = 0.16. The visible
    // columns run from -0.80 to 2.40 within the group; their middle is 0.80, and taking that off
    // centres the strip on the hero's tile.
    bg->ScrollBackground(1.0f);  // tile 6
    EXPECT_NEAR(bg->BASE_GROUP->GetLocalPosition().x, 6 * 0.16f - 0.8f, 1e-5);
    // 1.03 / 0.16 = 6.44 still rounds to 6, so the group has no reason to move.
    bg->ScrollBackground(1.03f);  // still tile 6
    EXPECT_EQ(bg->GetCachePageIdx(), 6);
    bg->ScrollBackground(1.05f);  // 6.56 rounds to tile 7
    EXPECT_NEAR(bg->BASE_GROUP->GetLocalPosition().x, 7 * 0.16f - 0.8f, 1e-5);
}

TEST(BackgroundPictures, CachedByIndexAndWallOpacityTable) {
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    const engine::Sprite* a = BackgroundSpriteMaster::GetDecoSprite(1);
    ASSERT_NE(a, nullptr);
    // The cache remembers one index at a time in static members, which outlive the test. Asking
    // for another picture replaces it, as the step from 1 to 2 shows.
    EXPECT_EQ(BackgroundSpriteMaster::msCacheDecoIndex, 1);
    EXPECT_EQ(BackgroundSpriteMaster::GetDecoSprite(1), a);
    const engine::Sprite* b = BackgroundSpriteMaster::GetDecoSprite(2);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(BackgroundSpriteMaster::msCacheDecoIndex, 2);
    // A picture that does not exist gives nothing.
    EXPECT_EQ(BackgroundSpriteMaster::GetViewSprite(99), nullptr);
    struct Case {
        int index;
        float opacity;
    };
    // Besides the see-through walls, the table covers indices drawn fully opaque, among them -1,
    // which is no wall at all.
    const Case cases[] = {{3, 1.0f}, {4, 0.6f},  {7, 0.4f},  {9, 0.05f}, {10, 0.05f},
                          {12, 0.9f}, {17, 0.8f}, {18, 1.0f}, {-1, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BackgroundSpriteMaster::GetWallOpacity(c.index), c.opacity) << c.index;
}

} // namespace
