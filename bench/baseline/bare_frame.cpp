// SPDX-License-Identifier: MIT
// bench_bare_frame: the baseline of the start-up, memory and frame figures,
// a bare SDL2 program (no game code, no benchmark library).
//
//   bench_bare_frame [--headless] [--frame DIR [--frames N]]
//
// Without --frame it opens the game's 540 x 960 window, draws one frame of
// filled quads, presents it and exits: what any SDL2 window costs to start.
// With --frame it draws the quads of a frame the game wrote out (DIR holds
// frame.txt and its pictures; bench_render_frame writes them when
// TOCKLARK_BENCH_FRAME_DIR names a folder) N times (300 unless given), each
// frame cleared, drawn and presented, and prints the time a frame took. An
// upright quad of one colour is one SDL_RenderCopyEx, any other quad one
// SDL_RenderGeometry: the plain way to draw them with SDL2.
//
// With --headless it draws into SDL's software renderer on a picture of the
// frame's size in memory, as the game's headless run has no window. The
// window's renderer is the one SDL picks, or the one SDL_RENDER_DRIVER names.
// After the first present it writes "bare frame: first frame shown" to the
// standard error, for scripts/first-frame.py.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int gWidth = 540;
int gHeight = 960;

struct Quad {
    int picture = 0;
    SDL_Rect src{};
    SDL_FPoint corners[4]{};
    SDL_Color colors[4]{};
    bool clipped = false;
    SDL_Rect clip{};
};

struct Frame {
    std::vector<std::string> pictureFiles;
    std::vector<Quad> quads;
};

bool ReadFrame(const std::string& dir, Frame& frame) {
    std::ifstream in(dir + "/frame.txt");
    if (!in) {
        std::fprintf(stderr, "bench_bare_frame: no %s/frame.txt\n", dir.c_str());
        return false;
    }
    std::string line;
    bool clipped = false;
    SDL_Rect clip{};
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        ls >> word;
        if (word == "frame") {
            ls >> gWidth >> gHeight;
        } else if (word == "picture") {
            size_t n = 0;
            std::string file;
            ls >> n >> file;
            if (frame.pictureFiles.size() <= n) frame.pictureFiles.resize(n + 1);
            frame.pictureFiles[n] = dir + "/" + file;
        } else if (word == "clip") {
            std::string first;
            ls >> first;
            clipped = first != "none";
            if (clipped) {
                clip.x = std::atoi(first.c_str());
                ls >> clip.y >> clip.w >> clip.h;
            }
        } else if (word == "quad") {
            Quad q;
            ls >> q.picture >> q.src.x >> q.src.y >> q.src.w >> q.src.h;
            for (SDL_FPoint& c : q.corners) ls >> c.x >> c.y;
            for (SDL_Color& c : q.colors) {
                int r, g, b, a;
                ls >> r >> g >> b >> a;
                c = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
            }
            if (!ls || q.picture < 0) {
                std::fprintf(stderr, "bench_bare_frame: bad line in frame.txt: %s\n", line.c_str());
                return false;
            }
            q.clipped = clipped;
            q.clip = clip;
            frame.quads.push_back(q);
        }
    }
    if (frame.quads.empty() || frame.pictureFiles.empty()) {
        std::fprintf(stderr, "bench_bare_frame: %s/frame.txt has no quads\n", dir.c_str());
        return false;
    }
    return true;
}

