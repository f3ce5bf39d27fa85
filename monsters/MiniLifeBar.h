#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

// The small life bar over a monster: a front bar that shows the life at
// once and a back bar that follows it down after a moment. Hidden while the
// monster is unhurt.
class MiniLifeBar : public engine::Component {
    ENGINE_COMPONENT(MiniLifeBar)
public:
    static constexpr float BACK_WAIT_TIME = 0.4f;
    static constexpr float BACK_SPEED = 1.0f;

    engine::SceneObject* BAR_GROUP = nullptr;
    engine::SceneObject* FRONT_BAR = nullptr;
    engine::SceneObject* BACK_BAR = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    void Update(float deltaTime) override;

    // instant: the back bar jumps to the ratio too.
    void SetLifeRatio(float ratio, bool instant);
    float GetFrontRatio() const { return mFrontRatio; }
    float GetBackRatio() const { return mBackRatio; }

private:
    void Apply();
    float mFrontRatio = 1.0f;
    float mBackRatio = 1.0f;
    float mWaitCount = 0.0f;
};
