// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}

// The quest clock: a meter that drops in twentieths of the quest.
class QuestClock : public engine::Component {
    ENGINE_COMPONENT(QuestClock)
public:
    engine::UiImage* IMG_METER = nullptr;
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_METER));
    }
    void SetMeterRatio(float ratio);
    float GetMeterFill() const;
};
