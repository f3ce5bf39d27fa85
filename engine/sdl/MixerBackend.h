// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sound.h"
#include "engine/sdl/SoundPrefetch.h"

#include <map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {
struct MixerLibrary;
// Sound through SDL_mixer (loaded when the device opens, every call through
// its function table): every play takes a free channel. A compressed clip
// that loops (the music) is streamed instead, decoded as it plays, so that
// starting a piece costs no decoding of the whole file; only one streams at
// a time, and a new one replaces it. The short compressed clips (effects,
// jingles) of the asset folder are decoded on a thread from the first play
// of the run on; one played before the thread reached it is decoded on its
// first play. Either way it is kept until the device closes.
class MixerBackend : public SoundBackend {
public:
    bool Open();
    void Close();
    int Play(const SoundClip* clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    // The music asked for while its file had not come yet (a late file of
    // the web build) starts now, if it is still the one wanted.
    void LateFilesArrived() override;
    // Starts decoding the short sounds now rather than at the first play,
    // and waits until they are done (benchmarks, tests).
    void WaitForPrefetch() {
        StartPrefetch();
        mPrefetch.Wait();
    }

private:
    // Handles of streamed plays start here, above every channel number.
    static constexpr int STREAM_VOICE_BASE = 1 << 20;

    void StartPrefetch();
    int PlayStream(const SoundClip* clip, float volume);
    Mix_Chunk* ChunkOf(const SoundClip* clip);

    bool mOpen = false;
    const MixerLibrary* mMix = nullptr;
    SoundPrefetch mPrefetch;
    bool mPrefetchStarted = false;
    // The compressed clips' samples (nullptr for one that cannot be
    // decoded: not tried again on this device, it stays silent).
    std::map<const SoundClip*, Mix_Chunk*> mDecoded;
    std::map<const SoundClip*, Mix_Music*> mStreams;
    int mNextStreamVoice = STREAM_VOICE_BASE;
    int mStreamVoice = -1;  // the handle of the stream playing now
    // The stream asked for before its file came: it keeps mStreamVoice as
    // its handle (so stopping it or changing its volume works meanwhile)
    // and starts when the file is there.
    const SoundClip* mWaitingStream = nullptr;
    float mWaitingVolume = 1.0f;
};
} // namespace engine::sdl
