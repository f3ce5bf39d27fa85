// SPDX-License-Identifier: MIT
// The headless rasterizer on small pictures with exactly known pixels.
#include "engine/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using engine::Color;
using engine::PixelRect;
using engine::RasterQuad;
using engine::RasterSource;
using engine::SoftwareRasterizer;
using engine::Vec2;

namespace {
constexpr uint32_t Px(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return SoftwareRasterizer::Pack(r, g, b, a); }
constexpr uint32_t BLACK = Px(0, 0, 0), RED = Px(255, 0, 0), GREEN = Px(0, 255, 0), BLUE = Px(0, 0, 255),
                   WHITE = Px(255, 255, 255), CLEAR = Px(0, 0, 0, 0);

std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// A target picture filled with one colour, and the pictures drawn from.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    SoftwareRasterizer raster;
    Canvas(int w_, int h_, uint32_t fill = BLACK) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {
        raster.SetTarget(px.data(), w, h, w);
    }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // Every row as a string of letters, one per pixel, from a legend.
    std::vector<std::string> Rows(const std::vector<std::pair<uint32_t, char>>& legend) const {
        std::vector<std::string> rows;
        for (int y = 0; y < h; ++y) {
            std::string r;
            for (int x = 0; x < w; ++x) {
                char c = '?';
                for (auto& [v, ch] : legend)
                    if (At(x, y) == v) c = ch;
                r += c;
            }
            rows.push_back(r);
        }
        return rows;
    }
};

struct Picture {
    int w, h;
    std::vector<uint32_t> px;
    RasterSource Source() const { return {px.data(), w, h, w}; }
};

// An upright quad from x0,y0 (top-left) to x1,y1 in target pixels, drawn
// the right way up, of one colour.
RasterQuad Upright(PixelRect src, float x0, float y0, float x1, float y1, Color c = Color::White()) {
    RasterQuad q;
    q.src = src;
    q.corners[0] = {x0, y1};
    q.corners[1] = {x1, y1};
    q.corners[2] = {x1, y0};
    q.corners[3] = {x0, y0};
    for (auto& col : q.colors) col = c;
    return q;
}

const std::vector<std::pair<uint32_t, char>> RGBW = {{BLACK, '.'}, {RED, 'R'}, {GREEN, 'G'}, {BLUE, 'B'}, {WHITE, 'W'}};
} // namespace

TEST(SoftwareRasterizer, ScaledCopyTakesTheTexelUnderEachPixelCentre) {
    // Two by two texels (red green / blue white) over four by four pixels.
    Picture pic{2, 2, {RED, GREEN, BLUE, WHITE}};
    Canvas c(6, 5);
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 2, 2}, 1, 0, 5, 4));
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{".RRGG.", ".RRGG.", ".BBWW.", ".BBWW.", "......"}));
}

TEST(SoftwareRasterizer, MirroredQuadsReadTheSourceBackwards) {
    Picture pic{3, 1, {RED, GREEN, BLUE}};
    struct Case {
        const char* name;
        bool flipX, flipY;
        std::vector<std::string> rows;
    } cases[] = {
        {"as it is", false, false, {"RGB", "RGB"}},
        {"left for right (negative x scale)", true, false, {"BGR", "BGR"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(3, 2);
        RasterQuad q = Upright({0, 0, 3, 1}, 0, 0, 3, 2);
        if (k.flipX) {
            std::swap(q.corners[0], q.corners[1]);
            std::swap(q.corners[2], q.corners[3]);
        }
        c.raster.DrawQuad(pic.Source(), q);
        EXPECT_EQ(c.Rows(RGBW), k.rows);
    }
    // Upside down (negative y scale): the source's top row lands at the bottom.
    Picture column{1, 2, {RED, BLUE}};
    Canvas c(1, 2);
    RasterQuad q = Upright({0, 0, 1, 2}, 0, 0, 1, 2);
    std::swap(q.corners[0], q.corners[3]);
    std::swap(q.corners[1], q.corners[2]);
    c.raster.DrawQuad(column.Source(), q);
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{"B", "R"}));
}

