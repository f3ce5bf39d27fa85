// SPDX-License-Identifier: MIT
// The headless picture of a quest in the underwater field, drawn by the
// software rasterizer: the HUD, the sky, the ground and the hero are where
// the game puts them.
#include <gtest/gtest.h>
#include "common/GameRunner.h"
#include "common/TestImage.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace {
struct QuestPicture : ::testing::Test {
    std::filesystem::path dir;
    testutil::Image img;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tocklark_quest_picture_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string shot = (dir / "quest.png").string();
        testutil::GameRun r = testutil::RunGame("--headless --stage 2:10 --frames 110 --screenshot " + shot +
                                                " --data-dir " + (dir / "data").string());
        ASSERT_EQ(r.status, 0) << r.output;
        ASSERT_TRUE(testutil::ReadPng(shot, img));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int R(int x, int y) const { return static_cast<int>(img.At(x, y) >> 24); }
    int G(int x, int y) const { return static_cast<int>((img.At(x, y) >> 16) & 0xFF); }
    int B(int x, int y) const { return static_cast<int>((img.At(x, y) >> 8) & 0xFF); }
};
} // namespace

TEST_F(QuestPicture, HudSkyGroundAndHeroShow) {
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // Frame 110: the opening curtain has lifted and the first monsters have
    // only just risen from their circles, so none has reached the hero yet.
    // The life bar is full and green at the start of a quest, lighter at its
    // top edge than lower down (the bar picture's shading).
    for (int x : {60, 120, 230}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(img.At(x, 48), 0x00FF00FFu);
        EXPECT_EQ(R(x, 52), 0);
        EXPECT_GT(G(x, 52), 180);
        EXPECT_LT(G(x, 52), 255);
    }
    // The sea above: blue-green, far more blue and green than red.
    for (int y : {120, 200, 300}) {
        SCOPED_TRACE(y);
        EXPECT_LT(R(270, y), 80);
        EXPECT_GT(G(270, y), 120);
        EXPECT_GT(B(270, y), 150);
    }
    // The sea is lighter at the top than lower down.
    EXPECT_GT(G(20, 100), G(20, 600));
    // The ground strip below the horizon is not sea.
    const int gr = R(270, 900), gg = G(270, 900), gb = B(270, 900);
    EXPECT_GT(gr, 60);
    EXPECT_LT(std::abs(gr - gg) + std::abs(gg - gb), 120);
    // The hero stands in the middle at the start: its pixels are neither sea
    // nor ground, so the middle above the ground holds many colours.
    std::set<uint32_t> colours;
    for (int y = 620; y < 700; ++y)
        for (int x = 230; x < 310; ++x) colours.insert(img.At(x, y));
    EXPECT_GT(colours.size(), 15u);
}
