// SPDX-License-Identifier: MIT
#include "battle/LandChip.h"

#include "engine/SpriteRenderer.h"

void LandChip::Awake() {
    if (LAND_B) {
        LAND_B->SetDrawMode(engine::SpriteRenderer::DrawMode::Tiled);
        LAND_B->SetSize(0.16f, LAND_B_HEIGHT);
    }
    if (WALL) {
        WALL->SetDrawMode(engine::SpriteRenderer::DrawMode::Tiled);
        WALL->SetSize(0.16f, WALL_HEIGHT);
    }
}

void LandChip::InitLandChip(const engine::Sprite* picLandA, const engine::Sprite* picLandB,
                            const engine::Sprite* picWall, float wallOpacity) {
    if (LAND_A) LAND_A->SetSprite(picLandA);
    if (LAND_B) LAND_B->SetSprite(picLandB);
    if (WALL) {
        WALL->SetSprite(picWall);
        engine::Color c = WALL->GetColor();
        c.a = wallOpacity;
        WALL->SetColor(c);
    }
}
