// SPDX-License-Identifier: MIT
#include "app/SampleSceneManager.h"

#include "app/MainSceneManager.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"

// Lays the test scene out with the main scene's function and answers its button with a random
// sound.
void SampleSceneManager::CheckAspect() { ApplyLongPhoneAspect(TOP_GROUP, BOTTOM_GROUP); }

void SampleSceneManager::BtnAction() {
    RandomManager& r = RandomManager::Instance();
    // The seed check comes before the draw.
    r.CheckSeed();
    AudioManager::Instance().PlayOneShotSe(r.GetRand() < 0.5f ? SoundId::SE_OK : SoundId::SE_NG);
}
