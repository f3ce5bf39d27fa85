#include "engine/sdl/TextureStore.h"

namespace engine::sdl {

TextureStore& TextureStore::Get() {
    static TextureStore store;
    return store;
}

int TextureStore::Add(SDL_Surface* surface) {
    if (!surface) return -1;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return -1;
    }
    mEntries.push_back({rgba, nullptr});
    return static_cast<int>(mEntries.size()) - 1;
}

SDL_Surface* TextureStore::GetSurface(int id) const {
    if (id < 0 || id >= static_cast<int>(mEntries.size())) return nullptr;
    return mEntries[id].surface;
}

SDL_Texture* TextureStore::GetTexture(SDL_Renderer* renderer, int id) {
    if (id < 0 || id >= static_cast<int>(mEntries.size())) return nullptr;
    if (renderer != mRenderer) {
        DropTextures();
        mRenderer = renderer;
    }
    Entry& e = mEntries[id];
    if (!e.texture) {
        e.texture = SDL_CreateTextureFromSurface(renderer, e.surface);
        if (e.texture) {
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return e.texture;
}

void TextureStore::DropTextures() {
    for (Entry& e : mEntries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    mRenderer = nullptr;
}

} // namespace engine::sdl
