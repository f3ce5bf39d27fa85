#include "engine/sdl/MixerBackend.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"

#include <SDL_mixer.h>

namespace engine::sdl {

namespace {
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
// Compressed sounds under this size are effects and jingles (the shortest
// music is about 480 KB).
constexpr unsigned long SHORT_SOUND_BYTES = 256 * 1024;
} // namespace

bool MixerBackend::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DebugLog::Write(std::string("sound: no audio device: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(32);
    mOpen = true;
    mPrefetchStarted = false;
    return true;
}

void MixerBackend::Close() {
    if (!mOpen) return;
    mPrefetch.Stop();
    mPrefetchStarted = false;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [clip, music] : mStreams) Mix_FreeMusic(music);
    for (auto& [clip, chunk] : mDecoded) Mix_FreeChunk(chunk);
    mStreams.clear();
    mDecoded.clear();
    mStreamVoice = -1;
    Mix_CloseAudio();
    mOpen = false;
}

void MixerBackend::StartPrefetch() {
    if (mPrefetchStarted) return;
    mPrefetchStarted = true;
    mPrefetch.Start(SoundPrefetch::ShortSounds(Resources::GetAssetDir() + "/Sounds", SHORT_SOUND_BYTES));
}

Mix_Chunk* MixerBackend::ChunkOf(const SoundClip* clip) {
    if (clip->GetChunk()) return static_cast<Mix_Chunk*>(clip->GetChunk());
    if (clip->GetFile().empty()) return nullptr;
    auto it = mDecoded.find(clip);
    if (it != mDecoded.end()) return it->second;
    Mix_Chunk* chunk = mPrefetch.Take(clip->GetFile());
    if (!chunk) DebugLog::Write("sound: cannot decode '" + clip->GetFile() + "': " + Mix_GetError());
    mDecoded[clip] = chunk;  // a failure is not retried: the clip stays silent
    return chunk;
}

int MixerBackend::PlayStream(const SoundClip* clip, float volume) {
    auto it = mStreams.find(clip);
    if (it == mStreams.end()) {
        Mix_Music* music = SoundPrefetch::OpenStream(clip->GetFile());
        if (!music) DebugLog::Write("sound: cannot stream '" + clip->GetFile() + "': " + Mix_GetError());
        it = mStreams.emplace(clip, music).first;
    }
    if (!it->second) return -1;
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(it->second, -1) != 0) {
        DebugLog::Write("sound: cannot play '" + clip->GetFile() + "': " + Mix_GetError());
        mStreamVoice = -1;
        return -1;
    }
    mStreamVoice = mNextStreamVoice++;
    if (mNextStreamVoice < STREAM_VOICE_BASE) mNextStreamVoice = STREAM_VOICE_BASE;
    return mStreamVoice;
}

int MixerBackend::Play(const SoundClip* clip, float volume, bool loop) {
    if (!mOpen || !clip) return -1;
    // The first sound of a run (the town's music, after the first frames)
    // starts the decoding of the rest, so that it takes nothing from the
    // start.
    StartPrefetch();
    if (loop && !clip->GetChunk() && !clip->GetFile().empty()) return PlayStream(clip, volume);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch >= 0) Mix_Volume(ch, MixerVolume(volume));
    return ch;
}

void MixerBackend::Stop(int voice) {
    if (!mOpen || voice < 0) return;
    if (voice >= STREAM_VOICE_BASE) {
        // An older stream's handle stops nothing: another piece plays now.
        if (voice == mStreamVoice) {
            Mix_HaltMusic();
            mStreamVoice = -1;
        }
        return;
    }
    Mix_HaltChannel(voice);
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (!mOpen || voice < 0) return;
    if (voice >= STREAM_VOICE_BASE) {
        if (voice == mStreamVoice) Mix_VolumeMusic(MixerVolume(volume));
        return;
    }
    Mix_Volume(voice, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(int voice) const {
    if (!mOpen || voice < 0) return false;
    if (voice >= STREAM_VOICE_BASE) return voice == mStreamVoice && Mix_PlayingMusic() != 0;
    return Mix_Playing(voice) != 0;
}

} // namespace engine::sdl
