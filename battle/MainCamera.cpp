// SPDX-License-Identifier: MIT
#include "battle/MainCamera.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "ids/RandomManager.h"

#include <utility>

// Fits the camera to a fixed width and shakes it. Awake sets the size once; DoShake starts the
// timers that Update counts down. The size is 0.75 divided by width over height: 1080 x 1920 gives
// 0.75 / 0.5625 = 1.333, and a side of zero or less counts as a square screen.
float MainCamera::CalcOrthographicSize(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return VIEW_HALF_WIDTH;
    return VIEW_HALF_WIDTH / (static_cast<float>(screenWidth) / static_cast<float>(screenHeight));
}

void MainCamera::Awake() {
    if (auto* cam = GetObject()->GetComponent<engine::Camera>())
        cam->SetOrthographicSize(CalcOrthographicSize(engine::Screen::Width(), engine::Screen::Height()));
}

void MainCamera::DoShake(float time, float power) {
    mShakeCount = time;
    mShakePowerMax = power * SHAKE_POWER;
    mShakePowerMin = -mShakePowerMax;
    // A negative power would turn the range round; swapped, -2 still gives -0.02 to 0.02.
    if (mShakePowerMin > mShakePowerMax) std::swap(mShakePowerMin, mShakePowerMax);
    mShakeWait = 0.0f;
}

void MainCamera::Update(float deltaTime) {
    if (mShakeCount <= 0.0f) return;
    mShakeCount -= deltaTime;
    if (mShakeCount <= 0.0f) {
        mShakeCount = 0.0f;
        mShakeWait = 0.0f;
        // The rest position is taken to be the origin, so an offset set elsewhere is lost when a
        // shake ends.
        GetObject()->SetLocalPosition(0.0f, 0.0f);
        return;
    }
    mShakeWait -= deltaTime;
    if (mShakeWait > 0.0f) return;
    mShakeWait = SHAKE_INTERVAL;
    RandomManager& rnd = RandomManager::Instance();
    const float x = rnd.GetFloatRand(mShakePowerMin, mShakePowerMax);
    const float y = rnd.GetFloatRand(mShakePowerMin, mShakePowerMax);
    GetObject()->SetLocalPosition(x, y);
}
