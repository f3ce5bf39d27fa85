// SPDX-License-Identifier: MIT
// The mixer is loaded only when asked (a window's audio device), sounds get
// their samples only with the device open, and the samples are freed when it
// closes, then loaded again on a new device. SDL's dummy audio driver stands
// in for a sound card.
#include "engine/Resources.h"
#include "engine/Sound.h"
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {
// An asset folder of its own whose one sound is the synthesizer's WAV of
// se_ok (the shipped sounds are Ogg files, decoded at their first play).
struct WavAssetDir {
    WavAssetDir() {
        dir = std::filesystem::temp_directory_path() / ("tk-mixer-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Sounds");
        std::filesystem::copy_file(std::string(TOCKLARK_SOUND_WAV_DIR) + "/se_ok.wav", dir / "Sounds" / "se_ok.wav",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~WavAssetDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};
} // namespace

TEST(MixerSounds, SamplesComeWithTheDeviceAndGoWhenItCloses) {
    const std::string before = engine::Resources::GetAssetDir();
    WavAssetDir assets;
    engine::Resources::SetAssetDir(assets.dir.string());
    // Before any device: the mixer is not even loaded, the clip is silent.
    ASSERT_EQ(engine::sdl::MixerLibrary::IfLoaded(), nullptr);
    const engine::SoundClip* clip = engine::Resources::LoadSound("Sounds/se_ok");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->GetFile().empty()) << "a WAV is no compressed clip";
    EXPECT_EQ(clip->GetChunk(), nullptr);

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    for (int device = 0; device < 2; ++device) {
        engine::sdl::MixerBackend mixer;
        ASSERT_TRUE(mixer.Open()) << SDL_GetError();
        ASSERT_NE(engine::sdl::MixerLibrary::IfLoaded(), nullptr);
        // The same clip gets its samples once the device is open.
        EXPECT_EQ(engine::Resources::LoadSound("Sounds/se_ok"), clip);
        EXPECT_NE(clip->GetChunk(), nullptr) << "device " << device;
        const int voice = mixer.Play(clip, 0.5f, false);
        EXPECT_GE(voice, 0);
        engine::sdl::FreeLoadedSounds();
        EXPECT_EQ(clip->GetChunk(), nullptr);
        mixer.Close();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    engine::Resources::SetAssetDir(before);
}

// The shipped (compressed) sounds: loading them loads no mixer; on a device
// the music streams and holds no samples, an effect is decoded at its first
// play (or ahead), and closing the device frees both, so that a new device
// decodes and streams them again.
TEST(MixerSounds, CompressedSoundsAreDecodedAgainOnANewDevice) {
    const std::string before = engine::Resources::GetAssetDir();
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    ASSERT_EQ(engine::sdl::MixerLibrary::IfLoaded(), nullptr);
    const engine::SoundClip* effect = engine::Resources::LoadSound("Sounds/se_ok");
    const engine::SoundClip* music = engine::Resources::LoadSound("Sounds/bgm_town");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(effect->GetFile().empty());
    EXPECT_EQ(engine::sdl::MixerLibrary::IfLoaded(), nullptr) << "loading a sound loads no mixer";

    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    for (int device = 0; device < 2; ++device) {
        SCOPED_TRACE(device);
        engine::sdl::MixerBackend mixer;
        ASSERT_TRUE(mixer.Open()) << SDL_GetError();
        const engine::sdl::MixerLibrary* mix = engine::sdl::MixerLibrary::IfLoaded();
        ASSERT_NE(mix, nullptr);
        const int tune = mixer.Play(music, 0.5f, true);
        EXPECT_TRUE(mixer.IsPlaying(tune));
        EXPECT_TRUE(mix->PlayingMusic());
        EXPECT_EQ(music->GetChunk(), nullptr) << "the music streams";
        // The second device's short sounds are all decoded ahead.
        if (device == 1) mixer.WaitForPrefetch();
        const int voice = mixer.Play(effect, 0.5f, false);
        ASSERT_GE(voice, 0);
        EXPECT_NE(mix->GetChunk(voice), nullptr);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        mixer.Close();
        EXPECT_FALSE(mixer.IsPlaying(tune));
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    engine::Resources::SetAssetDir(before);
}
