// SPDX-License-Identifier: MIT
#pragma once
// Pictures loaded by the engine, kept as pixel surfaces and turned into
// textures of the current renderer on first draw. Engine-internal.
//
// The software rasterizer (headless, or a window whose renderer is SDL's
// software one) draws from the surfaces, so they stay. A hardware renderer
// keeps its own copy of each texture: the store is then told to let go of a
// surface as soon as its texture is made, and the picture is only known by
// its size from then on.
#include "engine/SoftwareRasterizer.h"

#include <SDL.h>

#include <vector>

namespace engine::sdl {

class TextureStore {
public:
    static TextureStore& Get();
    // Takes ownership of the surface (converted to RGBA32); returns its id.
    int Add(SDL_Surface* surface);
    // Whether the id names a picture (with its pixels or not).
    bool Has(int id) const;
    // The pixels of an id, or null for an unknown id or one whose pixels went
    // to the renderer.
    SDL_Surface* GetSurface(int id) const;
    // The pixels of an id for the software renderer (empty for an unknown id).
    RasterSource GetSource(int id) const;
    // Frees a picture that is no longer drawn (a text); its id may be reused.
    void Remove(int id);
    // The texture of an id for this renderer, made on first use.
    SDL_Texture* GetTexture(SDL_Renderer* renderer, int id);
    // Forgets the textures (not the surfaces) when the renderer goes away.
    void DropTextures();
    // Whether a surface stays once its texture is made (the default) or is
    // freed then. Pictures whose surface is gone cannot be made into a texture
    // again, so this is only turned off for a renderer that lasts the run.
    void SetKeepPixels(bool keep) { mKeepPixels = keep; }
    bool KeepsPixels() const { return mKeepPixels; }
    // A run that never draws (the self-playing career) keeps no pixels: a
    // loader that has read what it needs of a picture's pixels (its slices'
    // emptiness) hands them back with PixelsRead, and only the picture's
    // size is kept.
    void SetDrawsNothing(bool nothing) { mDrawsNothing = nothing; }
    void PixelsRead(int id);
    int Count() const { return static_cast<int>(mEntries.size()); }
    // Bytes of pixels held in surfaces, for the memory figures and tests.
    size_t SurfaceBytes() const;

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        bool used = false;
        bool reported = false; // its lost pixels are in the debug log
    };
    std::vector<Entry> mEntries;
    std::vector<int> mFree;
    SDL_Renderer* mRenderer = nullptr;
    bool mKeepPixels = true;
    bool mDrawsNothing = false;
};

} // namespace engine::sdl
