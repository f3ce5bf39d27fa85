// The quest display against the pause button, in both languages: the combo
// count and its damage bonus never lie under the button, however many hits
// and however far the count pops.
#include "battle/ComboBoard.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, HudLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });
} // namespace
