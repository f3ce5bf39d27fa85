#pragma once

// Facts fixed when the game is built.
struct BuildInfo {
    // The folder of the compiled resources ("Sprites/...", "Sounds/...").
    static const char* AssetDir();
};
