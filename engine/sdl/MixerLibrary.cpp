// SPDX-License-Identifier: MIT
#include "engine/sdl/MixerLibrary.h"

#include "engine/DebugLog.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <mutex>
#include <type_traits>

namespace engine::sdl {
namespace {
// Fills one process-wide table of SDL_mixer functions, from the linked-in mixer in the browser
// build or by name from a shared library opened at run time. Load does this once, and gLoaded
// keeps the outcome: a failed load is not tried again. Both Load and IfLoaded hand the table out
// only when gLoaded is true, so a caller that gets a pointer can call any entry without testing
// it.
MixerLibrary gMixer;
bool gLoaded = false;

#ifdef __EMSCRIPTEN__
// The browser build has no shared libraries: the mixer is linked in, and the
// table points at its functions.
bool LoadOnce() {
    gMixer.OpenAudio = Mix_OpenAudio;
    gMixer.CloseAudio = Mix_CloseAudio;
    gMixer.AllocateChannels = Mix_AllocateChannels;
    gMixer.QuerySpec = Mix_QuerySpec;
    gMixer.LoadWAV_RW = Mix_LoadWAV_RW;
    gMixer.PlayChannelTimed = Mix_PlayChannelTimed;
    gMixer.Volume = Mix_Volume;
    gMixer.HaltChannel = Mix_HaltChannel;
    gMixer.Playing = Mix_Playing;
    gMixer.FreeChunk = Mix_FreeChunk;
    gMixer.GetChunk = Mix_GetChunk;
    gMixer.LoadMUS = Mix_LoadMUS;
    gMixer.FreeMusic = Mix_FreeMusic;
    gMixer.PlayMusic = Mix_PlayMusic;
    gMixer.HaltMusic = Mix_HaltMusic;
    gMixer.VolumeMusic = Mix_VolumeMusic;
    gMixer.PlayingMusic = Mix_PlayingMusic;
    return true;
}
#else
bool LoadOnce() {
    void* lib = nullptr;
    // The versioned name is what a normal install provides; the plain one usually comes with the
    // development files. RTLD_NOW makes unresolved functions fail here and not in the middle of a
    // later call.
    for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
        if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!lib) {
        // dlerror tells of the latest failure, so the log gives the reason for the second name.
        DebugLog::Write(std::string("sound: SDL_mixer cannot be loaded: ") + dlerror());
        return false;
    }
    bool all = true;
    auto find = [&](auto& fn, const char* symbol) {
        // The cast takes its type from the field, so the compiler cannot check a symbol against
        // it: a new entry's signature in the header must match the library's own.
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, symbol));
        all = all && fn;
    };
    find(gMixer.OpenAudio, "Mix_OpenAudio");
    find(gMixer.CloseAudio, "Mix_CloseAudio");
    find(gMixer.AllocateChannels, "Mix_AllocateChannels");
    find(gMixer.QuerySpec, "Mix_QuerySpec");
    find(gMixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    find(gMixer.PlayChannelTimed, "Mix_PlayChannelTimed");
    find(gMixer.Volume, "Mix_Volume");
    find(gMixer.HaltChannel, "Mix_HaltChannel");
    find(gMixer.Playing, "Mix_Playing");
    find(gMixer.FreeChunk, "Mix_FreeChunk");
    find(gMixer.GetChunk, "Mix_GetChunk");
    find(gMixer.LoadMUS, "Mix_LoadMUS");
    find(gMixer.FreeMusic, "Mix_FreeMusic");
    find(gMixer.PlayMusic, "Mix_PlayMusic");
    find(gMixer.HaltMusic, "Mix_HaltMusic");
    find(gMixer.VolumeMusic, "Mix_VolumeMusic");
    find(gMixer.PlayingMusic, "Mix_PlayingMusic");
    // Kept open either way: the mixer may have started the audio thread.
    if (!all) DebugLog::Write("sound: SDL_mixer lacks a function");
    return all;
}
#endif
} // namespace

const MixerLibrary* MixerLibrary::Load() {
    static std::once_flag once;
    // Callers on other threads wait here until the first one is done, so none sees a half-filled
    // table.
    std::call_once(once, [] { gLoaded = LoadOnce(); });
    return gLoaded ? &gMixer : nullptr;
}

// Null before the first Load as well as after a failed one.
const MixerLibrary* MixerLibrary::IfLoaded() { return gLoaded ? &gMixer : nullptr; }

} // namespace engine::sdl
