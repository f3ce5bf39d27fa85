// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class UiImage;
}

// A full-screen opaque image that covers switches of play: it fades in,
// stays, then fades out and hides. A whole press made on it while it covers
// (down, drag, up: a fling made before the player saw the field) is kept, so
// that the play area can carry it out once the curtain lets touches through.
class SwitchCurtain : public engine::Component {
    ENGINE_COMPONENT(SwitchCurtain)
public:
    enum STATE { ZERO, CLOSE, WAIT, OPEN };

    engine::UiImage* IMG_CURTAIN = nullptr;

    SwitchCurtain() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_CURTAIN));
    }
    void Update(float deltaTime) override;

    void DoAction(float closeTime, float waitTime, float openTime);
    bool IsActiveCurtain() const;
    STATE GetState() const { return mState; }
    float GetActionCount() const { return mActionCount; }
    // The curtain's opacity for the current state and count.
    float CalcOpacity() const;

    // A press that went down and came up while the curtain covered the
    // screen, in canvas units; held is the time from its first move to its
    // release (what a charge ring would have charged).
    struct KeptPress {
        engine::Vec2 down;
        engine::Vec2 last;
        float held = 0.0f;
    };
    // The kept press, once the curtain lets touches through; it is handed
    // out once (false when there is none).
    bool TakeKeptPress(KeptPress& out);

private:
    void ApplyOpacity();
    void BeginOpen();
    void WatchPointer(float deltaTime);

    STATE mState = ZERO;
    float mCloseTime = 0.01f;
    float mWaitTime = 0.0f;
    float mOpenTime = 0.01f;
    float mActionCount = 0.0f;
    // The press being watched under the curtain.
    enum class Watch { IDLE, HELD_BEFORE, DOWN, MOVED };
    Watch mWatch = Watch::IDLE;
    KeptPress mWatched;
    bool mHasKept = false;
    KeptPress mKept;
};
