// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class UiImage;
}

// Two-frame flip: the image shows its two pictures in turn, each for the
// interval.
class ParaparaImage : public engine::Component {
    ENGINE_COMPONENT(ParaparaImage)
public:
    float PARA_INTERVAL = 1.0f;
    engine::UiImage* IMG_TARGET = nullptr;
    const engine::Sprite* PIC_1 = nullptr;
    const engine::Sprite* PIC_2 = nullptr;

    ParaparaImage() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_TARGET));
    }
    void Start() override;
    void Update(float deltaTime) override;

private:
    float mParaparaCount = 0.0f;
    bool mPicSwitchFlg = false;
};
