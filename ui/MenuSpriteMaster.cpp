// SPDX-License-Identifier: MIT
#include "ui/MenuSpriteMaster.h"

#include "engine/Ui.h"

// Holds the sheet of menu frames and dresses an image in one of them, with equal slice borders on
// all sides.
SpriteSheetHolder MenuSpriteMaster::msFrameSpriteArray("Sprites/Ui/menu_frame16x16");

void MenuSpriteMaster::ApplyFrame(engine::UiImage* image, FRAME frame) {
    if (!image) return;
    image->SetSprite(GetFrameSprite(frame));
    image->SetSliceBorder(FRAME_BORDER, FRAME_BORDER, FRAME_BORDER, FRAME_BORDER);
}
