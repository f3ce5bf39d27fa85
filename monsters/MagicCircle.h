#pragma once
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

// The flat circle a monster rises from: one sprite of the circle sheet,
// opened along X from 0 (a line) to 1 (full width) and drawn as wide as the
// monster's size class.
class MagicCircle : public engine::Component {
    ENGINE_COMPONENT(MagicCircle)
public:
    static constexpr int FRAME_NUM = 4;

    engine::SpriteRenderer* SPRITE_CIRCLE = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    void Update(float deltaTime) override;

    // Width in sprite pixels (the monster's size class: 16, 20, 32).
    void SetCircleSize(float pixels);
    void SetOpenRatio(float ratio);
    void SetShow(bool show);
    float GetOpenRatio() const { return mOpenRatio; }
    bool IsShow() const;

private:
    void Apply();
    float mSize = 16.0f;
    float mOpenRatio = 0.0f;
    float mFrameCount = 0.0f;
    int mFrame = 0;
};
