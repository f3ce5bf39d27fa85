// SPDX-License-Identifier: MIT
// The mixer back end on SDL's dummy audio device: compressed music streams
// as one piece at a time with handles of its own, and every compressed sound
// decodes to the samples the synthesizer made.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Sound.h"
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/MixerLibrary.h"
#include "engine/sdl/SoundPrefetch.h"
#include "sound/WavFile.h"

namespace {

// The mixer the back end loaded when it opened the device (the test binary
// links no SDL_mixer of its own).
const engine::sdl::MixerLibrary& Mix() { return *engine::sdl::MixerLibrary::IfLoaded(); }

class MixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        mBefore = engine::Resources::GetAssetDir();
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        ASSERT_TRUE(mMixer.Open());
        ASSERT_NE(engine::sdl::MixerLibrary::IfLoaded(), nullptr);
    }
    void TearDown() override {
        mMixer.Close();
        engine::Resources::SetAssetDir(mBefore);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static const engine::SoundClip* Clip(const std::string& name) {
        return engine::Resources::LoadSound("Sounds/" + name);
    }

    engine::sdl::MixerBackend mMixer;
    std::string mBefore;
};

TEST_F(MixerBackendTest, LoopingMusicStreamsOnePieceAtATime) {
    const engine::SoundClip* town = Clip("bgm_town");
    const engine::SoundClip* result = Clip("bgm_result");
    ASSERT_NE(town, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(town->GetChunk(), nullptr) << "music is not decoded when it loads";

    const int a = mMixer.Play(town, 0.5f, true);
    ASSERT_GE(a, 0);
    EXPECT_TRUE(mMixer.IsPlaying(a));
    EXPECT_TRUE(Mix().PlayingMusic());
    EXPECT_EQ(Mix().Playing(-1), 0) << "a streamed piece takes no channel";
    EXPECT_EQ(Mix().VolumeMusic(-1), 64);

    const int b = mMixer.Play(result, 0.25f, true);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(mMixer.IsPlaying(a)) << "the new piece replaced the old one";
    EXPECT_TRUE(mMixer.IsPlaying(b));
    // The old handle no longer reaches the stream.
    mMixer.SetVolume(a, 1.0f);
    EXPECT_EQ(Mix().VolumeMusic(-1), 32);
    mMixer.Stop(a);
    EXPECT_TRUE(mMixer.IsPlaying(b));

    mMixer.SetVolume(b, 0.0f);
    EXPECT_EQ(Mix().VolumeMusic(-1), 0);
    EXPECT_TRUE(mMixer.IsPlaying(b)) << "silenced music keeps playing";
    mMixer.Stop(b);
    EXPECT_FALSE(mMixer.IsPlaying(b));
    EXPECT_FALSE(Mix().PlayingMusic());

    // Played again, the same piece streams again under a new handle.
    const int c = mMixer.Play(town, 0.5f, true);
    EXPECT_TRUE(mMixer.IsPlaying(c));
    EXPECT_NE(c, a);
}

TEST_F(MixerBackendTest, SinglePlaysTakeChannelsBesideTheMusic) {
    const int music = mMixer.Play(Clip("bgm_war_cave"), 0.5f, true);
    const int jingle = mMixer.Play(Clip("jingle_gameover"), 0.5f, false);
    const int effect = mMixer.Play(Clip("se_ok"), 1.0f, false);
    ASSERT_GE(jingle, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(jingle, effect);
    EXPECT_TRUE(mMixer.IsPlaying(music));
    EXPECT_TRUE(mMixer.IsPlaying(jingle));
    EXPECT_EQ(Mix().Volume(effect, -1), MIX_MAX_VOLUME);
    mMixer.Stop(jingle);
    EXPECT_FALSE(mMixer.IsPlaying(jingle));
    EXPECT_TRUE(mMixer.IsPlaying(music)) << "stopping a channel leaves the music";
    // A second single play of the same clip decodes nothing again: same chunk.
    const int again = mMixer.Play(Clip("se_ok"), 1.0f, false);
    ASSERT_GE(again, 0);
    EXPECT_EQ(Mix().GetChunk(again), Mix().GetChunk(effect));
}

TEST_F(MixerBackendTest, ShortSoundsAreDecodedAheadAndMusicIsLeftToStream) {
    const std::string dir = std::string(TOCKLARK_ASSET_DIR) + "/Sounds";
    const std::vector<std::string> files = engine::sdl::SoundPrefetch::ShortSounds(dir, 256 * 1024);
    auto listed = [&](const std::string& name) {
        return std::find(files.begin(), files.end(), dir + "/" + name + ".ogg") != files.end();
    };
    EXPECT_TRUE(listed("se_ok"));
    EXPECT_TRUE(listed("jingle_gameover"));
    EXPECT_TRUE(listed("jingle_quest_finish"));
    for (const char* music : {"bgm_town", "bgm_result", "bgm_leisurely_plain", "bgm_many_heaven", "bgm_war_cave",
                              "bgm_ghost_nest", "bgm_dark_forest"}) {
        EXPECT_FALSE(listed(music)) << music;
    }

    engine::sdl::SoundPrefetch prefetch;
    prefetch.Start({dir + "/se_ok.ogg", dir + "/jingle_gameover.ogg"});
    // Taken while the thread may still be at it, and after it is done; a file
    // it was never given is decoded on the spot; a second take decodes anew.
    Mix_Chunk* jingle = prefetch.Take(dir + "/jingle_gameover.ogg");
    prefetch.Wait();
    Mix_Chunk* ok = prefetch.Take(dir + "/se_ok.ogg");
    Mix_Chunk* swing = prefetch.Take(dir + "/se_swing.ogg");
    Mix_Chunk* again = prefetch.Take(dir + "/se_ok.ogg");
    EXPECT_EQ(prefetch.Take(dir + "/no_such_sound.ogg"), nullptr);
    for (auto [chunk, name] : {std::pair{jingle, "jingle_gameover"}, {ok, "se_ok"}, {swing, "se_swing"},
                               {again, "se_ok"}}) {
        ASSERT_NE(chunk, nullptr) << name;
        soundtest::WavFile wav;
        std::string why;
        ASSERT_TRUE(soundtest::ReadWav(std::string(TOCKLARK_SOUND_WAV_DIR) + "/" + name + ".wav", wav, why)) << why;
        EXPECT_EQ(chunk->alen / 4, wav.Frames()) << name;
    }
    EXPECT_NE(ok, again);
    for (Mix_Chunk* c : {jingle, ok, swing, again}) Mix().FreeChunk(c);
    // What nobody took is freed when it stops.
    prefetch.Start({dir + "/se_ng.ogg"});
    prefetch.Stop();
}

// Each compressed sound holds every sample frame of its WAV (a loop stays
// exactly as long as its song) and sounds like it: its loudness follows the
// WAV's within 10 % over the whole sound (the noisiest
// effects are near 6 %).
TEST_F(MixerBackendTest, EveryOggDecodesToTheFramesOfItsWav) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix().QuerySpec(&freq, &format, &channels));
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TOCKLARK_SOUND_WAV_DIR)) {
        if (entry.path().extension() != ".wav") continue;
        ++sounds;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        soundtest::WavFile wav;
        std::string why;
        ASSERT_TRUE(soundtest::ReadWav(entry.path().string(), wav, why)) << why;
        Mix_Chunk* chunk = Mix().LoadFile((std::string(TOCKLARK_ASSET_DIR) + "/Sounds/" + name + ".ogg").c_str());
        ASSERT_NE(chunk, nullptr) << SDL_GetError();
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t frames = chunk->alen / 4;
        EXPECT_EQ(frames, wav.Frames());
        // Loudness over windows of 512 frames: a perceptual codec keeps the
        // envelope (noise is coded as noise, not sample for sample).
        constexpr size_t WINDOW = 512;
        double off = 0.0, total = 0.0;
        for (size_t w = 0; w + WINDOW <= std::min(frames, wav.Frames()); w += WINDOW) {
            double want = 0.0, got = 0.0;
            for (size_t i = w; i < w + WINDOW; ++i) {
                for (int c = 0; c < 2; ++c) {
                    const double a = wav.mSamples[i * wav.mChannels + (wav.mChannels == 2 ? c : 0)];
                    const double b = pcm[i * 2 + c];
                    want += a * a;
                    got += b * b;
                }
            }
            want = std::sqrt(want / (2 * WINDOW));
            got = std::sqrt(got / (2 * WINDOW));
            off += std::abs(got - want);
            total += want;
        }
        Mix().FreeChunk(chunk);
        ASSERT_GT(total, 0.0);
        EXPECT_LT(off / total, 0.1) << off / total;
    }
    EXPECT_GT(sounds, 0);
}

