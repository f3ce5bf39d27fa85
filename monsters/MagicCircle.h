// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "ids/MonsterSizeId.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

// The flat circle a monster rises from while it is summoned: its width is
// set by the monster's size class, it opens and closes along x, and its
// picture steps backwards through the animation frames.
class MagicCircle : public engine::Component {
    ENGINE_COMPONENT(MagicCircle)
public:
    static constexpr float PIC_CHANGE_INTERVAL = 0.14f;

    engine::SpriteRenderer* SPRITE = nullptr;
    // The animation frames (the circle sheet's pictures, in order).
    std::vector<const engine::Sprite*> LIST_PIC;

    template <class V> void References(V& v) {
        v(ENGINE_REF(SPRITE));
    }
    void Update(float deltaTime) override;

    // Width in pixels: 4 x size + 14 for the size classes 2 to 4 (22, 26,
    // 30), 18 for any other.
    void InitMagicCircle(MonsterSizeId::ID sizeId);
    // The drawn width is ratio x 0.01 x the width (scene units).
    void SetCircleOpenRatio(float ratio);
    void SetShow(bool show);
    bool IsShow() const;

    float GetOpenRatio() const { return mOpenRatio; }
    float GetWidth() const { return mWidth; }
    int GetPicIndex() const { return mPicIndex; }

private:
    void Apply();
    int mPicIndex = 0;
    float mPicChangeCount = 0.0f;
    float mWidth = 18.0f;
    float mOpenRatio = 0.0f;
};
