// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class UiImage;
}
class WorldManager;

// The on-screen pad: a horizontal half and a vertical half that aim the hero
// in eight fixed directions and charge while held; the arrow keys press the
// same inputs on the desktop.
class VirtualPad : public engine::Component {
    ENGINE_COMPONENT(VirtualPad)
public:
    static constexpr float CHARGE_SPEED = 10.0f;
    static constexpr float BTN_ON_OPACITY = 0.6f;
    static constexpr float BTN_OFF_OPACITY = 0.2f;

    WorldManager* WORLD_MANAGER = nullptr;
    engine::UiImage* IMG_LEFT_GROUP = nullptr;
    engine::UiImage* IMG_RIGHT_GROUP = nullptr;
    engine::UiImage* IMG_BTN_LEFT = nullptr;
    engine::UiImage* IMG_BTN_RIGHT = nullptr;
    engine::UiImage* IMG_BTN_UP = nullptr;
    engine::UiImage* IMG_BTN_DOWN = nullptr;

    VirtualPad() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(IMG_LEFT_GROUP));
        v(ENGINE_REF(IMG_RIGHT_GROUP));
        v(ENGINE_REF(IMG_BTN_LEFT));
        v(ENGINE_REF(IMG_BTN_RIGHT));
        v(ENGINE_REF(IMG_BTN_UP));
        v(ENGINE_REF(IMG_BTN_DOWN));
    }
    void Start() override;
    void Update(float deltaTime) override;

    // The halves: x (or y) is the touch position relative to the half's centre.
    void LeftHalfInput(float x);
    void LeftHalfRelease();
    void RightHalfInput(float y);
    void RightHalfRelease();
    // Polls the arrow keys.
    void UpdateEditorKeyInput();

    float GetChargeRatio() const { return mChargeRatio; }
    float GetChargeDeg() const { return mChargeDeg; }
    int GetInputX() const { return mInputX; }
    int GetInputY() const { return mInputY; }
    // The angles for a horizontal and a vertical change.
    static float CalcDegByX(int x, int lastY);
    static float CalcDegByY(int y, int lastX, bool lastLeft);

private:
    void Sling();
    void Release();
    static void SetOpacity(engine::UiImage* img, float a);

    float mChargeRatio = 0.0f;
    float mChargeDeg = 0.0f;
    int mInputX = 0;
    int mInputY = 0;
    bool mLastLeftFlg = false;
    int mLastInputX = 0;
    int mLastInputY = 0;
    bool mKeyLeft = false, mKeyRight = false, mKeyUp = false, mKeyDown = false;
};

// One touch half of the pad: forwards its pointer events.
class VirtualPadHalf : public engine::Component {
    ENGINE_COMPONENT(VirtualPadHalf)
public:
    VirtualPad* PAD = nullptr;
    bool LEFT_HALF = true;

    template <class V> void References(V& v) {
        v(ENGINE_REF(PAD));
    }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override { Input(e); }
    void OnDrag(const engine::PointerEvent& e) override { Input(e); }
    void OnPointerUp(const engine::PointerEvent& e) override;

private:
    void Input(const engine::PointerEvent& e);
};
