// SPDX-License-Identifier: MIT
// What a sound costs the frame that first plays it, on SDL's dummy audio
// device: the shipped Ogg Vorbis files through the mixer back end (music
// streamed; effects and jingles decoded ahead on the back end's thread, or,
// cold, on the spot) against the synthesizer's WAV files loaded whole, as
// the game did before it shipped Ogg. The town's start plays
// bgm_town; a quest's start plays se_move, se_encount, its music and then
// se_swing and se_damage; its end a jingle.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Sound.h"
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/MixerLibrary.h"

namespace {

struct Sound {
    const char* name;
    bool loop;
};

const Sound SOUNDS[] = {
    {"bgm_town", true},       {"bgm_leisurely_plain", true}, {"se_move", false},        {"se_encount", false},
    {"se_swing", false},      {"se_damage", false},          {"jingle_quest_finish", false},
    {"jingle_gameover", false},
};
const std::vector<int> QUEST_START = {2, 3, 1, 4, 5};

std::string OggFile(const Sound& s) { return std::string(TOCKLARK_ASSET_DIR) + "/Sounds/" + s.name + ".ogg"; }
std::string WavFile(const Sound& s) { return std::string(TOCKLARK_SOUND_WAV_DIR) + "/" + s.name + ".wav"; }

// The audio device, opened once for the whole program.
engine::sdl::MixerBackend& Mixer() {
    static engine::sdl::MixerBackend* mixer = [] {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        auto* m = new engine::sdl::MixerBackend;
        m->Open();
        return m;
    }();
    return *mixer;
}

// The first play of each sound of `which`: a fresh clip each time, so nothing
// is kept from an earlier iteration (the back end is reopened, untimed).
// Warm: the back end's thread has decoded the short sounds, as it has about
// 0.1 s after the start; cold: it has not begun.
void FirstPlayOgg(benchmark::State& state, const std::vector<int>& which, bool warm) {
    engine::sdl::MixerBackend& mixer = Mixer();
    mixer.Close();
    if (warm) engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    else engine::Resources::SetAssetDir("/nonexistent");
    mixer.Open();
    for (auto _ : state) {
        state.PauseTiming();
        mixer.WaitForPrefetch();
        state.ResumeTiming();
        std::vector<std::unique_ptr<engine::SoundClip>> clips;
        for (int i : which) {
            clips.push_back(std::make_unique<engine::SoundClip>(SOUNDS[i].name, nullptr, OggFile(SOUNDS[i])));
            benchmark::DoNotOptimize(mixer.Play(clips.back().get(), 0.5f, SOUNDS[i].loop));
        }
        state.PauseTiming();
        mixer.Close();
        mixer.Open();
        state.ResumeTiming();
    }
}

void FirstPlayWav(benchmark::State& state, const std::vector<int>& which) {
    Mixer();
    // The mixer the back end loaded when it opened the device.
    const engine::sdl::MixerLibrary* mix = engine::sdl::MixerLibrary::IfLoaded();
    if (!mix) {
        state.SkipWithError("no mixer");
        return;
    }
    for (auto _ : state) {
        std::vector<Mix_Chunk*> chunks;
        for (int i : which) {
            Mix_Chunk* chunk = mix->LoadFile(WavFile(SOUNDS[i]).c_str());
            chunks.push_back(chunk);
            benchmark::DoNotOptimize(mix->PlayChannelTimed(-1, chunk, SOUNDS[i].loop ? -1 : 0, -1));
        }
        state.PauseTiming();
        mix->HaltChannel(-1);
        for (Mix_Chunk* c : chunks) mix->FreeChunk(c);
        state.ResumeTiming();
    }
}

void BM_FirstPlayOgg(benchmark::State& state) { FirstPlayOgg(state, {static_cast<int>(state.range(0))}, true); }
void BM_FirstPlayOggCold(benchmark::State& state) {
    FirstPlayOgg(state, {static_cast<int>(state.range(0))}, false);
}
void BM_FirstPlayWav(benchmark::State& state) { FirstPlayWav(state, {static_cast<int>(state.range(0))}); }
void BM_QuestStartOgg(benchmark::State& state) { FirstPlayOgg(state, QUEST_START, true); }
void BM_QuestStartOggCold(benchmark::State& state) { FirstPlayOgg(state, QUEST_START, false); }
// The back end's thread decoding every short sound, from the device's
// opening on (off the main thread: the window during which a sound may not
// be ready yet).
void BM_PrefetchAll(benchmark::State& state) {
    engine::sdl::MixerBackend& mixer = Mixer();
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.Close();
        state.ResumeTiming();
        mixer.Open();
        mixer.WaitForPrefetch();
    }
}
void BM_QuestStartWav(benchmark::State& state) { FirstPlayWav(state, QUEST_START); }

// Every iteration reopens the device and, warm, waits for its thread (about
// 50 ms untimed), so the runs are counted, not timed.
constexpr int ITERATIONS = 30;

void EachSound(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < static_cast<int>(std::size(SOUNDS)); ++i) b->Arg(i);
    b->ArgName("sound")->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
}

}  // namespace

// Argument: 0 bgm_town, 1 bgm_leisurely_plain, 2 se_move, 3 se_encount,
// 4 se_swing, 5 se_damage, 6 jingle_quest_finish, 7 jingle_gameover.
BENCHMARK(BM_FirstPlayOgg)->Apply(EachSound);
BENCHMARK(BM_FirstPlayOggCold)->Apply(EachSound);
BENCHMARK(BM_FirstPlayWav)->Apply(EachSound);
BENCHMARK(BM_QuestStartOgg)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
BENCHMARK(BM_QuestStartOggCold)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
BENCHMARK(BM_QuestStartWav)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
BENCHMARK(BM_PrefetchAll)->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
