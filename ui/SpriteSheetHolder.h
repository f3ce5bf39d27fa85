// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"

#include <string>

// One sprite sheet of the game, loaded on first use and kept for the rest of
// the run. A look-up outside the sheet gives its sprite 0; nothing when the
// sheet cannot be loaded.
class SpriteSheetHolder {
public:
    explicit SpriteSheetHolder(std::string path) : mPath(std::move(path)) {}

    const std::string& GetPath() const { return mPath; }
    const engine::Sprite* GetSprite(int index);
    // The whole sheet, or nothing.
    const engine::SpriteSheet* GetSheet();
    // Loads the sheet if needed; whether it is there.
    bool Check();

private:
    std::string mPath;
    const engine::SpriteSheet* mSheet = nullptr;
};
