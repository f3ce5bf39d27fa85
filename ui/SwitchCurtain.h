#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}

// A full-screen opaque image that covers switches of play: it fades in,
// stays, then fades out and hides.
class SwitchCurtain : public engine::Component {
    ENGINE_COMPONENT(SwitchCurtain)
public:
    enum STATE { ZERO, CLOSE, WAIT, OPEN };

    engine::UiImage* IMG_CURTAIN = nullptr;

    SwitchCurtain() { SetTicked(true); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Update(float deltaTime) override;

    void DoAction(float closeTime, float waitTime, float openTime);
    bool IsActiveCurtain() const;
    STATE GetState() const { return mState; }
    float GetActionCount() const { return mActionCount; }
    // The curtain's opacity for the current state and count.
    float CalcOpacity() const;

private:
    void ApplyOpacity();
    void BeginOpen();

    STATE mState = ZERO;
    float mCloseTime = 0.01f;
    float mWaitTime = 0.0f;
    float mOpenTime = 0.01f;
    float mActionCount = 0.0f;
};
