// SPDX-License-Identifier: MIT
// The menus' push button sinks its label group by a pixel and shows the
// pressed frame while the pointer holds it, and lifts them when the pointer
// leaves or lets go.
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/GeneralButton.h"
#include "ui/MenuSpriteMaster.h"

#include <gtest/gtest.h>

namespace {
// Each test gets a fresh scene with one button, and calls the pointer handlers directly on it with
// the same default event, so no hit testing or screen position takes part.
struct PressLook : ::testing::Test {
    engine::Scene scene{"S"};
    engine::SceneObject* root = nullptr;
    GeneralButton* button = nullptr;
    engine::UiImage* face = nullptr;
    engine::SceneObject* labels = nullptr;
    engine::PointerEvent e;
    void SetUp() override {
        root = scene.CreateRoot("Btn");
        face = root->AddComponent<engine::UiImage>();
        button = root->AddComponent<GeneralButton>();
        labels = root->CreateChild("LabelGroup");
        // The x of 3 is there to be kept: a press that set the whole position instead of lowering
        // y alone would lose it.
        labels->SetLocalPosition(3, 0);
    }
    float LabelY() const { return labels->GetLocalPosition().y; }
    // Compares the sprites' x and y, not their pointers, so two sprite objects at the same place
    // count as the same frame. A null on either side gives false, so a missing sprite cannot pass
    // as a match.
    bool FaceIs(MenuSpriteMaster::FRAME frame) const {
        const engine::Sprite* want = MenuSpriteMaster::GetFrameSprite(frame);
        const engine::Sprite* got = face->GetSprite();
        return want && got && got->x == want->x && got->y == want->y;
    }
};
} // namespace

TEST_F(PressLook, HeldSinksLeavingLiftsComingBackSinksReleasingLifts) {
    button->OnPointerDown(e);
    EXPECT_FLOAT_EQ(LabelY(), -1.0f);
    EXPECT_FLOAT_EQ(labels->GetLocalPosition().x, 3.0f);
    EXPECT_TRUE(button->IsOnFlg());
    // Leaving lifts the label but does not end the hold: the next enter sinks it again with no new
    // press in between. Only the release ends it, which is why the later enter leaves y at 0.
    button->OnPointerExit(e);
    EXPECT_FLOAT_EQ(LabelY(), 0.0f);
    button->OnPointerEnter(e);
    EXPECT_FLOAT_EQ(LabelY(), -1.0f);
    button->OnPointerUp(e);
    EXPECT_FLOAT_EQ(LabelY(), 0.0f);
    EXPECT_FALSE(button->IsOnFlg());
    // Passing over it without holding changes nothing.
    button->OnPointerEnter(e);
    EXPECT_FLOAT_EQ(LabelY(), 0.0f);
}

TEST_F(PressLook, TheFaceShowsThePressedFrameWhileHeld) {
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    // The frames must be available before the face is given one, since FaceIs would otherwise fail
    // on a null sprite and say nothing about the button.
    ASSERT_TRUE(MenuSpriteMaster::CheckFrameSpriteArray());
    MenuSpriteMaster::ApplyFrame(face, MenuSpriteMaster::FRAME_BUTTON);
    button->OnPointerDown(e);
    EXPECT_TRUE(FaceIs(MenuSpriteMaster::FRAME_BUTTON_DOWN));
    button->OnPointerUp(e);
    EXPECT_TRUE(FaceIs(MenuSpriteMaster::FRAME_BUTTON));
}

TEST_F(PressLook, ACopyMovesItsOwnLabelGroup) {
    // The original goes through a whole press before it is copied, so the copy is taken from a
    // button that has already moved its label. If the copy still worked on the original's group,
    // its own label would stay at 0 and the original's would drop to -1.
    button->OnPointerDown(e);
    button->OnPointerUp(e);
    engine::SceneObject* copy = root->Copy();
    ASSERT_NE(copy, nullptr);
    auto* copyButton = copy->GetComponent<GeneralButton>();
    copyButton->OnPointerDown(e);
    EXPECT_FLOAT_EQ(copy->FindChild("LabelGroup")->GetLocalPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(LabelY(), 0.0f);
}
