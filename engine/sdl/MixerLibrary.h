// SPDX-License-Identifier: MIT
#pragma once
// SDL_mixer, loaded when a window opens its audio device: a headless run (and
// its memory) never carries the mixer and the codecs and synthesizer it
// brings. Engine-internal.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine::sdl {

struct MixerLibrary {
    int (*OpenAudio)(int, Uint16, int, int) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int) = nullptr;
    int (*QuerySpec)(int*, Uint16*, int*) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*Volume)(int, int) = nullptr;
    int (*HaltChannel)(int) = nullptr;
    int (*Playing)(int) = nullptr;
    void (*FreeChunk)(Mix_Chunk*) = nullptr;
    Mix_Chunk* (*GetChunk)(int) = nullptr;
    // The music: one compressed piece streamed at a time.
    Mix_Music* (*LoadMUS)(const char*) = nullptr;
    void (*FreeMusic)(Mix_Music*) = nullptr;
    int (*PlayMusic)(Mix_Music*, int) = nullptr;
    int (*HaltMusic)() = nullptr;
    int (*VolumeMusic)(int) = nullptr;
    int (*PlayingMusic)() = nullptr;

    // A sound file's samples (what SDL_mixer's Mix_LoadWAV does).
    Mix_Chunk* LoadFile(const char* file) const { return LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1); }

    // Loads the library on the first call; null when it cannot be loaded
    // or lacks a function (with why in the debug log, once).
    static const MixerLibrary* Load();
    // The library if it was loaded already, without loading it.
    static const MixerLibrary* IfLoaded();
};

// Frees the samples of every sound loaded so far (before the device closes);
// the clips stay, and get their samples again when loaded on a new device.
// In Resources.cpp, beside the sounds' cache.
void FreeLoadedSounds();

} // namespace engine::sdl
