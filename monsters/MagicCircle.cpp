// SPDX-License-Identifier: MIT
#include "monsters/MagicCircle.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

void MagicCircle::Update(float deltaTime) {
    if (!IsShow() || LIST_PIC.empty()) return;
    mPicChangeCount -= deltaTime;
    if (mPicChangeCount > 0.0f) return;
    mPicChangeCount = PIC_CHANGE_INTERVAL;
    // Backwards through the frames, from the first round to the last.
    --mPicIndex;
    if (mPicIndex < 0) mPicIndex = static_cast<int>(LIST_PIC.size()) - 1;
    SPRITE->SetSprite(LIST_PIC[static_cast<size_t>(mPicIndex)]);
}

void MagicCircle::InitMagicCircle(MonsterSizeId::ID sizeId) {
    const int s = static_cast<int>(sizeId);
    mWidth = s >= 2 && s <= 4 ? static_cast<float>(4 * s + 14) : 18.0f;
    Apply();
}

void MagicCircle::SetCircleOpenRatio(float ratio) {
    mOpenRatio = ratio;
    Apply();
}

void MagicCircle::SetShow(bool show) { GetObject()->SetActive(show); }

bool MagicCircle::IsShow() const { return GetObject()->IsActiveSelf(); }

void MagicCircle::Apply() {
    // The circle's pictures are twice as wide as high; the height keeps to
    // the full width while the circle opens and closes.
    const float width = mWidth * 0.01f;
    SPRITE->SetSize(mOpenRatio * width, width * 0.5f);
}
