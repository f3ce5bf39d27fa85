// SPDX-License-Identifier: MIT
#include "ui/ImageBlinker.h"

#include "engine/Ui.h"

#include <cmath>

// Counts down from BLINK_TIME and restarts below zero, driving the target's alpha along half a
// sine wave: lowest at both ends, highest midway.
void ImageBlinker::Update(float deltaTime) {
    if (!BLINK_ENABLE_FLG) return;
    mBlinkCount -= deltaTime;
    if (mBlinkCount < 0.0f) mBlinkCount = BLINK_TIME;
    const float t = BLINK_TIME > 0.0f ? mBlinkCount / BLINK_TIME : 0.0f;
    engine::Color c = IMG_TARGET->GetColor();
    c.a = MIN_OPACITY + std::sin(t * 3.14159265f) * (MAX_OPACITY - MIN_OPACITY);
    IMG_TARGET->SetColor(c);
}