TEST(SoftwareRasterizer, AlphaBlendsOverTheTargetAfterColourAndOpacity) {
    // Each case: one texel, the quad's colour, the pixel under it, the result.
    struct Case {
        const char* name;
        uint32_t texel;
        Color color;
        uint32_t under, expected;
    } cases[] = {
        {"opaque texel replaces", Px(10, 20, 30), Color::White(), WHITE, Px(10, 20, 30)},
        {"clear texel leaves the target", CLEAR, Color::White(), Px(1, 2, 3), Px(1, 2, 3)},
        // 255 x 128 / 255 = 128 of white, over black.
        {"half-transparent texel", Px(255, 255, 255, 128), Color::White(), BLACK, Px(128, 128, 128)},
        // Red 200 over blue: 200 x 0.5 and blue 255 x (255 - 128) / 255 = 127.
        {"opacity halves an opaque texel", Px(200, 0, 0), Color(1, 1, 1, 128 / 255.0f), BLUE, Px(100, 0, 127)},
        {"colour multiplies the channels", Px(200, 100, 50), Color(0.5f, 1.0f, 0.0f), BLACK, Px(100, 100, 0)},
        {"colour and opacity together", Px(255, 255, 255), Color(1, 0, 0, 51 / 255.0f), WHITE, Px(255, 204, 204)},
        {"zero opacity draws nothing", Px(255, 0, 0), Color(1, 1, 1, 0), GREEN, GREEN},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Picture pic{1, 1, {k.texel}};
        // 13 wide: eight, four and one at a time, as the row blending goes.
        Canvas c(13, 1, k.under);
        c.raster.DrawQuad(pic.Source(), Upright({0, 0, 1, 1}, 0, 0, 13, 1, k.color));
        for (int x = 0; x < 13; ++x) EXPECT_EQ(Hex(c.At(x, 0)), Hex(k.expected)) << "x " << x;
    }
}

TEST(SoftwareRasterizer, EverythingStaysInsideTheClipAndTheTarget) {
    Picture pic{1, 1, {RED}};
    Canvas c(5, 4);
    PixelRect clip{1, 1, 3, 2};
    c.raster.SetClip(&clip);
    // Far larger than the target, hanging over every edge.
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 1, 1}, -100, -100, 100, 100));
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{".....", ".RRR.", ".RRR.", "....."}));
    // Without a clip the edges of the target still hold; a quad wholly
    // outside changes nothing.
    c.raster.SetClip(nullptr);
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 1, 1}, 3, 2, 9, 9, Color(0, 0, 1)));
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 1, 1}, 6, 0, 9, 2));
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 1, 1}, -4, -4, 0, 0));
    EXPECT_EQ(c.Rows({{BLACK, '.'}, {RED, 'R'}, {Px(0, 0, 0), '.'}}),
              (std::vector<std::string>{".....", ".RRR.", ".RR..", "....."}));
    EXPECT_EQ(c.At(3, 2), BLACK); // red times blue is black
}

TEST(SoftwareRasterizer, ASourceRectanglePastItsPictureReadsOnlyThePicture) {
    Picture pic{2, 1, {RED, GREEN}};
    Canvas c(4, 1);
    // The rectangle asks for four texels of a two-texel picture.
    c.raster.DrawQuad(pic.Source(), Upright({0, 0, 4, 1}, 0, 0, 4, 1));
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{"RGGG"}));
}

TEST(SoftwareRasterizer, TilesSideBySideMeetWithoutGapOrOverlap) {
    // A pattern of two texels repeated in quads at fractional positions, as
    // a tiled sprite emits them: edges round to whole pixels, shared edges
    // are drawn once.
    Picture pic{2, 1, {RED, Px(0, 0, 255, 128)}};
    Canvas c(8, 1);
    for (float x = 0; x < 8; x += 2.0f) c.raster.DrawQuad(pic.Source(), Upright({0, 0, 2, 1}, x + 0.4f, 0, x + 2.4f, 1));
    const uint32_t halfBlue = Px(0, 0, 128);
    EXPECT_EQ(c.Rows({{BLACK, '.'}, {RED, 'R'}, {halfBlue, 'b'}}), (std::vector<std::string>{"RbRbRbRb"}));
}

TEST(SoftwareRasterizer, VerticalGradientBlendsTheCornerColours) {
    // A white box with black lower corners and white upper corners.
    Picture pic{1, 1, {WHITE}};
    Canvas c(2, 5);
    RasterQuad q = Upright({0, 0, 1, 1}, 0, 0, 2, 5);
    q.colors[0] = q.colors[1] = Color::Black();
    c.raster.DrawQuad(pic.Source(), q);
    // Pixel centres at y 0.5 .. 4.5 of 5: 0.9, 0.7, 0.5, 0.3, 0.1 of white.
    const uint8_t expected[5] = {230, 179, 128, 77, 26};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x) {
            uint32_t p = c.At(x, y);
            EXPECT_NEAR(static_cast<int>(p & 0xFF), expected[y], 1) << x << "," << y;
            EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
            EXPECT_EQ(p >> 24, 255u);
        }
}

