// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Sprite.h"

#include <string>

namespace engine {

class SoundClip;

// Resources by path, from the build's asset folder: "Sprites/Unit/monster16x16"
// is the sheet compiled to Sprites/Unit/monster16x16.png with its slice list
// (.txt), "Sounds/..." a sound file, "Texts/..." a text file. Everything is
// loaded once, on first use, and kept for the rest of the run. A missing
// resource gives nothing (and a line in the debug log).
class Resources {
public:
    static void SetAssetDir(const std::string& dir);
    static const std::string& GetAssetDir();

    static const SpriteSheet* LoadSheet(const std::string& path);
    static const SoundClip* LoadSound(const std::string& path);
    // The text, or false when there is none.
    static bool LoadText(const std::string& path, std::string& out);
    // A single picture (one sprite covering the whole file).
    static const Sprite* LoadPicture(const std::string& path);
    // A texture made by code (RGBA, row-major from the top): gradients,
    // plain boxes. Returns its sprite.
    static Sprite MakeTexture(int width, int height, const std::vector<unsigned>& rgba);
    // A 1x1 white sprite for plain coloured boxes.
    static const Sprite* WhiteSprite();
};

} // namespace engine
