// SPDX-License-Identifier: MIT
#pragma once
#include "ids/SoundId.h"

#include <map>

namespace engine {
class SceneObject;
class SoundSource;
} // namespace engine

// Plays every sound of the game: looping music, jingles and one-shot effects,
// each loaded from "Sounds/" on first use, with one source per clip.
class AudioManager {
public:
    static AudioManager& Instance();
    // From now on the volumes saved in the records are applied here whenever
    // the records load, and at once when they are already loaded.
    static void FollowSavedVolumes();

    void PlayOneShotSe(SoundId::ID id);
    void PlayJingle(SoundId::ID id);
    void PlayBgm(SoundId::ID id, bool loopFlg);
    void PlayBgm();
    void StopBgm();
    void StopBgm(SoundId::ID id);
    void StopSe(SoundId::ID id);
    void PauseBgm(bool stop);
    void SwitchBgm(SoundId::ID id);
    SoundId::ID GetBgm() const { return mCurrentBGM; }
    void SetSeVolume(float volume);
    void SetBgmVolume(float volume);
    float GetSeVolume() const { return mSeVolume; }
    float GetBgmVolume() const { return mBgmVolume; }
    void AddSe(SoundId::ID id);
    void AddBgm(SoundId::ID id);
    void AddJingle(SoundId::ID id);
    // The object that holds every sound source, kept across scene loads.
    engine::SceneObject* GetHolder() const { return mAudioManager; }

private:
    AudioManager();

    engine::SceneObject* mAudioManager = nullptr;
    std::map<SoundId::ID, engine::SoundSource*> mSeDictionary;
    std::map<SoundId::ID, engine::SoundSource*> mBgmDictionary;
    std::map<SoundId::ID, engine::SoundSource*> mJingleDictionary;
    float mSeVolume = 0.5f;
    float mBgmVolume = 0.5f;
    SoundId::ID mCurrentBGM;
    SoundId::ID mPrevBGM;
    SoundId::ID mSwitchBgm;
    SoundId::ID mLastPlaySeId;
    float mLastPlaySeTime = -1.0f;
};
