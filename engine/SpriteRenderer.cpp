// SPDX-License-Identifier: MIT
#include "engine/SpriteRenderer.h"

namespace engine {

// Gives the set size if either side is positive, else the sprite's pixels over pixelsPerUnit, or
// zero without a sprite.
Vec2 SpriteRenderer::GetDrawnSize() const {
    if (mSize.x > 0 || mSize.y > 0) return mSize;
    if (!mHasSprite) return {0, 0};
    return {mSprite.w / mSprite.pixelsPerUnit, mSprite.h / mSprite.pixelsPerUnit};
}

} // namespace engine
