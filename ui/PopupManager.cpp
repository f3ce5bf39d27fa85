/*
 * Closes an open popup with a cancel sound and counts result openings.
 */
#include "ui/PopupManager.h"

#include "ui/AudioManager.h"

void PopupManager::BtnBack() {
    if (!mOpenFlg) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    mOpenFlg = false;
}

void PopupManager::OpenPopupResult() { ++mResultOpenCount; }
