// SPDX-License-Identifier: MIT
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sound.h"
#include "ui/AudioManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
// A sound back end that writes down every play, stop and volume change.
class RecordingBackend : public engine::SoundBackend {
public:
    // One record for each call of the Play method, in call order, so plays.back() is the sound
    // started last. Its volume is the one at the start: later changes reach the volumes map and
    // leave the record alone.
    struct Play {
        std::string path;
        float volume;
        bool loop;
    };
    std::vector<Play> plays;
    // Holds paths instead of voice numbers, so a test can tell which sound was stopped without
    // knowing its voice.
    std::vector<std::string> stops;
    std::map<int, float> volumes;
    // Entries stay after a stop, because Stop looks up here which path to log.
    std::map<int, std::string> voices;
    // Hands out a new voice number per call, counting up from 1, and files path, volume and state
    // under it. The first call returns 1 and leaves next at 2, which is why the tests read
    // rec.next - 1 right after a sound starts to get its voice.
    int Play(const engine::SoundClip* clip, float volume, bool loop) override {
        int v = next++;
        plays.push_back({clip->GetPath(), volume, loop});
        voices[v] = clip->GetPath();
        volumes[v] = volume;
        playing[v] = true;
        return v;
    }
    // Logs the call even when the voice is already stopped. A number that Play did not hand out
    // would log an empty path, since the map lookup inserts one.
    void Stop(int voice) override {
        stops.push_back(voices[voice]);
        playing[voice] = false;
    }
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    // Looks up with find because operator[] would insert and cannot be used in a const method. An
    // unknown voice counts as silent. Nothing here lets a sound run out: a one-shot also counts as
    // playing until Stop is called for it.
    bool IsPlaying(int voice) const override {
        auto it = playing.find(voice);
        return it != playing.end() && it->second;
    }
    // Each comparison adds 0 or 1, so the sum is the number of starts with exactly this path.
    int CountPlays(const std::string& path) const {
        int n = 0;
        for (const auto& p : plays) n += p.path == path;
        return n;
    }
    std::map<int, bool> playing;
    int next = 1;
};

// The manager is one for the process: each test sets the volumes it needs and
// leaves no music playing.
struct Audio : ::testing::Test {
    // New for each test, as gtest builds a new fixture every time, so voice numbers start again at
    // 1. The manager lives longer than this object.
    RecordingBackend rec;
    AudioManager& am = AudioManager::Instance();
    // The recorder goes in before the manager is touched, so whatever the clean-up of an earlier
    // test's music sends out lands here and not in a back end that is gone.
    void SetUp() override {
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        engine::SoundBackend::SetCurrent(&rec);
        am.StopBgm();
        am.SetSeVolume(0.5f);
        am.SetBgmVolume(0.5f);
        engine::Time::Advance(1.0f); // well past any earlier effect
        // Cleared last, so that a test sees just its own starts and stops. The voice numbers are
        // not reset, so tests work from rec.next rather than from fixed numbers.
        rec.plays.clear();
        rec.stops.clear();
    }
    // The music is stopped while the recorder can still take the call. Then the pointer is taken
    // back, because the recorder dies with the fixture and the current back end would otherwise
    // point at a destroyed object.
    void TearDown() override {
        am.StopBgm();
        engine::SoundBackend::SetCurrent(nullptr);
    }
};
} // namespace

TEST_F(Audio, TheSameEffectWithinThreeHundredthsOfASecondSoundsOnce) {
    am.PlayOneShotSe(SoundId::SE_SLASH);
    engine::Time::Advance(0.02f);
    am.PlayOneShotSe(SoundId::SE_SLASH); // several hits in one moment
    EXPECT_EQ(rec.CountPlays("Sounds/se_slash"), 1);
    am.PlayOneShotSe(SoundId::SE_BLOW); // another effect is not held back
    // No time has passed since the held-back slash, yet this one sounds: a repeat is measured
    // against the effect played last, which is now the blow, and not against each effect's own
    // last time.
    am.PlayOneShotSe(SoundId::SE_SLASH); // nor is the first after another one
    EXPECT_EQ(rec.CountPlays("Sounds/se_blow"), 1);
    EXPECT_EQ(rec.CountPlays("Sounds/se_slash"), 2);
    // 0.05 s is past the 0.03 s limit, so a direct repeat sounds again.
    engine::Time::Advance(0.05f);
    am.PlayOneShotSe(SoundId::SE_SLASH);
    EXPECT_EQ(rec.CountPlays("Sounds/se_slash"), 3);
}

