// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class UiImage;
}

// An outline image with its fill image, set together (equipment and
// monster pictures in lists).
class FramePicImage : public engine::Component {
    ENGINE_COMPONENT(FramePicImage)
public:
    engine::UiImage* IMG_FRAME = nullptr;
    engine::UiImage* IMG_PIC = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_FRAME));
        v(ENGINE_REF(IMG_PIC));
    }
    void SetSprite(const engine::Sprite* frame, const engine::Sprite* pic);
    void SetColor(const engine::Color& color);
    void SetSize(float w, float h);
};
