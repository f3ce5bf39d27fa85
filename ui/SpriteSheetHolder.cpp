// SPDX-License-Identifier: MIT
#include "ui/SpriteSheetHolder.h"

#include "engine/Resources.h"

// Loads the sheet on demand for the other look-ups; a null result is not remembered, so the next
// call tries again.
const engine::SpriteSheet* SpriteSheetHolder::GetSheet() {
    if (!mSheet) mSheet = engine::Resources::LoadSheet(mPath);
    return mSheet;
}

bool SpriteSheetHolder::Check() {
    const engine::SpriteSheet* s = GetSheet();
    return s && !s->sprites.empty();
}

const engine::Sprite* SpriteSheetHolder::GetSprite(int index) {
    if (!Check()) return nullptr;
    // With 4 sprites, index 4 or -1 becomes 0, which exists because Check has ruled out an empty
    // sheet.
    if (index < 0 || index >= static_cast<int>(mSheet->sprites.size())) index = 0;
    return &mSheet->sprites[static_cast<size_t>(index)];
}
