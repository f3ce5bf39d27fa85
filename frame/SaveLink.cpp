/*
 * Passes score-reset, access-time and pause calls on to the Global singleton and its save records,
 * keeping no state here.
 */
#include "frame/SaveLink.h"

#include "save/Global.h"

bool SaveLink::CheckScoreResetValue() { return Global::Instance().GetRecordSD().CheckScoreResetValue(); }

void SaveLink::ResetLastNcmbAccessTime() { Global::Instance().GetSystemSD().ResetLastNcmbAccessTime(); }

void SaveLink::OnApplicationPause() { Global::Instance().OnApplicationPause(); }

void SaveLink::InitPowerRing(WorldManager*) {}
