// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}
class BitmapFont;

// The hero's life bar: a front bar that jumps to the new ratio and a back bar
// that waits, then follows it down.
class LifeBar : public engine::Component {
    ENGINE_COMPONENT(LifeBar)
public:
    static constexpr float METER_MOVE_SPEED = 0.2f;
    static constexpr float METER_WAIT_TIME = 2.0f;
    // The front bar turns to the warning colour at this ratio and below.
    static constexpr float WARNING_RATIO = 0.357f;

    engine::UiImage* IMG_METER_BACK = nullptr;
    engine::UiImage* IMG_METER_FRONT = nullptr;
    // The current and the maximum HP ("35/120"), when the bar has it.
    BitmapFont* BF_LIFE_VALUE = nullptr;

    LifeBar() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_METER_BACK));
        v(ENGINE_REF(IMG_METER_FRONT));
        v(ENGINE_REF(BF_LIFE_VALUE));
    }
    void Update(float deltaTime) override;

    void SetLifeRatioAndValue(float ratio, int now, int max, bool instant);
    void SetLifeRatio(float ratio, bool instant);
    float GetFrontRatio() const;
    float GetBackRatio() const;

    float mMeterWaitCount = 0.0f;
    bool mMeterMoveFlg = false;
    int mLifeNow = 0;
    int mLifeMax = 0;
};
