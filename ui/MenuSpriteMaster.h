// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"
#include "ui/SpriteSheetHolder.h"

namespace engine {
class UiImage;
}

// The nine-slice frames of the menus: boards, buttons and insets, drawn
// with a fixed border whatever their size.
class MenuSpriteMaster {
public:
    enum FRAME { FRAME_BOARD = 0, FRAME_BUTTON = 1, FRAME_BUTTON_DOWN = 2, FRAME_INSET = 3 };
    static constexpr int FRAME_BORDER = 4;

    static SpriteSheetHolder msFrameSpriteArray;

    static const engine::Sprite* GetFrameSprite(FRAME frame) { return msFrameSpriteArray.GetSprite(frame); }
    // Gives an image the frame's picture, drawn nine-sliced.
    static void ApplyFrame(engine::UiImage* image, FRAME frame);
    static bool CheckFrameSpriteArray() { return msFrameSpriteArray.Check(); }
};
