// SPDX-License-Identifier: MIT
#include "engine/sdl/TextureStore.h"

#include "engine/DebugLog.h"

#include <string>

namespace engine::sdl {

TextureStore& TextureStore::Get() {
    // Never destroyed: an application kept in a static (the benchmarks) goes
    // after the function statics, and still gives its textures back here.
    static TextureStore* store = new TextureStore();
    return *store;
}

int TextureStore::Add(SDL_Surface* surface) {
    if (!surface) return -1;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The caller's surface is freed whether or not the conversion worked, so it must not be
        // used after Add, even when the result is -1.
        SDL_FreeSurface(surface);
        if (!rgba) return -1;
    }
    // The id freed last is reused first: with ids 0 to 2 in use, Remove(1) makes the next Add
    // return 1. The list never shrinks, so the other ids keep their meaning.
    if (!mFree.empty()) {
        int id = mFree.back();
        mFree.pop_back();
        mEntries[id] = {rgba, nullptr, true, false};
        return id;
    }
    mEntries.push_back({rgba, nullptr, true, false});
    return static_cast<int>(mEntries.size()) - 1;
}

bool TextureStore::Has(int id) const { return id >= 0 && id < static_cast<int>(mEntries.size()) && mEntries[id].used; }

void TextureStore::Remove(int id) {
    // This also makes a second Remove of the same id do nothing; otherwise the id would stand in
    // mFree twice and two pictures would share it.
    if (!Has(id)) return;
    Entry& e = mEntries[id];
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e = {};
    mFree.push_back(id);
}

void TextureStore::PixelsRead(int id) {
    if (!mDrawsNothing || !Has(id)) return;
    Entry& e = mEntries[id];
    if (e.surface) SDL_FreeSurface(e.surface);
    e.surface = nullptr;
}

RasterSource TextureStore::GetSource(int id) const {
    SDL_Surface* s = GetSurface(id);
    if (!s) return {};
    // The source only points into the surface, so it must not outlive it: Remove, PixelsRead and
    // GetTexture can each free those pixels.
    return {static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

SDL_Surface* TextureStore::GetSurface(int id) const {
    if (!Has(id)) return nullptr;
    return mEntries[id].surface;
}

SDL_Texture* TextureStore::GetTexture(SDL_Renderer* renderer, int id) {
    if (!Has(id)) return nullptr;
    if (renderer != mRenderer) {
        // A texture belongs to the renderer that made it, so a new renderer drops them all.
        // DropTextures clears mRenderer, hence the assignment after it.
        DropTextures();
        mRenderer = renderer;
    }
    Entry& e = mEntries[id];
    if (!e.texture && !e.surface && !e.reported) {
        // Its pixels went with a texture of an earlier renderer.
        DebugLog::Write("renderer: picture " + std::to_string(id) + " has no pixels left to make a texture of");
        e.reported = true;
    }
    if (!e.texture && e.surface) {
        e.texture = SDL_CreateTextureFromSurface(renderer, e.surface);
        // On failure the surface stays, and the next call tries again.
        if (e.texture) {
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            if (!mKeepPixels) {
                SDL_FreeSurface(e.surface);
                e.surface = nullptr;
            }
        }
    }
    return e.texture;
}

void TextureStore::DropTextures() {
    for (Entry& e : mEntries) {
        // Call this while the renderer still exists: SDL destroys a renderer's textures along with
        // it, which would leave these pointers dangling.
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    mRenderer = nullptr;
}

size_t TextureStore::SurfaceBytes() const {
    size_t bytes = 0;
    for (const Entry& e : mEntries)
        if (e.surface) bytes += static_cast<size_t>(e.surface->pitch) * e.surface->h;
    return bytes;
}

} // namespace engine::sdl
