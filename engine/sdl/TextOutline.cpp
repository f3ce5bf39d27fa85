// SPDX-License-Identifier: MIT
#include "engine/sdl/TextOutline.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine::sdl {

namespace {
// One channel of a source of alpha a laid over a destination, rounded.
inline uint32_t Over(uint32_t src, uint32_t dst, uint32_t a) { return (src * a + dst * (255 - a) + 127) / 255; }
} // namespace

SDL_Surface* AddOutline(SDL_Surface* letters, int o, SDL_Color rim) {
    if (!letters || o < 0) return nullptr;
    SDL_Surface* src = letters->format->format == SDL_PIXELFORMAT_RGBA32
                           ? letters
                           : SDL_ConvertSurfaceFormat(letters, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return nullptr;
    const int w = src->w, h = src->h, ow = w + 2 * o, oh = h + 2 * o;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        if (src != letters) SDL_FreeSurface(src);
        return nullptr;
    }
    if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
    const auto* sp = static_cast<const uint8_t*>(src->pixels);
    const int spitch = src->pitch;
    auto* dp = static_cast<uint8_t*>(out->pixels);
    // The letters' pixel that lands at (x, y) of the result when laid at
    // offset (dx, dy) from the middle; clear outside the letters.
    auto at = [&](int x, int y) -> const uint8_t* {
        if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
        return sp + static_cast<size_t>(y) * spitch + static_cast<size_t>(x) * 4;
    };
    // The rim is the letters grown by o pixels in every direction (a round
    // pen of radius o): every pixel within o of a letter's pixel takes the
    // strongest of them. Copies at -o, 0 and o alone would leave a gap of
    // o - 1 pixels between the letters and their rim, seen as stray strokes
    // in and around thin letters.
    std::vector<std::pair<int, int>> pen;
    for (int dy = -o; dy <= o; ++dy)
        for (int dx = -o; dx <= o; ++dx)
            if (dx * dx + dy * dy <= o * o + o) pen.emplace_back(dx, dy);
    for (int y = 0; y < oh; ++y) {
        uint8_t* row = dp + static_cast<size_t>(y) * out->pitch;
        for (int x = 0; x < ow; ++x) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            // The rim: the letters' colour times the rim's, at the alpha of
            // the strongest letter pixel under the pen.
            const uint8_t* strongest = nullptr;
            for (const auto& [dx, dy] : pen) {
                const uint8_t* p = at(x - o - dx, y - o - dy);
                if (p && p[3] != 0 && (!strongest || p[3] > strongest[3])) strongest = p;
            }
            if (strongest) {
                r = strongest[0] * rim.r / 255u;
                g = strongest[1] * rim.g / 255u;
                b = strongest[2] * rim.b / 255u;
                a = strongest[3];
            }
            // The letters over it.
            if (const uint8_t* p = at(x - o, y - o); p && p[3] != 0) {
                const uint32_t sa = p[3];
                r = Over(p[0], r, sa);
                g = Over(p[1], g, sa);
                b = Over(p[2], b, sa);
                a = Over(255, a, sa);
            }
            uint8_t* d = row + static_cast<size_t>(x) * 4;
            d[0] = static_cast<uint8_t>(r);
            d[1] = static_cast<uint8_t>(g);
            d[2] = static_cast<uint8_t>(b);
            d[3] = static_cast<uint8_t>(a);
        }
    }
    if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
    if (src != letters) SDL_FreeSurface(src);
    return out;
}

} // namespace engine::sdl
