// SPDX-License-Identifier: MIT
#include "battle/FlashScreen.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <algorithm>

void FlashScreen::DoFlash(const engine::Color& color, float time) {
    // Apply divides by this time, so it has to stay above zero.
    if (time <= 0.0f) time = 0.0001f;
    mColor = color;
    mFlashCountMax = mFlashCountNow = time;
    // The flash shows in its colour at once, not only from the next frame.
    Apply();
}

void FlashScreen::Update(float deltaTime) {
    mFlashCountNow = std::max(mFlashCountNow - deltaTime, 0.0f);
    Apply();
}

void FlashScreen::Apply() {
    float r = mFlashCountNow / mFlashCountMax;
    engine::Color c = mColor;
    c.a = r * 0.8f;
    IMG_FLASH->SetColor(c);
    float s = 1.0f + 0.1f * (1.0f - r);
    IMG_FLASH->GetObject()->SetLocalScale(s, s);
}
