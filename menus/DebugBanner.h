// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class UiText;
}

// The frame-rate line in a corner, shown while the debug flag is on: the
// frames counted over at least half a second of real time.
class DebugBanner : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(DebugBanner)
public:
    static constexpr float MEASURE_TIME = 0.5f;
    engine::UiText* TEXT_DEBUG = nullptr;
    int mFrameCount = 0;
    float mPrevTime = 0.0f;
    float mFps = 0.0f;

    DebugBanner() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(TEXT_DEBUG));
    }
    void Start() override;
    void Update(float deltaTime) override;
    // One frame at this real time (seconds).
    void UpdateDebugBanner(float realTime);
    void UpdateText();
};