TEST_F(Audio, NoEffectOrJingleAtVolumeZeroButMusicKeepsPlaying) {
    am.SetSeVolume(0.0f);
    am.PlayOneShotSe(SoundId::SE_OK);
    am.PlayOneShotSe(SoundId::SE_ZERO);
    EXPECT_TRUE(rec.plays.empty());
    am.SetBgmVolume(0.0f);
    am.PlayJingle(SoundId::JINGLE_QUEST_FINISH);
    EXPECT_TRUE(rec.plays.empty());
    am.PlayBgm(SoundId::BGM_TOWN, true); // silenced by its volume, still started
    // An assertion that ends the test, since plays[0] below must exist.
    ASSERT_EQ(rec.plays.size(), 1u);
    EXPECT_EQ(rec.plays[0].path, "Sounds/bgm_town");
    EXPECT_FLOAT_EQ(rec.plays[0].volume, 0.0f);
    EXPECT_TRUE(rec.plays[0].loop);
}

TEST_F(Audio, MusicThatPlaysIsNotRestartedAndSwitchingStopsTheOld) {
    am.PlayBgm(SoundId::BGM_TOWN, true);
    am.PlayBgm(SoundId::BGM_TOWN, true);
    EXPECT_EQ(rec.CountPlays("Sounds/bgm_town"), 1);
    am.PlayBgm(SoundId::BGM_WAR_CAVE, true);
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_WAR_CAVE);
    ASSERT_FALSE(rec.stops.empty());
    EXPECT_EQ(rec.stops.back(), "Sounds/bgm_town");
    am.StopBgm();
    // NUM stands for no current music.
    EXPECT_EQ(am.GetBgm(), SoundId::NUM);
    am.PlayBgm(); // the last music asked for, again
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_WAR_CAVE);
}

TEST_F(Audio, SwitchingMusicRemembersWhatToReturnTo) {
    am.PlayBgm(SoundId::BGM_LEISURELY_PLAIN, true);
    am.SwitchBgm(SoundId::BGM_RESULT);
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_RESULT);
    // NUM as the argument asks for the way back to the music that the switch replaced.
    am.SwitchBgm(SoundId::NUM);
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_LEISURELY_PLAIN);
    // The way back starts the old music as a new sound, so its loop flag has to be remembered
    // along with its id.
    EXPECT_TRUE(rec.plays.back().loop);
    EXPECT_EQ(rec.stops.back(), "Sounds/bgm_result");
}

TEST_F(Audio, SwitchingBackWhenNothingPlayedBeforeStopsTheSwitchedMusic) {
    am.SwitchBgm(SoundId::BGM_RESULT);
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_RESULT);
    am.SwitchBgm(SoundId::NUM);
    EXPECT_EQ(am.GetBgm(), SoundId::NUM);
    ASSERT_FALSE(rec.stops.empty());
    EXPECT_EQ(rec.stops.back(), "Sounds/bgm_result");
    // The switch started the one sound of this test, so the newest voice is the result music.
    const int voice = rec.next - 1;
    EXPECT_FALSE(rec.IsPlaying(voice));
    // A second return has nothing left to go back to.
    am.PlayBgm(SoundId::BGM_TOWN, true);
    // The town music is playing at this point, and the return ends it as well instead of leaving
    // it on.
    am.SwitchBgm(SoundId::NUM);
    EXPECT_EQ(am.GetBgm(), SoundId::NUM);
}

