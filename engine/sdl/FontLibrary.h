// SPDX-License-Identifier: MIT
#pragma once
// SDL_ttf, loaded the first time a text is drawn or measured: a run that
// draws no text (a headless quest, the self-playing career) never maps it,
// nor FreeType, HarfBuzz and GLib behind it. Engine-internal.
#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

struct FontLibrary {
    int (*Init)() = nullptr;
    void (*Quit)() = nullptr;
    int (*WasInit)() = nullptr;
    TTF_Font* (*OpenFont)(const char*, int) = nullptr;
    void (*CloseFont)(TTF_Font*) = nullptr;
    int (*SetFontSize)(TTF_Font*, int) = nullptr;
    void (*SetFontWrappedAlign)(TTF_Font*, int) = nullptr;
    SDL_Surface* (*RenderUTF8_Blended)(TTF_Font*, const char*, SDL_Color) = nullptr;
    SDL_Surface* (*RenderUTF8_Blended_Wrapped)(TTF_Font*, const char*, SDL_Color, Uint32) = nullptr;

    // Loads the library and starts it on the first call; null when it cannot
    // be loaded, lacks a function or does not start (with why in the debug
    // log, once).
    static const FontLibrary* Get();
    // Stops the library if it was started (at the application's end); a
    // later Get starts it again.
    static void Stop();

    // The font file texts are drawn with. The web build starts with a first
    // font (the game's own characters only, a tenth of the bytes) and
    // fetches the whole one after the start: once that is in the file
    // system (TOCKLARK_FONT_FULL_PATH) it is the one; until then, and in
    // every other build, TOCKLARK_FONT_PATH.
    static const char* FontFile();
    // Goes up each time FontFile() changes: a holder of an open face opens
    // the new file before its next text.
    static unsigned FontGeneration();
    // Looks for the whole font again (the page's late files are in).
    static void LookForFullFont();
};

} // namespace engine::sdl
