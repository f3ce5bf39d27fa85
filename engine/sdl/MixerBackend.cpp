// SPDX-License-Identifier: MIT
#include "engine/sdl/MixerBackend.h"

#include "engine/DebugLog.h"
#include "engine/Resources.h"
#include "engine/sdl/MixerLibrary.h"

#include <filesystem>
#include <system_error>

namespace engine::sdl {

namespace {
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
// Compressed sounds under this size are effects and jingles (the shortest
// music is about 480 KB).
constexpr unsigned long SHORT_SOUND_BYTES = 256 * 1024;
} // namespace

bool MixerBackend::Open() {
    mMix = MixerLibrary::Load();
    if (!mMix) return false;
    if (mMix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DebugLog::Write(std::string("sound: no audio device: ") + SDL_GetError());
        return false;
    }
    mMix->AllocateChannels(32);
    mOpen = true;
    mPrefetchStarted = false;
    return true;
}

void MixerBackend::Close() {
    if (!mOpen) return;
    // The decoding thread ends first (freeing what nobody took), then
    // nothing plays, then the streams, the decoded compressed clips and the
    // loaded sounds' samples go, so that the device closes holding none.
    mPrefetch.Stop();
    mPrefetchStarted = false;
    mMix->HaltMusic();
    mMix->HaltChannel(-1);
    for (auto& [clip, music] : mStreams)
        if (music) mMix->FreeMusic(music);
    for (auto& [clip, chunk] : mDecoded)
        if (chunk) mMix->FreeChunk(chunk);
    mStreams.clear();
    mDecoded.clear();
    mStreamVoice = -1;
    mWaitingStream = nullptr;
    FreeLoadedSounds();
    mMix->CloseAudio();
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
    if (!chunk) DebugLog::Write("sound: cannot decode '" + clip->GetFile() + "': " + SDL_GetError());
    mDecoded[clip] = chunk;  // a failure is not retried: the clip stays silent
    return chunk;
}

int MixerBackend::PlayStream(const SoundClip* clip, float volume) {
    mWaitingStream = nullptr;
    auto it = mStreams.find(clip);
    if (it == mStreams.end()) {
        if (std::error_code ec; !std::filesystem::exists(clip->GetFile(), ec)) {
            // A late file, not here yet: what played before stops, and
            // this piece starts when the file comes.
            mMix->HaltMusic();
            mWaitingStream = clip;
            mWaitingVolume = volume;
            mStreamVoice = mNextStreamVoice++;
            if (mNextStreamVoice < STREAM_VOICE_BASE) mNextStreamVoice = STREAM_VOICE_BASE;
            return mStreamVoice;
        }
        Mix_Music* music = SoundPrefetch::OpenStream(clip->GetFile());
        if (!music) DebugLog::Write("sound: cannot stream '" + clip->GetFile() + "': " + SDL_GetError());
        it = mStreams.emplace(clip, music).first;
    }
    if (!it->second) return -1;
    mMix->VolumeMusic(MixerVolume(volume));
    if (mMix->PlayMusic(it->second, -1) != 0) {
        DebugLog::Write("sound: cannot play '" + clip->GetFile() + "': " + SDL_GetError());
        mStreamVoice = -1;
        return -1;
    }
    mStreamVoice = mNextStreamVoice++;
    if (mNextStreamVoice < STREAM_VOICE_BASE) mNextStreamVoice = STREAM_VOICE_BASE;
    return mStreamVoice;
}

void MixerBackend::LateFilesArrived() {
    if (!mOpen || !mWaitingStream) return;
    const SoundClip* clip = mWaitingStream;
    if (std::error_code ec; !std::filesystem::exists(clip->GetFile(), ec)) return;
    mWaitingStream = nullptr;
    Mix_Music* music = SoundPrefetch::OpenStream(clip->GetFile());
    if (!music) DebugLog::Write("sound: cannot stream '" + clip->GetFile() + "': " + SDL_GetError());
    mStreams[clip] = music;
    // Under the handle the game already holds.
    if (!music) return;
    mMix->VolumeMusic(MixerVolume(mWaitingVolume));
    if (mMix->PlayMusic(music, -1) != 0) {
        DebugLog::Write("sound: cannot play '" + clip->GetFile() + "': " + SDL_GetError());
        mStreamVoice = -1;
    }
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
    int ch = mMix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (ch >= 0) mMix->Volume(ch, MixerVolume(volume));
    return ch;
}

void MixerBackend::Stop(int voice) {
    if (!mOpen || voice < 0) return;
    if (voice >= STREAM_VOICE_BASE) {
        // An older stream's handle stops nothing: another piece plays now.
        if (voice == mStreamVoice) {
            mMix->HaltMusic();
            mStreamVoice = -1;
            mWaitingStream = nullptr;
        }
        return;
    }
    mMix->HaltChannel(voice);
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (!mOpen || voice < 0) return;
    if (voice >= STREAM_VOICE_BASE) {
        if (voice == mStreamVoice) {
            mWaitingVolume = volume;
            mMix->VolumeMusic(MixerVolume(volume));
        }
        return;
    }
    mMix->Volume(voice, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(int voice) const {
    if (!mOpen || voice < 0) return false;
    // A piece waiting for its late file counts as playing: it is the one on.
    if (voice >= STREAM_VOICE_BASE) return voice == mStreamVoice && (mWaitingStream || mMix->PlayingMusic() != 0);
    return mMix->Playing(voice) != 0;
}

} // namespace engine::sdl
