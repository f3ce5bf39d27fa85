// SPDX-License-Identifier: MIT
#pragma once
// The dark rim under a text's letters that keeps them legible on any ground:
// the letters' shape in the rim's colour grown by o pixels all round (a round
// pen), under the letters. Done in one pass over the pixels.
// Engine-internal.
#include <SDL.h>

namespace engine::sdl {

// A new RGBA32 surface, o pixels larger on every side, of the letters over
// their rim; null when it cannot be made (the letters are then left as they
// are). The letters' surface stays the caller's.
SDL_Surface* AddOutline(SDL_Surface* letters, int o, SDL_Color rim);

} // namespace engine::sdl
