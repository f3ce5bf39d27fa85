// SPDX-License-Identifier: MIT
// Every sound the game names is made by the synthesizer as a WAV file (in the
// build's sounds-wav folder): 16-bit PCM at 44100 Hz, audible, not clipped,
// and of the length its use needs (music long enough to loop, jingles a
// phrase, effects short); the asset folder holds it as Ogg Vorbis only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WavFile.h"
#include "ids/SoundId.h"

using soundtest::ReadWav;
using soundtest::WavFile;

namespace {

enum class Kind { EFFECT, JINGLE, MUSIC };

Kind KindOf(int id) {
    switch (id) {
    case SoundId::JINGLE_GAMEOVER:
    case SoundId::JINGLE_QUEST_FINISH:
        return Kind::JINGLE;
    case SoundId::BGM_TOWN:
    case SoundId::BGM_RESULT:
    case SoundId::BGM_LEISURELY_PLAIN:
    case SoundId::BGM_MANY_HEAVEN:
    case SoundId::BGM_WAR_CAVE:
    case SoundId::BGM_GHOST_NEST:
    case SoundId::BGM_DARK_FOREST:
        return Kind::MUSIC;
    default:
        return Kind::EFFECT;
    }
}

TEST(SoundAssetsTest, EverySoundIdHasAnAudibleWavOfTheRightLength) {
    for (int id = 1; id < SoundId::NUM; ++id) {
        const std::string rel = SoundId::GetResourcePath(id);
        ASSERT_FALSE(rel.empty()) << "id " << id;
        const std::string path =
            std::string(TOCKLARK_SOUND_WAV_DIR) + "/" + rel.substr(rel.find('/') + 1) + ".wav";
        WavFile wav;
        std::string why;
        ASSERT_TRUE(ReadWav(path, wav, why)) << path << ": " << why;
        EXPECT_EQ(wav.mFormat, 1) << path;
        EXPECT_EQ(wav.mRate, 44100) << path;
        EXPECT_EQ(wav.mBits, 16) << path;
        EXPECT_TRUE(wav.mChannels == 1 || wav.mChannels == 2) << path;
        // Audible but with headroom: never at full scale.
        EXPECT_GT(wav.Peak(), 32768 / 10) << path;
        EXPECT_LT(wav.Peak(), 32767 * 95 / 100) << path;
        EXPECT_GT(wav.Rms(0.0, wav.Seconds()), 0.01) << path;
        switch (KindOf(id)) {
        case Kind::MUSIC:
            EXPECT_GE(wav.Seconds(), 30.0) << path;
            EXPECT_LE(wav.Seconds(), 120.0) << path;
            break;
        case Kind::JINGLE:
            EXPECT_GE(wav.Seconds(), 1.0) << path;
            EXPECT_LE(wav.Seconds(), 12.0) << path;
            break;
        case Kind::EFFECT:
            EXPECT_GT(wav.Seconds(), 0.01) << path;
            EXPECT_LE(wav.Seconds(), 3.0) << path;
            break;
        }
    }
}

TEST(SoundAssetsTest, TheAssetFolderShipsEachSoundAsOggVorbisOnly) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(TOCKLARK_ASSET_DIR) / "Sounds";
    for (int id = 1; id < SoundId::NUM; ++id) {
        const fs::path ogg = fs::path(TOCKLARK_ASSET_DIR) / (SoundId::GetResourcePath(id) + ".ogg");
        ASSERT_TRUE(fs::is_regular_file(ogg)) << ogg;
        std::ifstream in(ogg, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "OggS") << ogg;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path() << " is no run-time sound";
    }
}

}  // namespace