// The web build's music comes after the start: an asset folder's
// late-files.txt names files that are not there yet. A piece asked for before
// its file came waits under the handle it was given and starts when the
// files are in, unless it was stopped or replaced meanwhile.
class LateMusicTest : public MixerBackendTest {
protected:
    void SetUp() override {
        MixerBackendTest::SetUp();
        mDir = std::filesystem::temp_directory_path() / ("tocklark_late_music_" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir / "Sounds");
        std::ofstream(mDir / "late-files.txt") << "Sounds/bgm_late_a.ogg\nSounds/bgm_late_b.ogg\n";
        engine::Resources::SetAssetDir(mDir.string());
    }
    void TearDown() override {
        MixerBackendTest::TearDown();
        std::filesystem::remove_all(mDir);
    }
    // The late file comes: a real piece of music under its name.
    void Arrive(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TOCKLARK_ASSET_DIR) / "Sounds" / "bgm_town.ogg",
                                   mDir / "Sounds" / (name + ".ogg"));
    }
    std::filesystem::path mDir;
};

TEST_F(LateMusicTest, APieceAskedForBeforeItsFileStartsWhenTheFilesAreIn) {
    EXPECT_EQ(Clip("bgm_not_listed"), nullptr) << "a missing file that is not late has no clip, as before";
    const engine::SoundClip* late = Clip("bgm_late_a");
    ASSERT_NE(late, nullptr);

    const int voice = mMixer.Play(late, 1.0f, true);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(mMixer.IsPlaying(voice)) << "the piece waiting for its file is the one on";
    EXPECT_FALSE(Mix().PlayingMusic());
    mMixer.SetVolume(voice, 0.5f);

    mMixer.LateFilesArrived();  // another late file came, not this one
    EXPECT_FALSE(Mix().PlayingMusic());

    Arrive("bgm_late_a");
    mMixer.LateFilesArrived();
    EXPECT_TRUE(Mix().PlayingMusic());
    EXPECT_TRUE(mMixer.IsPlaying(voice)) << "under the handle given when it was asked for";
    EXPECT_EQ(Mix().VolumeMusic(-1), 64) << "at the volume set while it waited";
    mMixer.Stop(voice);
    EXPECT_FALSE(Mix().PlayingMusic());
}

