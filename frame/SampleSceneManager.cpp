// SPDX-License-Identifier: MIT
#include "frame/SampleSceneManager.h"

#include "frame/MainSceneManager.h"
#include "save/RandomManager.h"
#include "ui/AudioManager.h"

// Hands both screen groups to the shared aspect helper; the button checks the random seed before a
// draw picks one of two sounds.
void SampleSceneManager::CheckAspect() { ApplyLongPhoneAspect(TOP_GROUP, BOTTOM_GROUP); }

void SampleSceneManager::BtnAction() {
    RandomManager& r = RandomManager::Instance();
    r.CheckSeed();
    AudioManager::Instance().PlayOneShotSe(r.GetRand() < 0.5f ? SoundId::SE_OK : SoundId::SE_NG);
}
