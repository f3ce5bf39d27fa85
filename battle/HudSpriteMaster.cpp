// SPDX-License-Identifier: MIT
#include "battle/HudSpriteMaster.h"

// Defines the three sheet holders, with their resource paths, that the class's static getters
// read.
SpriteSheetHolder HudSpriteMaster::msBarSpriteArray("Sprites/Ui/hud_bar100x6");
SpriteSheetHolder HudSpriteMaster::msIconSpriteArray("Sprites/Ui/hud_icon10x10");
SpriteSheetHolder HudSpriteMaster::msComboLabelSpriteArray("Sprites/Ui/combo_label40x12");
