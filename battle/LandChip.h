// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

// One column of the ground strip: the top ground tile, the earth below it
// and the back wall above, the last two tiled.
class LandChip : public engine::Component {
    ENGINE_COMPONENT(LandChip)
public:
    // Drawn heights of the tiled earth and wall.
    static constexpr float LAND_B_HEIGHT = 1.92f;
    static constexpr float WALL_HEIGHT = 2.56f;

    engine::SpriteRenderer* WALL = nullptr;
    engine::SpriteRenderer* LAND_A = nullptr;
    engine::SpriteRenderer* LAND_B = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(WALL));
        v(ENGINE_REF(LAND_A));
        v(ENGINE_REF(LAND_B));
    }
    void Awake() override;
    void InitLandChip(const engine::Sprite* picLandA, const engine::Sprite* picLandB, const engine::Sprite* picWall,
                      float wallOpacity);
};
