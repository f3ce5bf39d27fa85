// SPDX-License-Identifier: MIT
#include "engine/Sound.h"

#include <algorithm>

namespace engine {
namespace {
class SilentBackend : public SoundBackend {
public:
    // A source stores or sends on only handles of 0 and up, so this -1 leaves it with no voice to
    // stop or change.
    int Play(const SoundClip*, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
};
SilentBackend gSilent;
SoundBackend* gCurrent = &gSilent;
// Counts the changes of back end: voice handles belong to the back end that
// gave them out.
unsigned gBackendGeneration = 0;
} // namespace

SoundBackend& SoundBackend::Current() { return *gCurrent; }
void SoundBackend::SetCurrent(SoundBackend* backend) {
    SoundBackend* next = backend ? backend : &gSilent;
    // Setting the back end already in use leaves the generation alone, so playing voices keep
    // their handles. The pointer is not owned and must stay valid until it is replaced.
    if (next != gCurrent) ++gBackendGeneration;
    gCurrent = next;
}

void SoundSource::ForgetStaleVoices() const {
    if (mGeneration == gBackendGeneration) return;
    // Handles of an earlier back end name nothing here (or, worse, another
    // source's voice): they are dropped, not stopped or changed.
    mGeneration = gBackendGeneration;
    mVoice = -1;
    mOneShots.clear();
}

void SoundSource::SetVolume(float v) {
    ForgetStaleVoices();
    mVolume = std::clamp(v, 0.0f, 1.0f);
    SoundBackend& b = SoundBackend::Current();
    if (mVoice >= 0) b.SetVolume(mVoice, mVolume);
    for (int voice : mOneShots) b.SetVolume(voice, mVolume);
}

void SoundSource::Play() {
    ForgetStaleVoices();
    SoundBackend& b = SoundBackend::Current();
    // The old voice stops even when no clip is set; one-shots play on.
    if (mVoice >= 0) b.Stop(mVoice);
    mVoice = mClip ? b.Play(mClip, mVolume, mLoop) : -1;
}

void SoundSource::PlayOneShot() {
    ForgetStaleVoices();
    if (!mClip) return;
    SoundBackend& b = SoundBackend::Current();
    // Finished one-shots are dropped before each new one, which keeps the list from growing with
    // every shot.
    mOneShots.erase(std::remove_if(mOneShots.begin(), mOneShots.end(),
                                   [&b](int v) { return !b.IsPlaying(v); }),
                    mOneShots.end());
    int voice = b.Play(mClip, mVolume, false);
    if (voice >= 0) mOneShots.push_back(voice);
}

void SoundSource::Stop() {
    ForgetStaleVoices();
    SoundBackend& b = SoundBackend::Current();
    if (mVoice >= 0) b.Stop(mVoice);
    mVoice = -1;
    for (int voice : mOneShots) b.Stop(voice);
    mOneShots.clear();
}

bool SoundSource::IsPlaying() const {
    ForgetStaleVoices();
    // One-shots do not count here, only the voice started by Play.
    return mVoice >= 0 && SoundBackend::Current().IsPlaying(mVoice);
}

} // namespace engine
