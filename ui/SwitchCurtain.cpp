/*
 * Runs a fade as three timed phases sharing one countdown. DoAction starts CLOSE and activates the
 * object; Update counts down, moves through WAIT to OPEN, and deactivates the object at the end.
 * Opacity is computed from the state and remaining count, so both are set before ApplyOpacity
 * runs.
 */
#include "ui/SwitchCurtain.h"

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.57079632679f;
}

void SwitchCurtain::RemapReferences(const engine::CloneMap& map) { IMG_CURTAIN = map.Map(IMG_CURTAIN); }

void SwitchCurtain::DoAction(float closeTime, float waitTime, float openTime) {
    mState = CLOSE;
    // CalcOpacity divides by this time, so it must stay above zero.
    mCloseTime = closeTime <= 0.0f ? 0.01f : closeTime;
    mWaitTime = waitTime;
    mOpenTime = openTime <= 0.0f ? 0.01f : openTime;
    mActionCount = mCloseTime;
    if (IMG_CURTAIN) IMG_CURTAIN->SetRaycastTarget(true);
    GetObject()->SetActive(true);
    ApplyOpacity();
}

// Turns false as soon as opening begins, although the image is still fading.
bool SwitchCurtain::IsActiveCurtain() const { return GetObject()->IsActiveSelf() && mState != OPEN; }

float SwitchCurtain::CalcOpacity() const {
    switch (mState) {
    // The count falls from mCloseTime to 0, so opacity rises: 0 at the start, about 0.29 halfway,
    // 1 at the end.
    case CLOSE: return 1.0f - std::sin(mActionCount / mCloseTime * kHalfPi);
    case WAIT: return 1.0f;
    case OPEN: return std::sin(mActionCount / mOpenTime * kHalfPi);
    default: return 0.0f;
    }
}

void SwitchCurtain::ApplyOpacity() {
    if (!IMG_CURTAIN) return;
    engine::Color c = IMG_CURTAIN->GetColor();
    c.a = CalcOpacity();
    IMG_CURTAIN->SetColor(c);
}

void SwitchCurtain::Update(float deltaTime) {
    if (mActionCount > 0.0f) {
        mActionCount -= deltaTime;
        if (mActionCount <= 0.0f) {
            mActionCount = 0.0f;
            if (mState == CLOSE) {
                mState = WAIT;
                mActionCount = mWaitTime;
            } else if (mState == WAIT) {
                BeginOpen();
            } else if (mState == OPEN) {
                // The state stays OPEN while hidden; the next DoAction resets it.
                GetObject()->SetActive(false);
                return;
            }
        }
    } else if (mState == WAIT) {
        // A wait of 0 passes straight on to opening.
        BeginOpen();
    }
    ApplyOpacity();
}

void SwitchCurtain::BeginOpen() {
    mState = OPEN;
    mActionCount = mOpenTime;
    // Play goes on while the curtain fades: touches pass through it, and a
    // finger already held down is taken as pressed where it is now.
    if (IMG_CURTAIN) IMG_CURTAIN->SetRaycastTarget(false);
    if (engine::App* app = engine::App::Current()) app->RepressHeldPointer();
}
