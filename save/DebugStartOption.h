#pragma once
#include "frame/ids/WeaponId.h"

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
};
