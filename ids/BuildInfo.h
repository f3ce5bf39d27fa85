// SPDX-License-Identifier: MIT
#pragma once

// Facts fixed when the game is built.
struct BuildInfo {
    // The folder of the compiled resources ("Sprites/...", "Sounds/...").
    static const char* AssetDir();
    // The game's version ("1.1.1").
    static const char* Version();
};
