// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}

// Pulsing opacity between a minimum and a maximum, one pulse per blink time.
class ImageBlinker : public engine::Component {
    ENGINE_COMPONENT(ImageBlinker)
public:
    engine::UiImage* IMG_TARGET = nullptr;
    bool BLINK_ENABLE_FLG = true;
    float BLINK_TIME = 1.0f;
    float MIN_OPACITY = 0.0f;
    float MAX_OPACITY = 1.0f;

    ImageBlinker() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_TARGET));
    }
    void Update(float deltaTime) override;

private:
    float mBlinkCount = 0.0f;
};
