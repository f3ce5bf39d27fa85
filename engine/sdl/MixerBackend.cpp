#include "engine/sdl/MixerBackend.h"

#include "engine/DebugLog.h"
#include "engine/sdl/MixerLibrary.h"

namespace engine::sdl {

bool MixerBackend::Open() {
    mMix = MixerLibrary::Load();
    if (!mMix) return false;
    if (mMix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DebugLog::Write(std::string("sound: no audio device: ") + SDL_GetError());
        return false;
    }
    mMix->AllocateChannels(32);
    mOpen = true;
    return true;
}

void MixerBackend::Close() {
    if (mOpen) mMix->CloseAudio();
    mOpen = false;
}

int MixerBackend::Play(const SoundClip* clip, float volume, bool loop) {
    if (!mOpen || !clip || !clip->GetChunk()) return -1;
    int ch = mMix->PlayChannelTimed(-1, static_cast<Mix_Chunk*>(clip->GetChunk()), loop ? -1 : 0, -1);
    if (ch >= 0) mMix->Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    return ch;
}

void MixerBackend::Stop(int voice) {
    if (mOpen && voice >= 0) mMix->HaltChannel(voice);
}

void MixerBackend::SetVolume(int voice, float volume) {
    if (mOpen && voice >= 0) mMix->Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

bool MixerBackend::IsPlaying(int voice) const { return mOpen && voice >= 0 && mMix->Playing(voice) != 0; }

} // namespace engine::sdl
