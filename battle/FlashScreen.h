// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class UiImage;
}

// A full-screen flash that fades out and swells slightly.
class FlashScreen : public engine::Component {
    ENGINE_COMPONENT(FlashScreen)
public:
    enum FLASH_COLOR { ZERO, WHITE, BLACK, RED };

    engine::UiImage* IMG_FLASH = nullptr;

    FlashScreen() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_FLASH));
    }
    void Update(float deltaTime) override;
    void DoFlash(const engine::Color& color, float time);
    const engine::Color& GetFlashColor() const { return mColor; }
    float GetFlashCountNow() const { return mFlashCountNow; }

private:
    // Opacity and swell for the time left.
    void Apply();

    float mFlashCountMax = 0.0001f;
    float mFlashCountNow = 0.0f;
    engine::Color mColor;
};
