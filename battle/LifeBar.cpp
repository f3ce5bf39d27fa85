// SPDX-License-Identifier: MIT
#include "battle/LifeBar.h"

#include "engine/Ui.h"
#include "ui/BitmapFont.h"

#include <string>

// Shows life on two meters: SetLifeRatio moves the front one at once, and Update lets the back one
// catch up after a wait, so a loss stays visible for a while. The fill amounts themselves hold
// both ratios.
float LifeBar::GetFrontRatio() const { return IMG_METER_FRONT->GetFillAmount(); }
float LifeBar::GetBackRatio() const { return IMG_METER_BACK->GetFillAmount(); }

void LifeBar::SetLifeRatioAndValue(float ratio, int now, int max, bool instant) {
    mLifeNow = now;
    mLifeMax = max;
    SetLifeRatio(ratio, instant);
    BF_LIFE_VALUE->UpdateString(std::to_string(now) + "/" + std::to_string(max));
}

void LifeBar::SetLifeRatio(float ratio, bool instant) {
    if (instant) {
        IMG_METER_BACK->SetFillAmount(ratio);
        mMeterWaitCount = 0.0f;
        mMeterMoveFlg = false;
    } else {
        // The back bar must take the old front ratio before the front is overwritten. A hit from
        // 0.8 to 0.5 leaves it at 0.8 for 2 seconds, then it needs 0.3 / 0.2 = 1.5 seconds to
        // catch up.
        IMG_METER_BACK->SetFillAmount(IMG_METER_FRONT->GetFillAmount());
        mMeterWaitCount = ratio <= 0.0f ? 0.5f : METER_WAIT_TIME;
        mMeterMoveFlg = true;
    }
    IMG_METER_FRONT->SetFillAmount(ratio);
    IMG_METER_FRONT->SetColor(ratio > WARNING_RATIO ? engine::Color(0, 1, 0) : engine::Color(1, 0.8f, 0));
}

void LifeBar::Update(float deltaTime) {
    if (!mMeterMoveFlg) return;
    if (mMeterWaitCount > 0.0f) {
        mMeterWaitCount -= deltaTime;
        return;
    }
    float back = IMG_METER_BACK->GetFillAmount();
    float front = IMG_METER_FRONT->GetFillAmount();
    if (back > front) {
        back -= METER_MOVE_SPEED * deltaTime;
        if (back <= front) back = front;
    } else if (back < front) {
        back += METER_MOVE_SPEED * deltaTime;
        if (back >= front) back = front;
    }
    IMG_METER_BACK->SetFillAmount(back);
    // The clamps above set back to front itself, so this exact comparison does come true.
    if (back == front) mMeterMoveFlg = false;
}
