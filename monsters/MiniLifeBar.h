// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

// The small life bar over a monster: the front bar shows the life at once,
// the back bar follows it after a wait, and the whole bar shows for a while
// after each change, then fades out. A monster at full life shows none.
// The front and back sprites are scaled along x through their holders, which
// sit at the bar's left end.
class MiniLifeBar : public engine::Component {
    ENGINE_COMPONENT(MiniLifeBar)
public:
    static constexpr float METER_MOVE_SPEED = 0.5f;
    static constexpr float METER_WAIT_TIME = 1.0f;
    static constexpr float ERASE_TIME = 0.5f;
    static constexpr float VISIBLE_TIME = 3.5f;

    engine::SpriteRenderer* SPRITE_METER_BASE = nullptr;
    engine::SpriteRenderer* SPRITE_METER_BACK = nullptr;
    engine::SpriteRenderer* SPRITE_METER_FRONT = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(SPRITE_METER_BASE));
        v(ENGINE_REF(SPRITE_METER_BACK));
        v(ENGINE_REF(SPRITE_METER_FRONT));
    }
    void Update(float deltaTime) override;

    void SetLifeRatio(float ratio, bool instant);
    float GetFrontRatio() const { return mMeterFrontScale; }
    float GetBackRatio() const { return mMeterBackScale; }
    float GetVisibleCount() const { return mVisibleCount; }
    bool IsShown() const;
    float GetOpacity() const;

private:
    void ApplyScales();
    void ApplyVisibility();

    float mMeterWaitCount = 0.0f;
    bool mMeterMoveFlg = false;
    float mMeterBackScale = 1.0f;
    float mMeterFrontScale = 1.0f;
    float mVisibleCount = 0.0f;
};
