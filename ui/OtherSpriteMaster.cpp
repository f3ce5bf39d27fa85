// SPDX-License-Identifier: MIT
#include "ui/OtherSpriteMaster.h"

// Binds the bullet, material and font sheets to their resource paths; the accessors in the class
// read them from here.
SpriteSheetHolder OtherSpriteMaster::msBulletSpriteArray("Sprites/Unit/bullet21x21");
SpriteSheetHolder OtherSpriteMaster::msMaterialSpriteArray("Sprites/Unit/material10x10");
SpriteSheetHolder OtherSpriteMaster::msFont8x9SpriteArray("Sprites/Ui/font_8x9");
SpriteSheetHolder OtherSpriteMaster::msFont10x12SpriteArray("Sprites/Ui/font_10x12");
