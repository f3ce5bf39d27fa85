// SPDX-License-Identifier: MIT
#include "save/DebugStartOption.h"

namespace {
// Tells a requested rank 0, stage 1 from the same untouched defaults, which the getters alone
// cannot do.
bool gHasStage = false;
int gRank = 0;
int gStageNo = 1;
WeaponId::ID gWeapon = WeaponId::ZERO;
} // namespace

// Stores both numbers as given, with no range check; a later call replaces the earlier one.
void DebugStartOption::SetStartStage(int rank, int stageNo) {
    gHasStage = true;
    gRank = rank;
    gStageNo = stageNo;
}
bool DebugStartOption::HasStartStage() { return gHasStage; }
int DebugStartOption::GetStartRank() { return gRank; }
int DebugStartOption::GetStartStageNo() { return gStageNo; }
void DebugStartOption::SetWeaponId(WeaponId::ID id) { gWeapon = id; }
WeaponId::ID DebugStartOption::GetWeaponId() { return gWeapon; }
void DebugStartOption::Reset() {
    gHasStage = false;
    gRank = 0;
    gStageNo = 1;
    gWeapon = WeaponId::ZERO;
}

namespace {
// Reset leaves this flag as it is, unlike the four values above.
bool gDeveloperMenu = false;
} // namespace

void DebugStartOption::SetDeveloperMenu(bool on) { gDeveloperMenu = on; }
bool DebugStartOption::IsDeveloperMenuAllowed() { return IsDebugBuild() || gDeveloperMenu; }