TEST_F(Audio, PausingStopsTheMusicAndResumingRestartsItFromTheStart) {
    am.PlayBgm(SoundId::BGM_TOWN, true);
    const int first = rec.next - 1;
    am.PauseBgm(true);
    EXPECT_FALSE(rec.IsPlaying(first));
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_TOWN); // still the current music
    am.PauseBgm(false);
    EXPECT_EQ(am.GetBgm(), SoundId::BGM_TOWN);
    // Resuming shows up as a second start with a new voice; the first voice stays stopped.
    EXPECT_EQ(rec.CountPlays("Sounds/bgm_town"), 2);
    EXPECT_TRUE(rec.plays.back().loop);
    EXPECT_TRUE(rec.IsPlaying(rec.next - 1));
    // Resuming with no music does not start any.
    am.StopBgm();
    const size_t plays = rec.plays.size();
    am.PauseBgm(false);
    EXPECT_EQ(rec.plays.size(), plays);
    EXPECT_EQ(am.GetBgm(), SoundId::NUM);
}

TEST_F(Audio, StoppingOneSoundLeavesSoundsNeverMadeAlone) {
    am.PlayBgm(SoundId::BGM_WAR_CAVE, true);
    am.StopBgm(SoundId::BGM_DARK_FOREST); // never created: nothing happens
    EXPECT_TRUE(rec.stops.empty());
    am.StopBgm(SoundId::BGM_WAR_CAVE);
    ASSERT_EQ(rec.stops.size(), 1u);
    EXPECT_EQ(rec.stops[0], "Sounds/bgm_war_cave");
    am.PlayOneShotSe(SoundId::SE_BEAM);
    am.StopSe(SoundId::SE_BEAM);
    EXPECT_EQ(rec.stops.back(), "Sounds/se_beam");
}

TEST_F(Audio, TheHolderOfTheSourcesIsThereFromTheStart) {
    ASSERT_NE(am.GetHolder(), nullptr);
    EXPECT_EQ(am.GetHolder()->GetName(), "AudioManager");
}

TEST_F(Audio, AnEffectSkippedAtVolumeZeroIsNotPlayedLater) {
    am.SetSeVolume(0.0f);
    am.PlayOneShotSe(SoundId::SE_STAR);
    am.SetSeVolume(0.7f);
    EXPECT_EQ(rec.CountPlays("Sounds/se_star"), 0);
    // Nor does the skipped request hold back the next one.
    am.PlayOneShotSe(SoundId::SE_STAR);
    EXPECT_EQ(rec.CountPlays("Sounds/se_star"), 1);
    EXPECT_FLOAT_EQ(rec.plays.back().volume, 0.7f);
}

TEST_F(Audio, JinglesPlayOnceBesideTheMusicAndFollowTheMusicVolume) {
    am.PlayBgm(SoundId::BGM_WAR_CAVE, true);
    const int music = rec.next - 1;
    am.PlayJingle(SoundId::JINGLE_GAMEOVER);
    const int jingle = rec.next - 1;
    EXPECT_FALSE(rec.plays.back().loop);
    EXPECT_EQ(rec.plays.back().path, "Sounds/jingle_gameover");
    EXPECT_TRUE(rec.IsPlaying(music)); // the jingle does not stop the music
    am.SetBgmVolume(0.3f);
    EXPECT_FLOAT_EQ(rec.volumes[jingle], 0.3f);
    EXPECT_FLOAT_EQ(rec.volumes[music], 0.3f);
    // An id that is no jingle is ignored: the two starts counted below are the music and the
    // game-over jingle.
    am.PlayJingle(SoundId::SE_ZERO);
    EXPECT_EQ(rec.plays.size(), 2u);
}

TEST_F(Audio, VolumesReachSourcesAlreadyMade) {
    am.PlayBgm(SoundId::BGM_MANY_HEAVEN, true);
    int musicVoice = rec.next - 1;
    am.PlayOneShotSe(SoundId::SE_MOVE);
    int effectVoice = rec.next - 1;
    am.SetBgmVolume(0.2f);
    EXPECT_FLOAT_EQ(rec.volumes[musicVoice], 0.2f);
    // Still the 0.5 from SetUp: the music volume does not touch effects.
    EXPECT_FLOAT_EQ(rec.volumes[effectVoice], 0.5f);
    am.SetSeVolume(0.9f);
    EXPECT_FLOAT_EQ(rec.volumes[effectVoice], 0.9f);
}
