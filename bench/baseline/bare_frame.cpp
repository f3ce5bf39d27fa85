// bench_bare_frame: the baseline of the start-up and memory figures. A bare
// SDL2 program that opens the game's 540 x 960 window (or, with --headless,
// a software renderer on a picture of that size, as the game's headless run
// has no window), draws one frame of filled quads and presents it, then exits.
//
//   bench_bare_frame [--headless]
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int W = 540;
constexpr int H = 960;

void DrawFrame(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 40, 60, 110, 255);
    SDL_RenderClear(r);
    // A field's worth of quads: ground tiles and a few dozen sprites.
    for (int i = 0; i < 400; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13), 90, 255);
        SDL_Rect q{(i * 37) % (W - 24), (i * 53) % (H - 24), 24, 24};
        SDL_RenderFillRect(r, &q);
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    if (headless) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
        if (!r) {
            std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
            return 1;
        }
        DrawFrame(r);
        SDL_RenderPresent(r);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(picture);
        return 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, W, H, 0);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    DrawFrame(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
