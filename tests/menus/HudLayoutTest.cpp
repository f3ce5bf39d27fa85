// SPDX-License-Identifier: MIT
// The quest display against the pause button, in both languages: the combo
// count and its damage bonus never lie under the button, however many hits
// and however far the count pops. The quest's own words (the combo label,
// the pause label, the finish line) are in the language chosen.
#include "battle/ComboBoard.h"
#include "battle/FinishCurtain.h"
#include "battle/HudSpriteMaster.h"
#include "engine/Ui.h"
#include "menus/MenuBoard.h"
#include "menus/TitleScreen.h"
#include "ui/BitmapFont.h"
#include "battle/TestWorld.h"
#include "common/CanvasRects.h"
#include "engine/SceneObject.h"
#include "save/Global.h"

#include <gtest/gtest.h>

namespace {
struct HudLayout : testworld::World, ::testing::WithParamInterface<bool> {
    void BeforeBuild() override {
        Global::ResetInstance();
        Global::Instance().SetEnglishFlg(GetParam());
    }
};

TEST_P(HudLayout, TheComboAndItsBonusNeverLieUnderThePauseButton) {
    Start(1, 1);
    engine::SceneObject* canvas = scene.Find("Canvas");
    // Past the title, which hides the display while it shows.
    canvas->FindChild("TitleScreen")->GetComponent<TitleScreen>()->CloseTitleScreen(true);
    canvas->FindChild("TitleScreen")->GetComponent<TitleScreen>()->Update(1.0f);
    auto* button = canvas->FindChild("BottomGroup/MenuBoard/BtnOpenCloseMenuBoard")->GetComponent<engine::UiImage>();
    ASSERT_NE(button, nullptr);
    const testutil::CanvasBox pause = testutil::BoxOf(button);
    ComboBoard* combo = world->COMBO_BOARD;
    int checked = 0;
    for (int hits : {1, 2, 9, 10, 99, 100, 150}) {
        combo->InitComboBoard(2);
        for (int i = 0; i < hits; ++i) combo->DoCountUp();
        // Through the pop (or the unfolding of the first hit) and after it.
        for (int f = 0; f <= 20; ++f) {
            for (const engine::UiImage* img : testutil::ShownImages(combo->GetObject())) {
                ++checked;
                EXPECT_FALSE(testutil::BoxOf(img).Overlaps(pause))
                    << hits << " hits, frame " << f << ": " << img->GetObject()->GetName() << " at "
                    << testutil::BoxOf(img).Str() << " under the pause button at " << pause.Str();
            }
            combo->UpdateComboBoard(1.0f / 60.0f);
        }
    }
    // The board was drawn: the count, the label and the bonus.
    EXPECT_GT(checked, 7 * 21 * 3);
}

TEST_P(HudLayout, TheQuestsWordsAreInTheLanguageChosen) {
    const bool eng = GetParam();
    Start(1, 1);
    engine::SceneObject* canvas = scene.Find("Canvas");
    // The combo label: the sheet's pair of the language.
    ComboBoard* combo = world->COMBO_BOARD;
    for (auto part : {HudSpriteMaster::COMBO_LABEL_BACK, HudSpriteMaster::COMBO_LABEL_FRONT}) {
        const engine::UiImage* img = part == HudSpriteMaster::COMBO_LABEL_BACK ? combo->IMG_COMBO_LABEL_BACK
                                                                                : combo->IMG_COMBO_LABEL_FRONT;
        const engine::Sprite* want = HudSpriteMaster::GetComboLabelSprite(part, eng);
        const engine::Sprite* other = HudSpriteMaster::GetComboLabelSprite(part, !eng);
        ASSERT_TRUE(img->GetSprite() && want && other);
        EXPECT_EQ(img->GetSprite()->y, want->y);
        EXPECT_NE(want->y, other->y) << "the two languages' labels are apart on the sheet";
        EXPECT_FALSE(want->empty);
    }
    // The finish line.
    const engine::UiText* finish = canvas->FindChild("FinishCurtain/Curtain/Finish")->GetComponent<engine::UiText>();
    EXPECT_EQ(finish->GetText(), eng ? "FINISH!" : "クエスト終了！");
    // The pause label: the pixel word in English, the Japanese word otherwise.
    engine::SceneObject* label = canvas->FindChild("BottomGroup/MenuBoard/BackScreen/PauseLabel");
    ASSERT_NE(label, nullptr);
    engine::SceneObject* ja = label->FindChild("PauseJa");
    EXPECT_EQ(label->GetComponent<BitmapFont>()->DEFAULT_TEXT, eng ? "PAUSE" : "");
    EXPECT_EQ(ja != nullptr, !eng);
    if (ja) EXPECT_EQ(ja->GetComponent<engine::UiText>()->GetText(), "ポーズ");
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });
} // namespace
