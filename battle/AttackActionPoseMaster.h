// SPDX-License-Identifier: MIT
#pragma once
#include "ids/AttackActionId.h"

class UnitHero;

// The hero's pose at the start of each attack action.
class AttackActionPoseMaster {
public:
    static void SetStartPose(UnitHero* target, AttackActionId::ID actionId, int actionOpt, float actionDeg);
};
