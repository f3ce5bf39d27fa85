// The rim under a text's letters, made in one pass, against the nine
// blended blits it stands for: the same picture up to the rounding of ten
// blends in a row (SDL's blits round each one a little down), the same
// size, nothing drawn past the rim.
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

// The nine blits, as texts were outlined before.
SDL_Surface* BlitOutline(SDL_Surface* letters, int o) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, letters->w + 2 * o, letters->h + 2 * o, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dark = SDL_ConvertSurfaceFormat(letters, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_SetSurfaceColorMod(dark, RIM.r, RIM.g, RIM.b);
    SDL_SetSurfaceBlendMode(dark, SDL_BLENDMODE_BLEND);
    for (int dy = -o; dy <= o; dy += o)
        for (int dx = -o; dx <= o; dx += o) {
            SDL_Rect r{o + dx, o + dy, letters->w, letters->h};
            SDL_BlitSurface(dark, nullptr, out, &r);
        }
    SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
    SDL_Rect r{o, o, letters->w, letters->h};
    SDL_BlitSurface(letters, nullptr, out, &r);
    SDL_FreeSurface(dark);
    return out;
}

const uint8_t* Px(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4;
}

} // namespace

TEST(TextOutline, MatchesTheNineBlendedBlitsUpToRounding) {
    const struct {
        int w, h, o;
        SDL_Color colour;
    } cases[] = {
        {40, 20, 1, {255, 255, 255, 255}}, // the size of a label at one pixel a point
        {90, 40, 2, {255, 255, 255, 255}}, // a window twice as large
        {30, 30, 3, {250, 200, 40, 255}},  // a coloured text, a wide rim
    };
    for (const auto& c : cases) {
        SDL_Surface* letters = MakeLetters(c.w, c.h, c.colour);
        SDL_Surface* ours = engine::sdl::AddOutline(letters, c.o, RIM);
        SDL_Surface* blits = BlitOutline(letters, c.o);
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(ours->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        ASSERT_EQ(ours->w, blits->w);
        ASSERT_EQ(ours->h, blits->h);
        int worst = 0, rimPixels = 0;
        for (int y = 0; y < ours->h; ++y)
            for (int x = 0; x < ours->w; ++x) {
                const uint8_t *a = Px(ours, x, y), *b = Px(blits, x, y);
                for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
                // Rim showing: dark and opaque where the letters do not cover.
                rimPixels += a[3] == 255 && a[0] < 40;
            }
        EXPECT_LE(worst, 3) << c.w << "x" << c.h << " rim " << c.o;
        EXPECT_GT(rimPixels, 0) << "no rim drawn";
        // The corners lie beyond every offset copy of the ring: clear.
        EXPECT_EQ(Px(ours, 0, 0)[3], 0);
        EXPECT_EQ(Px(ours, ours->w - 1, ours->h - 1)[3], 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(blits);
        SDL_FreeSurface(letters);
    }
}

TEST(TextOutline, NoLettersNoSurface) {
    EXPECT_EQ(engine::sdl::AddOutline(nullptr, 1, RIM), nullptr);
}
