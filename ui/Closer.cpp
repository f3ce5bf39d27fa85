// SPDX-License-Identifier: MIT
#include "ui/Closer.h"

#include "engine/SceneObject.h"
#include "ui/AudioManager.h"

// Plays the cancel sound, then deactivates the object this component sits on.
void Closer::DoClose() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    GetObject()->SetActive(false);
}
