// SPDX-License-Identifier: MIT
#include "engine/sdl/FontLibrary.h"

#include "engine/DebugLog.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#ifndef TOCKLARK_FONT_PATH
#define TOCKLARK_FONT_PATH "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
#endif

namespace engine::sdl {
namespace {
// Load fills this table, and a failed load can leave it partly filled, so callers reach it only
// through Get, which returns nullptr unless the state is Loaded.
FontLibrary gTtf;
// Both outcomes of Load are final: after Failed, later Get calls return nullptr without searching
// or logging again.
enum class State { NotTried, Loaded, Failed } gState = State::NotTried;

#ifdef __EMSCRIPTEN__
// The browser build has no shared libraries: SDL_ttf is linked in, and the
// table points at its functions.
bool Load() {
    gTtf.Init = TTF_Init;
    gTtf.Quit = TTF_Quit;
    gTtf.WasInit = TTF_WasInit;
    gTtf.OpenFont = TTF_OpenFont;
    gTtf.CloseFont = TTF_CloseFont;
    gTtf.SetFontSize = TTF_SetFontSize;
    gTtf.SetFontWrappedAlign = TTF_SetFontWrappedAlign;
    gTtf.RenderUTF8_Blended = TTF_RenderUTF8_Blended;
    gTtf.RenderUTF8_Blended_Wrapped = TTF_RenderUTF8_Blended_Wrapped;
    return true;
}
#else
bool Load() {
    void* lib = nullptr;
    for (const char* name : {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"})
        if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!lib) {
        // dlerror describes the latest failure, so when both names fail the log gives the reason
        // for the second one.
        DebugLog::Write(std::string("text: SDL_ttf cannot be loaded: ") + dlerror());
        return false;
    }
    bool all = true;
    auto find = [&](auto& fn, const char* symbol) {
        // decltype(fn) is a reference to the table's pointer, so the reference is stripped to get
        // the pointer type that dlsym's void* is cast to.
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, symbol));
        // One missing symbol keeps this false for good, while the remaining lookups still run.
        all = all && fn;
    };
    find(gTtf.Init, "TTF_Init");
    find(gTtf.Quit, "TTF_Quit");
    find(gTtf.WasInit, "TTF_WasInit");
    find(gTtf.OpenFont, "TTF_OpenFont");
    find(gTtf.CloseFont, "TTF_CloseFont");
    find(gTtf.SetFontSize, "TTF_SetFontSize");
    find(gTtf.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
    find(gTtf.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    find(gTtf.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
    if (!all) DebugLog::Write("text: SDL_ttf lacks a function");
    return all;
}
#endif
} // namespace

const FontLibrary* FontLibrary::Get() {
    // Texts are drawn and measured on the main thread only.
    if (gState == State::NotTried) gState = Load() ? State::Loaded : State::Failed;
    if (gState != State::Loaded) return nullptr;
    // TTF_Init counts its calls, so WasInit is asked first; otherwise each Get would add a count
    // that the single Quit in Stop could not undo. A failed start is not remembered, and the next
    // Get tries again.
    if (!gTtf.WasInit() && gTtf.Init() != 0) {
        DebugLog::Write(std::string("text: the font system does not start: ") + SDL_GetError());
        return nullptr;
    }
    return &gTtf;
}

void FontLibrary::Stop() {
    // The state is tested first because WasInit is a null pointer until Load has run. The state
    // stays Loaded, so a later Get starts the font system again.
    if (gState == State::Loaded && gTtf.WasInit()) gTtf.Quit();
}

namespace {
bool gFullFont = false;
// Goes from 0 to 1 when FontFile switches to the full font, and no further, since gFullFont is
// never reset.
unsigned gFontGeneration = 0;
} // namespace

const char* FontLibrary::FontFile() {
#ifdef TOCKLARK_FONT_FULL_PATH
    if (gFullFont) return TOCKLARK_FONT_FULL_PATH;
#endif
    return TOCKLARK_FONT_PATH;
}

unsigned FontLibrary::FontGeneration() { return gFontGeneration; }

void FontLibrary::LookForFullFont() {
#ifdef TOCKLARK_FONT_FULL_PATH
    std::error_code ec;
    // With the error_code overload, a failed file check gives false instead of throwing, and a
    // later call can look again.
    if (gFullFont || !std::filesystem::is_regular_file(TOCKLARK_FONT_FULL_PATH, ec)) return;
    gFullFont = true;
    ++gFontGeneration;
    DebugLog::Write("text: the whole font is in");
#endif
}

} // namespace engine::sdl
