// SPDX-License-Identifier: MIT
#pragma once
#include "ids/WeaponId.h"

// Developer start settings from the command line: a stage to start in at
// once (instead of the town under the title) and a weapon to try.
class DebugStartOption {
public:
    static void SetStartStage(int rank, int stageNo);
    static bool HasStartStage();
    static int GetStartRank();
    static int GetStartStageNo();
    static void SetWeaponId(WeaponId::ID id);
    // The weapon to try, or ZERO when none was asked for.
    static WeaponId::ID GetWeaponId();
    static void Reset();
    // The developer board and banner: always in a debug build, in a release
    // build only when the command line asks for them (--debug).
    static void SetDeveloperMenu(bool on);
    static bool IsDeveloperMenuAllowed();
    static constexpr bool IsDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};
