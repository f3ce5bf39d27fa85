#include "save/SaveAudio.h"

#include "ui/AudioManager.h"

// Forwards both volumes unchanged, without clamping, to the shared AudioManager.
void ApplySavedVolumes(float seVolume, float bgmVolume) {
    AudioManager::Instance().SetSeVolume(seVolume);
    AudioManager::Instance().SetBgmVolume(bgmVolume);
}
