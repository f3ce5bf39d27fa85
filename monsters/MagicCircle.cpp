#include "monsters/MagicCircle.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

#include <algorithm>

namespace {
// The circle's frames turn at this many per second.
constexpr float kFramesPerSecond = 12.0f;
constexpr float kSheetWidthPixels = 32.0f;
} // namespace

void MagicCircle::RemapReferences(const engine::CloneMap& map) { SPRITE_CIRCLE = map.Map(SPRITE_CIRCLE); }

void MagicCircle::Update(float deltaTime) {
    if (!IsShow()) return;
    mFrameCount += deltaTime * kFramesPerSecond;
    int f = static_cast<int>(mFrameCount) % FRAME_NUM;
    if (f != mFrame) {
        mFrame = f;
        Apply();
    }
}

void MagicCircle::SetCircleSize(float pixels) {
    mSize = pixels > 0.0f ? pixels : 16.0f;
    Apply();
}

void MagicCircle::SetOpenRatio(float ratio) {
    mOpenRatio = std::clamp(ratio, 0.0f, 1.0f);
    Apply();
}

void MagicCircle::SetShow(bool show) {
    GetObject()->SetActive(show);
    if (show) {
        mFrameCount = 0.0f;
        mFrame = 0;
        Apply();
    }
}

bool MagicCircle::IsShow() const { return GetObject()->IsActiveSelf(); }

void MagicCircle::Apply() {
    float w = mSize / kSheetWidthPixels;
    GetObject()->SetLocalScale(w * mOpenRatio, w);
    if (!SPRITE_CIRCLE) return;
    const engine::SpriteSheet* s = engine::Resources::LoadSheet("Sprites/Unit/effect_circle32x16");
    if (s && mFrame < static_cast<int>(s->sprites.size())) SPRITE_CIRCLE->SetSprite(&s->sprites[static_cast<size_t>(mFrame)]);
}
