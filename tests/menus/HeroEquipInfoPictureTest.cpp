// SPDX-License-Identifier: MIT
// The status header's skill window drawn headless: with more skill lines
// than the window holds, the lines below its foot are not drawn, and scrolled
// to its end the window shows the last lines.
#include "PopupFixture.h"

#include "equipment/HeroStatusData.h"
#include "menus/MenusScene.h"

#include <cstdlib>

using popuptest::Popups;

namespace {
struct SkillWindow : Popups {
    testutil::Image img;
    HeroStatusData status;
    void SetUp() override {
        Popups::SetUp();
        scene->Find("Canvas/TitleScreen")->SetActive(false);
    }
    void Shoot(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) app->RunFrame();
        const std::filesystem::path path = dataDir / (name + ".png");
        ASSERT_TRUE(app->SaveScreenshot(path.string()));
        ASSERT_TRUE(testutil::ReadPng(path.string(), img));
        if (const char* keep = std::getenv("TOCKLARK_POPUP_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / ("skills-" + name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Light text pixels in a band of interface rows, in the window's columns
    // left of the header's back button.
    int TextPixels(float fromY, float toY) const {
        int n = 0;
        for (int y = static_cast<int>(480 - toY * 2); y < static_cast<int>(480 - fromY * 2); ++y)
            for (int x = 270 + 2 * 14; x < 270 + 2 * 80; ++x) {
                const uint32_t p = img.At(x, y);
                const int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
                if (r > 230 && g > 230 && b > 230) ++n;
            }
        return n;
    }
};
} // namespace

TEST_F(SkillWindow, LinesBelowTheWindowAreNotDrawnUntilScrolledUp) {
    for (int s = 1; s < SkillId::NUM; ++s) status.SetTrialSkillPoint(static_cast<SkillId::ID>(s), 10 + s);
    status.RefreshHeroStatusData();
    popups->OpenPopupSelectShop();
    header->OpenHeroEquipInfo(&status, nullptr);
    HeroEquipInfoBoard* info = header->HERO_EQUIP_INFO_BOARD;
    info->SetPageIndex(1); // every skill with its points
    info->UpdatePageItems();
    ASSERT_GT(info->CountSkillLines(), 10);
    Shoot("top", 480);
    const engine::Vec3 at = info->SKILL_SCROLL_VIEW->GetObject()->GetLocalPosition();
    const float viewTop = PopupArea::HEADER_Y + at.y + HeroEquipInfoBoard::SKILL_VIEW_H / 2;
    const float viewFoot = viewTop - HeroEquipInfoBoard::SKILL_VIEW_H;
    const float headerFoot = PopupArea::HEADER_Y - PopupArea::HEADER_H / 2;
    EXPECT_GT(TextPixels(viewFoot + 2, viewTop - 2), 200);
    // Between the window's foot and the header's foot: nothing of the lines.
    EXPECT_EQ(TextPixels(headerFoot + 1, viewFoot - 1), 0);
    // Scrolled to its end, the window shows the last lines at its foot.
    info->SKILL_SCROLL_VIEW->ScrollBy(400.0f);
    EXPECT_LT(info->SKILL_SCROLL_VIEW->GetVerticalNormalizedPosition(), 0.01f);
    Shoot("bottom", 20);
    EXPECT_EQ(TextPixels(headerFoot + 1, viewFoot - 1), 0);
    EXPECT_EQ(TextPixels(viewTop + 1, PopupArea::HEADER_Y + PopupArea::HEADER_H / 2 - 2), 0);
    EXPECT_GT(TextPixels(viewFoot + 2, viewTop - 2), 200);
}
