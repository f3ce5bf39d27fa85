// SPDX-License-Identifier: MIT
#include "app/SaveLink.h"

#include "battle/PowerRing.h"
#include "battle/WorldManager.h"
#include "save/Global.h"

// Hands requests on to the records held by Global and keeps no state of its own.
bool SaveLink::CheckScoreResetValue() { return Global::Instance().GetRecordSD().CheckScoreResetValue(); }

void SaveLink::ResetLastNcmbAccessTime() { Global::Instance().GetSystemSD().ResetLastNcmbAccessTime(); }

void SaveLink::OnApplicationPause() { Global::Instance().OnApplicationPause(); }

void SaveLink::OnApplicationQuit() { Global::Instance().OnApplicationPause(); }

void SaveLink::InitPowerRing(WorldManager* world) {
    // A missing world or ring is passed over. Otherwise the ring starts with the saved pull length
    // and direction flag.
    if (!world || !world->GetPowerRing()) return;
    const SystemSaveData& ssd = Global::Instance().GetSystemSD();
    world->GetPowerRing()->InitPowerRing(ssd.mPullLength, ssd.mPullReverseFlg);
}
