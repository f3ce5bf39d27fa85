// SPDX-License-Identifier: MIT
#include "ui/AudioManager.h"

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Sound.h"
#include "save/Global.h"

#include <memory>
#include <string>

namespace {
// The holder of the sound sources lives in a scene of the manager's own, which
// lasts as long as the process: scene loads (and a second application in
// one process, as in tests) never take the sources away.
engine::SceneObject* CreateHolder() {
    static engine::Scene holderScene("AudioManager");
    return holderScene.CreateRoot("AudioManager");
}
} // namespace

AudioManager& AudioManager::Instance() {
    static AudioManager instance;
    return instance;
}

// The hook captures nothing and reaches the manager through Instance(), so installing it doesn't
// create the manager.
void AudioManager::FollowSavedVolumes() {
    Global::SetVolumeHook([](float seVolume, float bgmVolume) {
        Instance().SetSeVolume(seVolume);
        Instance().SetBgmVolume(bgmVolume);
    });
}

// NUM stands for no music in all three fields. SE_ZERO is refused by PlayOneShotSe, so the first
// real effect can't be mistaken for a repeat.
AudioManager::AudioManager()
    : mAudioManager(CreateHolder()), mCurrentBGM(SoundId::NUM), mPrevBGM(SoundId::NUM), mSwitchBgm(SoundId::NUM),
      mLastPlaySeId(SoundId::SE_ZERO) {}

// A sound without a path still gets a source, so the dictionaries keep an entry for it and the
// path isn't looked up again.
static engine::SoundSource* CreateSource(engine::SceneObject* holder, SoundId::ID id, float volume) {
    auto* src = holder->AddComponent<engine::SoundSource>();
    std::string path = SoundId::GetResourcePath(id);
    const engine::SoundClip* clip = path.empty() ? nullptr : engine::Resources::LoadSound(path);
    src->SetClip(clip); // without a clip the source plays silence
    src->SetVolume(volume);
    return src;
}

void AudioManager::AddSe(SoundId::ID id) {
    if (mSeDictionary.count(id)) return;
    mSeDictionary[id] = CreateSource(mAudioManager, id, mSeVolume);
}

void AudioManager::AddBgm(SoundId::ID id) {
    if (mBgmDictionary.count(id)) return;
    mBgmDictionary[id] = CreateSource(mAudioManager, id, mBgmVolume);
}

// Jingles follow the music volume but have their own dictionary, so stopping or pausing music
// leaves them playing.
void AudioManager::AddJingle(SoundId::ID id) {
    if (mJingleDictionary.count(id)) return;
    mJingleDictionary[id] = CreateSource(mAudioManager, id, mBgmVolume);
}

void AudioManager::PlayOneShotSe(SoundId::ID id) {
    if (id == SoundId::SE_ZERO || mSeVolume <= 0.0f) return;
    float now = engine::Time::GetTime();
    // Drops a repeat of the last effect within 0.03 seconds. Dropped calls don't move the time:
    // calls at 0, 0.02 and 0.04 play the first and third. The lower bound lets the effect play if
    // the clock has jumped back.
    if (id == mLastPlaySeId && now - mLastPlaySeTime < 0.03f && now - mLastPlaySeTime > -0.03f) return;
    mLastPlaySeId = id;
    mLastPlaySeTime = now;
    AddSe(id);
    mSeDictionary[id]->PlayOneShot();
}

void AudioManager::PlayJingle(SoundId::ID id) {
    if (id == SoundId::SE_ZERO || mBgmVolume <= 0.0f) return;
    AddJingle(id);
    mJingleDictionary[id]->PlayOneShot();
}

void AudioManager::PlayBgm(SoundId::ID id, bool loopFlg) {
    // Asking for the current music leaves it running without a restart, and a different loop flag
    // is ignored.
    if (id == mCurrentBGM) return;
    // Remembered for PlayBgm() without arguments. NUM is stored too, so after a request for no
    // music that call does nothing.
    mPrevBGM = id;
    if (auto it = mBgmDictionary.find(mCurrentBGM); it != mBgmDictionary.end()) it->second->Stop();
    if (id == SoundId::NUM) {
        // NUM is "no music": the old one is stopped and nothing starts.
        mCurrentBGM = SoundId::NUM;
        return;
    }
    AddBgm(id);
    engine::SoundSource* src = mBgmDictionary[id];
    src->SetLoop(loopFlg);
    src->Play();
    mCurrentBGM = id;
}

void AudioManager::PlayBgm() {
    if (mPrevBGM != SoundId::NUM) PlayBgm(mPrevBGM, true);
}

// Leaves mPrevBGM alone, so PlayBgm() can start the same music again, looping.
void AudioManager::StopBgm() {
    if (auto it = mBgmDictionary.find(mCurrentBGM); it != mBgmDictionary.end()) it->second->Stop();
    mCurrentBGM = SoundId::NUM;
}

void AudioManager::StopBgm(SoundId::ID id) {
    if (auto it = mBgmDictionary.find(id); it != mBgmDictionary.end()) it->second->Stop();
}

void AudioManager::StopSe(SoundId::ID id) {
    if (auto it = mSeDictionary.find(id); it != mSeDictionary.end()) it->second->Stop();
}

void AudioManager::PauseBgm(bool stop) {
    if (stop) {
        // mCurrentBGM is kept as the record of what to resume.
        if (auto it = mBgmDictionary.find(mCurrentBGM); it != mBgmDictionary.end()) it->second->Stop();
        return;
    }
    SoundId::ID former = mCurrentBGM;
    // Cleared first, because PlayBgm would otherwise see the same id and return. The music is
    // started again through Play, always looping.
    mCurrentBGM = SoundId::NUM;
    if (former != SoundId::NUM) PlayBgm(former, true);
}

void AudioManager::SwitchBgm(SoundId::ID id) {
    if (id != SoundId::NUM) {
        // Only one level is remembered: switching from A to B and then to C makes the way back
        // lead to B. It must be saved before PlayBgm overwrites mCurrentBGM.
        mSwitchBgm = mCurrentBGM;
        PlayBgm(id, true);
    } else {
        // Back to what played before the switch; when nothing did, the
        // switched music stops.
        PlayBgm(mSwitchBgm, true);
        mSwitchBgm = SoundId::NUM;
    }
}

void AudioManager::SetSeVolume(float volume) {
    // Stored as well as applied, because sources created later take their volume from here.
    mSeVolume = volume;
    for (auto& [id, src] : mSeDictionary) src->SetVolume(volume);
}

// At zero, music can still start and becomes audible when the volume rises, whereas PlayJingle
// refuses to play at all.
void AudioManager::SetBgmVolume(float volume) {
    mBgmVolume = volume;
    for (auto& [id, src] : mBgmDictionary) src->SetVolume(volume);
    for (auto& [id, src] : mJingleDictionary) src->SetVolume(volume);
}
