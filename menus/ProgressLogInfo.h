#pragma once
#include "engine/Component.h"

// The quest's running counters (kills, coins, materials) on the display.
class ProgressLogInfo : public engine::Component {
    ENGINE_COMPONENT(ProgressLogInfo)
public:
    static constexpr float BF_UPDATE_INTERVAL = 0.1f;

    void InitProgressLogInfo();
};
