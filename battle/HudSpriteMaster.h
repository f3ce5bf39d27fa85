// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"
#include "ui/SpriteSheetHolder.h"

// The pictures of the quest display: the shaded fill of its bars, its small
// icons and the combo board's "COMBO" label.
class HudSpriteMaster {
public:
    enum ICON { ICON_NONE = 0, ICON_HEART = 1, ICON_HOURGLASS = 2, ICON_FLAG = 3 };
    enum COMBO_LABEL { COMBO_LABEL_BACK = 0, COMBO_LABEL_FRONT = 1 };
    // The Japanese label's pair follows the English one on the sheet.
    static constexpr int COMBO_LABEL_JAPANESE = 2;

    static SpriteSheetHolder msBarSpriteArray;
    static SpriteSheetHolder msIconSpriteArray;
    static SpriteSheetHolder msComboLabelSpriteArray;

    // White and greys, so that a bar's colour tints it; 100 pixels wide so
    // that fills cut it in whole pixels.
    static const engine::Sprite* GetBarSprite() { return msBarSpriteArray.GetSprite(0); }
    static const engine::Sprite* GetIconSprite(ICON icon) { return msIconSpriteArray.GetSprite(icon); }
    static const engine::Sprite* GetComboLabelSprite(COMBO_LABEL part, bool eng = true) {
        return msComboLabelSpriteArray.GetSprite(part + (eng ? 0 : COMBO_LABEL_JAPANESE));
    }

    static bool CheckBarSpriteArray() { return msBarSpriteArray.Check(); }
    static bool CheckIconSpriteArray() { return msIconSpriteArray.Check(); }
    static bool CheckComboLabelSpriteArray() { return msComboLabelSpriteArray.Check(); }
};
