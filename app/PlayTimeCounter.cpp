// SPDX-License-Identifier: MIT
#include "app/PlayTimeCounter.h"

#include "ids/GameConst.h"
#include "save/Global.h"

// Adds one second to the saved play time, stopping once it reaches GameConst::MAX_INT_VALUE.
void PlayTimeCounter::AddSecond() {
    int& seconds = Global::Instance().GetSystemSD().mTotalPlayTime;
    if (seconds < GameConst::MAX_INT_VALUE) ++seconds;
}
