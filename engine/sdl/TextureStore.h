#pragma once
// Pictures loaded by the engine, kept as pixel surfaces and turned into
// textures of the current renderer on first draw. Engine-internal.
#include "engine/SoftwareRasterizer.h"

#include <SDL.h>

#include <vector>

namespace engine::sdl {

class TextureStore {
public:
    static TextureStore& Get();
    // Takes ownership of the surface (converted to RGBA32); returns its id.
    int Add(SDL_Surface* surface);
    SDL_Surface* GetSurface(int id) const;
    // The pixels of an id for the software renderer (empty for an unknown id).
    RasterSource GetSource(int id) const;
    // Frees a picture that is no longer drawn (a text); its id may be reused.
    void Remove(int id);
    // The texture of an id for this renderer, made on first use.
    SDL_Texture* GetTexture(SDL_Renderer* renderer, int id);
    // Forgets the textures (not the surfaces) when the renderer goes away.
    void DropTextures();
    int Count() const { return static_cast<int>(mEntries.size()); }

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
    };
    std::vector<Entry> mEntries;
    std::vector<int> mFree;
    SDL_Renderer* mRenderer = nullptr;
};

} // namespace engine::sdl
