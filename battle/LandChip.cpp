// SPDX-License-Identifier: MIT
#include "battle/LandChip.h"

#include "engine/SpriteRenderer.h"

// Sets up one ground column: Awake fixes the tiled draw sizes, 0.16 wide, and InitLandChip swaps
// the pictures and the wall's opacity without touching those sizes.
void LandChip::Awake() {
    LAND_B->SetDrawMode(engine::SpriteRenderer::DrawMode::Tiled);
    LAND_B->SetSize(0.16f, LAND_B_HEIGHT);
    WALL->SetDrawMode(engine::SpriteRenderer::DrawMode::Tiled);
    WALL->SetSize(0.16f, WALL_HEIGHT);
}

void LandChip::InitLandChip(const engine::Sprite* picLandA, const engine::Sprite* picLandB,
                            const engine::Sprite* picWall, float wallOpacity) {
    LAND_A->SetSprite(picLandA);
    LAND_B->SetSprite(picLandB);
    WALL->SetSprite(picWall);
    // Only the alpha changes; the wall's tint is kept.
    engine::Color c = WALL->GetColor();
    c.a = wallOpacity;
    WALL->SetColor(c);
}
