// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// Draws a sprite in the world at its object's transform. Mirroring comes from
// a negative scale of the object or a parent.
class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    enum class DrawMode { Simple, Tiled };

    void SetSprite(const Sprite* sprite) { mSprite = sprite ? *sprite : Sprite{}; mHasSprite = sprite != nullptr; }
    const Sprite* GetSprite() const { return mHasSprite ? &mSprite : nullptr; }
    void SetColor(const Color& c) { mColor = c; }
    const Color& GetColor() const { return mColor; }
    // Drawn size in world units; (0, 0) means the sprite's own size.
    void SetSize(float w, float h) { mSize = {w, h}; }
    Vec2 GetSize() const { return mSize; }
    Vec2 GetDrawnSize() const;
    void SetDrawMode(DrawMode m) { mDrawMode = m; }
    DrawMode GetDrawMode() const { return mDrawMode; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    int GetSortingOrder() const { return mSortingOrder; }
    void SetFlipX(bool f) { mFlipX = f; }
    bool GetFlipX() const { return mFlipX; }

private:
    Sprite mSprite;
    bool mHasSprite = false;
    Color mColor;
    Vec2 mSize{0, 0};
    DrawMode mDrawMode = DrawMode::Simple;
    int mSortingOrder = 0;
    bool mFlipX = false;
};

// An orthographic camera looking at the world roots of its scene. The view is
// 2 x orthographic size high and as wide as the screen's shape makes it.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    void SetOrthographicSize(float s) { mOrthoSize = s; }
    float GetOrthographicSize() const { return mOrthoSize; }
    void SetBackgroundColor(const Color& c) { mBackground = c; }
    const Color& GetBackgroundColor() const { return mBackground; }

private:
    float mOrthoSize = 1.0f;
    Color mBackground{0, 0, 0, 1};
};

} // namespace engine
