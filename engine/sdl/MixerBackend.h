#pragma once
#include "engine/Sound.h"

namespace engine::sdl {
struct MixerLibrary;
// Sound through SDL_mixer: every play takes a free channel.
class MixerBackend : public SoundBackend {
public:
    bool Open();
    void Close();
    int Play(const SoundClip* clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    bool mOpen = false;
    const MixerLibrary* mMix = nullptr;
};
} // namespace engine::sdl
