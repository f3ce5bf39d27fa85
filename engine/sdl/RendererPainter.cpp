// SPDX-License-Identifier: MIT
#include "engine/sdl/ListPainter.h"
#include "engine/sdl/TextureStore.h"

#include <algorithm>

namespace engine::sdl {

namespace {
// Draws a frame through SDL in list order, so later batches land on top of earlier ones. For each
// batch it fetches the texture, turns the quads into vertices and indices, sets the clip and makes
// one geometry call. The two vectors are refilled per batch and are members so that their memory
// is reused between batches and frames.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }
} // namespace

void RendererPainter::Paint(const DrawList& list) {
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    TextureStore& store = TextureStore::Get();
    for (const DrawBatch& b : list.Batches()) {
        if (b.clipped && (b.clip.w <= 0 || b.clip.h <= 0)) continue;
        SDL_Texture* tex = store.GetTexture(mRenderer, b.texture);
        int tw = 0, th = 0;
        // A batch without a usable texture is dropped and the rest still drawn; the size test also
        // keeps the divisions below from dividing by zero.
        if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) continue;
        mVertices.clear();
        mIndices.clear();
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            const RasterQuad& q = list.Quads()[i];
            // Source pixels become fractions of the texture: x 32 and w 16 in a picture 128 wide
            // give u0 0.25 and u1 0.375.
            float u0 = static_cast<float>(q.src.x) / tw, u1 = static_cast<float>(q.src.x + q.src.w) / tw;
            float v0 = static_cast<float>(q.src.y) / th, v1 = static_cast<float>(q.src.y + q.src.h) / th;
            // Lower corners take the bottom of the source rectangle.
            const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
            const int base = static_cast<int>(mVertices.size());
            for (int k = 0; k < 4; ++k) {
                const Color& c = q.colors[k];
                mVertices.push_back({{q.corners[k].x, q.corners[k].y},
                                     {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                                     uv[k]});
            }
            // Two triangles share the diagonal from corner 0 to corner 2. The second quad has base
            // 4 and adds 4, 5, 6, 4, 6, 7.
            for (int k : {0, 1, 2, 0, 2, 3}) mIndices.push_back(base + k);
        }
        if (b.clipped) {
            SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
            SDL_RenderSetClipRect(mRenderer, &r);
        } else {
            // The renderer keeps its last clip, so without this an unclipped batch would inherit
            // the one before.
            SDL_RenderSetClipRect(mRenderer, nullptr);
        }
        SDL_RenderGeometry(mRenderer, tex, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                           static_cast<int>(mIndices.size()));
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

} // namespace engine::sdl