TEST_F(LateMusicTest, AWaitingPieceStoppedOrReplacedDoesNotStartLater) {
    const engine::SoundClip* a = Clip("bgm_late_a");
    const engine::SoundClip* b = Clip("bgm_late_b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);

    // Stopped while waiting.
    const int first = mMixer.Play(a, 1.0f, true);
    mMixer.Stop(first);
    EXPECT_FALSE(mMixer.IsPlaying(first));
    Arrive("bgm_late_a");
    mMixer.LateFilesArrived();
    EXPECT_FALSE(Mix().PlayingMusic()) << "a stopped piece stays stopped";

    // Replaced while waiting: the piece that is here plays at once, and the
    // late one's file coming changes nothing.
    const int waiting = mMixer.Play(b, 1.0f, true);
    EXPECT_TRUE(mMixer.IsPlaying(waiting));
    const int here = mMixer.Play(a, 1.0f, true);
    EXPECT_TRUE(Mix().PlayingMusic());
    EXPECT_FALSE(mMixer.IsPlaying(waiting));
    Arrive("bgm_late_b");
    mMixer.LateFilesArrived();
    EXPECT_TRUE(mMixer.IsPlaying(here));
    EXPECT_FALSE(mMixer.IsPlaying(waiting));
    mMixer.Stop(here);
}

}  // namespace
