#include "frame/SaveLink.h"

bool SaveLink::CheckScoreResetValue() { return false; }
void SaveLink::ResetLastNcmbAccessTime() {}
void SaveLink::OnApplicationPause() {}
void SaveLink::InitPowerRing(WorldManager*) {}
