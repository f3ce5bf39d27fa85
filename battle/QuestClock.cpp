// SPDX-License-Identifier: MIT
#include "battle/QuestClock.h"

#include "engine/Ui.h"

#include <cmath>

// Shows a ratio on the meter rounded up to twentieths: 0.51 fills 0.55.
void QuestClock::SetMeterRatio(float ratio) {
    IMG_METER->SetFillAmount(std::ceil(ratio * 20.0f) / 20.0f);
}

float QuestClock::GetMeterFill() const { return IMG_METER->GetFillAmount(); }