std::vector<SDL_Texture*> LoadPictures(SDL_Renderer* r, const Frame& frame) {
    std::vector<SDL_Texture*> textures;
    for (const std::string& file : frame.pictureFiles) {
        SDL_Surface* s = SDL_LoadBMP(file.c_str());
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
        if (s) SDL_FreeSurface(s); // the renderer keeps its own copy
        if (!t) {
            std::fprintf(stderr, "bench_bare_frame: %s: %s\n", file.c_str(), SDL_GetError());
            for (SDL_Texture* done : textures) SDL_DestroyTexture(done);
            return {};
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures.push_back(t);
    }
    return textures;
}

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

void DrawQuads(SDL_Renderer* r, const Frame& frame, const std::vector<SDL_Texture*>& textures) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    bool clipped = false;
    SDL_Rect clip{};
    for (const Quad& q : frame.quads) {
        if (q.picture >= static_cast<int>(textures.size())) continue;
        if (q.clipped != clipped || (q.clipped && !SDL_RectEquals(&q.clip, &clip))) {
            SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
            clipped = q.clipped;
            clip = q.clip;
        }
        SDL_Texture* t = textures[static_cast<size_t>(q.picture)];
        const SDL_FPoint* c = q.corners;
        const bool upright =
            Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
        const bool oneColor = SameColor(q.colors[0], q.colors[1]) && SameColor(q.colors[0], q.colors[2]) &&
                              SameColor(q.colors[0], q.colors[3]);
        if (upright && oneColor) {
            SDL_SetTextureColorMod(t, q.colors[0].r, q.colors[0].g, q.colors[0].b);
            SDL_SetTextureAlphaMod(t, q.colors[0].a);
            const float x0 = std::fmin(c[0].x, c[1].x), x1 = std::fmax(c[0].x, c[1].x);
            const float y0 = std::fmin(c[0].y, c[3].y), y1 = std::fmax(c[0].y, c[3].y);
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            // The lower corners take the source's bottom row: upper corners
            // drawn below the lower ones turn it upside down.
            int flip = SDL_FLIP_NONE;
            if (c[1].x < c[0].x) flip |= SDL_FLIP_HORIZONTAL;
            if (c[3].y > c[0].y) flip |= SDL_FLIP_VERTICAL;
            SDL_RenderCopyExF(r, t, &q.src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            continue;
        }
        int tw = 1, th = 1;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        const float u0 = static_cast<float>(q.src.x) / tw, u1 = static_cast<float>(q.src.x + q.src.w) / tw;
        const float v0 = static_cast<float>(q.src.y) / th, v1 = static_cast<float>(q.src.y + q.src.h) / th;
        const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        SDL_Vertex v[4];
        for (int k = 0; k < 4; ++k) v[k] = {c[k], q.colors[k], uv[k]};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, t, v, 4, idx, 6);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

// The start-up baseline's frame: a field's worth of plain quads.
void DrawFilledQuads(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 40, 60, 110, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 400; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13), 90, 255);
        SDL_Rect q{(i * 37) % (gWidth - 24), (i * 53) % (gHeight - 24), 24, 24};
        SDL_RenderFillRect(r, &q);
    }
}

// Draws the frame count times (the filled quads once without a frame) and
// reports the time a frame took.
int Draw(SDL_Renderer* r, bool window, const Frame* frame, int count) {
    if (!frame) {
        DrawFilledQuads(r);
        SDL_RenderPresent(r);
        // For the time to the first frame (scripts/first-frame.py).
        std::fprintf(stderr, "bare frame: first frame shown\n");
        return 0;
    }
    std::vector<SDL_Texture*> textures = LoadPictures(r, *frame);
    if (textures.empty()) return 1;
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < count; ++i) {
        if (window) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
            }
        }
        DrawQuads(r, *frame, textures);
        SDL_RenderPresent(r);
        if (i == 0) std::fprintf(stderr, "bare frame: first frame shown\n");
    }
    const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - start) /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    std::printf("bare frame: %d frames of %zu quads from %zu pictures on %s, %.3f ms a frame\n", count,
                frame->quads.size(), textures.size(), window ? info.name : "software (headless)", ms / count);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string frameDir;
    int count = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--frame" && i + 1 < argc) {
            frameDir = argv[++i];
        } else if (a == "--frames" && i + 1 < argc) {
            count = std::atoi(argv[++i]);
            if (count < 1) {
                std::fprintf(stderr, "bench_bare_frame: --frames takes 1 or more\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: bench_bare_frame [--headless] [--frame DIR [--frames N]]\n");
            return 2;
        }
    }
    Frame frame;
    if (!frameDir.empty() && !ReadFrame(frameDir, frame)) return 1;
    const Frame* drawn = frameDir.empty() ? nullptr : &frame;
    if (headless) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, gWidth, gHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
        if (!r) {
            std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
            return 1;
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        const int status = Draw(r, false, drawn, count);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(picture);
        return status;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Window* window =
        SDL_CreateWindow("bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gWidth, gHeight, 0);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bench_bare_frame: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    const int status = Draw(r, true, drawn, count);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
