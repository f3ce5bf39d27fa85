// SPDX-License-Identifier: MIT
// The rim under a text's letters: the letters grown all round by the rim's
// width, solid, soft where the letters are, nothing past it.
#include "engine/sdl/TextOutline.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr SDL_Color RIM{20, 16, 28, 255};

// Letters as the font renderer gives them: one colour, the coverage in alpha
// (ARGB8888), here a ring with soft edges and a bar of half cover.
SDL_Surface* MakeLetters(int w, int h, SDL_Color colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x - w * 0.3f, y - h * 0.5f);
            float cover = std::clamp(3.0f - std::fabs(d - h * 0.3f), 0.0f, 1.0f);
            if (x > w * 0.6f && x < w * 0.9f && y > h * 0.4f && y < h * 0.6f) cover = 0.5f;
            const Uint8 a = static_cast<Uint8>(cover * 255 + 0.5f);
            const Uint32 px = SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, a);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = px;
        }
    return s;
}

const uint8_t* Px(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
}

} // namespace

// The rim is the letters grown by o all round: every pixel within o of a
// letter is rim, solid (no gap between the letters and their rim, which
// showed as stray strokes in thin letters), and nothing lies farther out.
TEST(TextOutline, TheRimIsTheLettersGrownSolidlyAllRound) {
    const struct {
        int o;
        SDL_Color colour;
    } cases[] = {{1, {255, 255, 255, 255}}, {2, {255, 255, 255, 255}}, {3, {250, 200, 40, 255}}, {4, {255, 255, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rim " + std::to_string(c.o));
        // Thin letters: an "E" of one-pixel strokes three pixels apart.
        const int w = 12, h = 13;
        SDL_Surface* letters = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        auto stroke = [&](int x, int y) {
            return (x == 2 && y >= 2 && y <= 10) || ((y == 2 || y == 6 || y == 10) && x >= 2 && x <= 9);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(letters->pixels)[y * (letters->pitch / 4) + x] =
                    SDL_MapRGBA(letters->format, c.colour.r, c.colour.g, c.colour.b, stroke(x, y) ? 255 : 0);
        SDL_Surface* out = engine::sdl::AddOutline(letters, c.o, RIM);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        ASSERT_EQ(out->w, w + 2 * c.o);
        ASSERT_EQ(out->h, h + 2 * c.o);
        int rim = 0;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) {
                // The distance from this pixel to the nearest letter pixel.
                float nearest = 1e9f;
                for (int ly = 0; ly < h; ++ly)
                    for (int lx = 0; lx < w; ++lx)
                        if (stroke(lx, ly))
                            nearest = std::min(nearest, std::hypot(float(x - c.o - lx), float(y - c.o - ly)));
                const uint8_t* p = Px(out, x, y);
                if (nearest == 0.0f) {
                    EXPECT_EQ(p[3], 255);
                    EXPECT_EQ(p[0], c.colour.r) << "the letters lie over their rim";
                } else if (nearest <= c.o) {
                    ++rim;
                    EXPECT_EQ(p[3], 255) << "a gap in the rim at " << x << "," << y;
                    EXPECT_EQ(p[0], RIM.r * c.colour.r / 255) << x << "," << y;
                } else if (nearest > c.o + 1.0f) {
                    EXPECT_EQ(p[3], 0) << "rim beyond its width at " << x << "," << y;
                }
            }
        EXPECT_GT(rim, 0);
        SDL_FreeSurface(out);
        SDL_FreeSurface(letters);
    }
}

// Soft edges stay soft: a half-covered pixel's rim is half opaque too.
TEST(TextOutline, AHalfCoveredLetterHasAHalfOpaqueRim) {
    SDL_Surface* letters = MakeLetters(30, 16, {255, 255, 255, 255});
    SDL_Surface* out = engine::sdl::AddOutline(letters, 2, RIM);
    ASSERT_NE(out, nullptr);
    // The bar of half cover (x 18 .. 27, y 6 .. 9 of the letters): just
    // above it, within the rim, the rim's alpha is the bar's.
    const uint8_t* above = Px(out, 2 + 22, 2 + 5);
    EXPECT_NEAR(above[3], 128, 2);
    EXPECT_EQ(Px(out, 0, 0)[3], 0);
    SDL_FreeSurface(out);
    SDL_FreeSurface(letters);
}

TEST(TextOutline, NoLettersNoSurface) {
    EXPECT_EQ(engine::sdl::AddOutline(nullptr, 1, RIM), nullptr);
}
