// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A loaded sound file. Without an audio device it is known by path only and
// plays silence. A compressed file is kept as its file name (`GetFile`): the
// device back end streams it when it loops (music) and decodes it on its
// first single play, keeping the samples itself until the device closes.
class SoundClip {
public:
    explicit SoundClip(std::string path, void* chunk = nullptr, std::string file = {})
        : mPath(std::move(path)), mChunk(chunk), mFile(std::move(file)) {}
    const std::string& GetPath() const { return mPath; }
    void* GetChunk() const { return mChunk; }
    // The back end's samples of an uncompressed file, given when the device
    // opens and taken back before it closes.
    void SetChunk(void* chunk) { mChunk = chunk; }
    const std::string& GetFile() const { return mFile; }

private:
    std::string mPath;
    void* mChunk;
    std::string mFile;
};

// Where sound goes: the audio device, nowhere (headless), or a recorder for
// tests. A play gives a voice handle (or -1).
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual int Play(const SoundClip* clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // The asset folder's late files (Resources: late-files.txt) have come:
    // a piece asked for before its file was there starts now.
    virtual void LateFilesArrived() {}

    static SoundBackend& Current();
    // Replaces the back end (the application sets the device one; tests a
    // recorder). Passing nullptr restores the silent one.
    static void SetCurrent(SoundBackend* backend);
};

// One source of sound on a scene object: a clip, a volume and looping; it
// plays its clip (stopping its previous play) or fires one-shots that overlap.
class SoundSource : public Component {
    ENGINE_COMPONENT(SoundSource)
public:
    void SetClip(const SoundClip* clip) { mClip = clip; }
    const SoundClip* GetClip() const { return mClip; }
    void SetVolume(float v);
    float GetVolume() const { return mVolume; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool GetLoop() const { return mLoop; }
    void Play();
    void PlayOneShot();
    void Stop();
    bool IsPlaying() const;

private:
    void ForgetStaleVoices() const;

    const SoundClip* mClip = nullptr;
    float mVolume = 1.0f;
    bool mLoop = false;
    // Voices given by the back end current at generation mGeneration.
    mutable int mVoice = -1;
    mutable std::vector<int> mOneShots;
    mutable unsigned mGeneration = 0;
};

} // namespace engine
