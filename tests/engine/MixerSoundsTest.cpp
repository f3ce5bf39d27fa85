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

TEST(MixerSounds, SamplesComeWithTheDeviceAndGoWhenItCloses) {
    const std::string before = engine::Resources::GetAssetDir();
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    // Before any device: the mixer is not even loaded, the clip is silent.
    ASSERT_EQ(engine::sdl::MixerLibrary::IfLoaded(), nullptr);
    const engine::SoundClip* clip = engine::Resources::LoadSound("Sounds/se_ok");
    ASSERT_NE(clip, nullptr);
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
