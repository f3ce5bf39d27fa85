// SPDX-License-Identifier: MIT
// Where the 270 x 480 canvas goes in a window of a given size: whole factors
// where one fills the window well, else the largest factor that fits, always
// centred and never larger than the window.
#include "engine/sdl/Viewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

struct ViewportCase {
    const char* name;
    int windowW, windowH;
    int w, h; // the game area expected
};

class ViewportSizes : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportSizes, GameAreaFitsCentred) {
    const ViewportCase& c = GetParam();
    engine::sdl::Viewport v = engine::sdl::ComputeViewport(c.windowW, c.windowH);
    EXPECT_EQ(v.w, c.w);
    EXPECT_EQ(v.h, c.h);
    EXPECT_LE(v.w, c.windowW);
    EXPECT_LE(v.h, c.windowH);
    // Centred: the bars on either side differ by at most one pixel.
    EXPECT_LE(std::abs((c.windowW - v.w - v.x) - v.x), 1);
    EXPECT_LE(std::abs((c.windowH - v.h - v.y) - v.y), 1);
    // The factor draws the canvas at the area's size.
    EXPECT_NEAR(270.0f * v.factor, static_cast<float>(v.w), 1.0f);
    EXPECT_GE(v.scale, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportSizes,
    ::testing::Values(
        // The default window: exactly twice the canvas.
        ViewportCase{"Default", 540, 960, 540, 960},
        // A little under 960 px tall: not half size but as large as fits.
        ViewportCase{"JustUnderDouble", 540, 940, 529, 940},
        // A 1366 x 768 laptop with a title bar and a task bar.
        ViewportCase{"Laptop768", 1366, 700, 394, 700},
        // A 1080p screen with a task bar: the whole factor 2 fills it well.
        ViewportCase{"FullHdTaskBar", 1920, 1010, 540, 960},
        // Full screen on 1080p: 2.25 fits, 2 is most of it.
        ViewportCase{"FullHd", 1920, 1080, 540, 960},
        // A wide window: the height decides; three times fits whole.
        ViewportCase{"Wide1440", 2560, 1440, 810, 1440},
        // A window smaller than the canvas shows it shrunk.
        ViewportCase{"Tiny", 135, 240, 135, 240},
        // A tall, narrow window: the width decides, and 1 is most of 1.11.
        ViewportCase{"Narrow", 300, 1200, 270, 480},
        ViewportCase{"NarrowWider", 420, 1200, 420, 747}),
    [](const ::testing::TestParamInfo<ViewportCase>& i) { return std::string(i.param.name); });

TEST(Viewport, FactorNeverShrinksBelowTheLargestWholeFitByMuch) {
    // Every window height from 480 to 1500 gets at least 80 % of the largest
    // fitting size, and never more than the window.
    for (int h = 480; h <= 1500; h += 7) {
        engine::sdl::Viewport v = engine::sdl::ComputeViewport(2000, h);
        float fit = h / 480.0f;
        EXPECT_GE(v.factor, fit * engine::sdl::WHOLE_FACTOR_SHARE - 0.001f) << h;
        EXPECT_LE(v.h, h) << h;
    }
}

TEST(Viewport, DegenerateWindowsStayInside) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{-5, 100}, std::pair{100, 0}}) {
        engine::sdl::Viewport v = engine::sdl::ComputeViewport(w, h);
        EXPECT_GE(v.w, 0) << w << "x" << h;
        EXPECT_GE(v.h, 0) << w << "x" << h;
        EXPECT_LE(v.w, std::max(w, 0)) << w << "x" << h;
        EXPECT_LE(v.h, std::max(h, 0)) << w << "x" << h;
        EXPECT_GT(v.factor, 0.0f);
    }
}

} // namespace

TEST(Viewport, TheWindowOpensAsLargeAsTheDisplaysUsableAreaAllows) {
    struct Case {
        const char* display;
        int usableW, usableH; // the display's usable area
        int w, h;             // the window that opens
    };
    const Case cases[] = {
        // 1080p less a task bar: twice the canvas fills 1000 px well.
        {"1080p", 1920, 1040, 540, 960},
        // 1440p: 2.83 fits, 2 is under 80 % of it: the largest factor.
        {"1440p", 2560, 1400, 765, 1360},
        // 4K: four times fits whole.
        {"4K", 3840, 2120, 1080, 1920},
        // A portrait 1080 x 1920 display: 3.83 fits, 3 is under 80 % of it.
        {"portrait", 1080, 1880, 1035, 1840},
        // A small laptop: smaller than the default.
        {"768p", 1366, 728, 387, 688},
        // A display smaller than the canvas.
        {"tiny", 320, 480, 248, 440},
    };
    for (const Case& c : cases) {
        int w = 540, h = 960;
        engine::sdl::OpeningWindowSize(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.display;
        EXPECT_EQ(h, c.h) << c.display;
        // Within the usable area with the title bar's room, and the game
        // fills it without bars.
        EXPECT_LE(w, c.usableW) << c.display;
        EXPECT_LE(h, c.usableH - engine::sdl::TITLE_BAR_ROOM) << c.display;
        const engine::sdl::Viewport v = engine::sdl::ComputeViewport(w, h);
        EXPECT_EQ(v.w, w) << c.display;
        EXPECT_EQ(v.h, h) << c.display;
    }
    // No usable area: the configured size stays.
    int w = 540, h = 960;
    engine::sdl::OpeningWindowSize(0, 0, w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
}