TEST(SoftwareRasterizer, AGradientQuadDrawsItsDiagonalOnce) {
    // Half-transparent white in two triangles: a pixel drawn by both would
    // come out brighter than its neighbours.
    Picture pic{1, 1, {Px(255, 255, 255, 128)}};
    Canvas c(6, 6);
    RasterQuad q = Upright({0, 0, 1, 1}, 0, 0, 6, 6);
    q.colors[3] = Color(1, 1, 1, 1.0f - 1e-7f); // not one colour: the triangle path
    c.raster.DrawQuad(pic.Source(), q);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(Hex(c.At(x, y)), Hex(Px(128, 128, 128))) << x << "," << y;
}

TEST(SoftwareRasterizer, AQuarterTurnMapsTheSourceRound) {
    // Texels red green / blue white, turned a quarter to the left: the
    // source's right column comes to the top.
    Picture pic{2, 2, {RED, GREEN, BLUE, WHITE}};
    Canvas c(4, 4);
    RasterQuad q;
    q.src = {0, 0, 2, 2};
    q.corners[0] = {4, 4}; // lower-left of the source
    q.corners[1] = {4, 0}; // lower-right
    q.corners[2] = {0, 0}; // upper-right
    q.corners[3] = {0, 4}; // upper-left
    for (auto& col : q.colors) col = Color::White();
    c.raster.DrawQuad(pic.Source(), q);
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{"GGWW", "GGWW", "RRBB", "RRBB"}));
}

TEST(SoftwareRasterizer, ATurnedQuadCoversItsDiamondOnly) {
    Picture pic{1, 1, {RED}};
    Canvas c(7, 7);
    RasterQuad q;
    q.src = {0, 0, 1, 1};
    q.corners[0] = {3.5f, 7};
    q.corners[1] = {7, 3.5f};
    q.corners[2] = {3.5f, 0};
    q.corners[3] = {0, 3.5f};
    for (auto& col : q.colors) col = Color::White();
    c.raster.DrawQuad(pic.Source(), q);
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{"...R...", "..RRR..", ".RRRRR.", "RRRRRRR", ".RRRRR.",
                                                      "..RRR..", "...R..."}));
}

TEST(SoftwareRasterizer, KnowsWhenAQuadHidesARectangle) {
    Picture white{1, 1, {WHITE}}, seeThrough{1, 1, {Px(255, 255, 255, 200)}};
    // Opaque in its top row, clear in its bottom row, stretched over 4 x 4.
    Picture half{1, 2, {RED, CLEAR}};
    Canvas c(4, 4);
    const PixelRect all{0, 0, 4, 4}, top{0, 0, 4, 2}, bottom{0, 2, 4, 2};
    struct Case {
        const char* name;
        const Picture& pic;
        RasterQuad quad;
        PixelRect r;
        bool covers;
    } cases[] = {
        {"opaque fill over all", white, Upright({0, 0, 1, 1}, 0, 0, 4, 4, Color(0.2f, 0.3f, 0.4f)), all, true},
        {"too short", white, Upright({0, 0, 1, 1}, 0, 0, 4, 3), all, false},
        {"but tall enough for the top", white, Upright({0, 0, 1, 1}, 0, 0, 4, 3), top, true},
        {"see-through by opacity", white, Upright({0, 0, 1, 1}, 0, 0, 4, 4, Color(1, 1, 1, 0.5f)), all, false},
        {"see-through texels", seeThrough, Upright({0, 0, 1, 1}, 0, 0, 4, 4), all, false},
        {"opaque half over its rows", half, Upright({0, 0, 1, 2}, 0, 0, 4, 4), top, true},
        {"clear half over its rows", half, Upright({0, 0, 1, 2}, 0, 0, 4, 4), bottom, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(c.raster.Covers(k.pic.Source(), k.quad, k.r), k.covers);
    }
    // Upside down the clear row is on top.
    RasterQuad flipped = Upright({0, 0, 1, 2}, 0, 0, 4, 4);
    std::swap(flipped.corners[0], flipped.corners[3]);
    std::swap(flipped.corners[1], flipped.corners[2]);
    EXPECT_FALSE(c.raster.Covers(half.Source(), flipped, top));
    EXPECT_TRUE(c.raster.Covers(half.Source(), flipped, bottom));
}

TEST(SoftwareRasterizer, ClearFillsTheClipOnly) {
    Canvas c(3, 2, WHITE);
    PixelRect r{1, 0, 2, 1};
    c.raster.SetClip(&r);
    c.raster.Clear(255, 0, 0, 255);
    EXPECT_EQ(c.Rows(RGBW), (std::vector<std::string>{"WRR", "WWW"}));
}
