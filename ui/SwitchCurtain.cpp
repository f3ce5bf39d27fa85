// SPDX-License-Identifier: MIT
#include "ui/SwitchCurtain.h"

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.57079632679f;
}

void SwitchCurtain::DoAction(float closeTime, float waitTime, float openTime) {
    mState = CLOSE;
    mCloseTime = closeTime <= 0.0f ? 0.01f : closeTime;
    mWaitTime = waitTime;
    mOpenTime = openTime <= 0.0f ? 0.01f : openTime;
    mActionCount = mCloseTime;
    // A finger already down when the curtain falls is not a press made on it
    // (it is pressed anew when the curtain lifts, if still held).
    mWatch = engine::Input::IsPointerDown() ? Watch::HELD_BEFORE : Watch::IDLE;
    mHasKept = false;
    IMG_CURTAIN->SetRaycastTarget(true);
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
    engine::Color c = IMG_CURTAIN->GetColor();
    c.a = CalcOpacity();
    IMG_CURTAIN->SetColor(c);
}

bool SwitchCurtain::TakeKeptPress(KeptPress& out) {
    if (!mHasKept || IsActiveCurtain()) return false;
    out = mKept;
    mHasKept = false;
    return true;
}

void SwitchCurtain::WatchPointer(float deltaTime) {
    const bool down = engine::Input::IsPointerDown();
    const engine::Vec2 at = engine::Input::GetPointerCanvasPosition();
    switch (mWatch) {
    case Watch::HELD_BEFORE:
        if (!down) mWatch = Watch::IDLE;
        break;
    case Watch::IDLE:
        if (down) {
            mWatch = Watch::DOWN;
            mWatched = {at, at, 0.0f};
        }
        break;
    case Watch::DOWN:
    case Watch::MOVED:
        if (mWatch == Watch::MOVED) mWatched.held += deltaTime;
        if ((at - mWatched.last).Length() > 0.0f) {
            mWatched.last = at;
            mWatch = Watch::MOVED;
        }
        if (!down) {
            // Only a press that was dragged is a fling; a bare tap on the
            // dark screen is let go.
            if (mWatch == Watch::MOVED) {
                mKept = mWatched;
                mHasKept = true;
            }
            mWatch = Watch::IDLE;
        }
        break;
    }
}

void SwitchCurtain::Update(float deltaTime) {
    if (IsActiveCurtain()) WatchPointer(deltaTime);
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
    IMG_CURTAIN->SetRaycastTarget(false);
    if (engine::App* app = engine::App::Current()) app->RepressHeldPointer();
}
