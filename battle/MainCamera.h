// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

// The scene camera's behaviour: when created it fits the view to 1.5 units
// across whatever the screen's shape, and it can shake for a while, jumping
// to a new offset every SHAKE_INTERVAL seconds and coming back to (0, 0).
// (The battle's own shake moves the world; this one is there for effects that
// want the whole view to tremble.)
class MainCamera : public engine::Component {
    ENGINE_COMPONENT(MainCamera)
public:
    static constexpr float SHAKE_POWER = 0.01f;
    static constexpr float SHAKE_INTERVAL = 0.02f;
    // Half the width of the view in scene units.
    static constexpr float VIEW_HALF_WIDTH = 0.75f;

    MainCamera() { SetTicked(true); }
    void Awake() override;
    void Update(float deltaTime) override;

    // The orthographic size that makes the view 1.5 units wide.
    static float CalcOrthographicSize(int screenWidth, int screenHeight);
    // Shakes for `time` seconds within +-power x SHAKE_POWER on each axis.
    void DoShake(float time, float power);
    bool IsShaking() const { return mShakeCount > 0.0f; }

    float mShakeCount = 0.0f;
    float mShakePowerMin = 1.0f;
    float mShakePowerMax = 1.0f;
    float mShakeWait = 0.0f;
};
