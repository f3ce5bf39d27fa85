// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

namespace engine {

// One picture cut from a sheet: a texture and a rectangle in it (pixels,
// origin top-left), drawn with its centre as pivot. 100 sprite pixels make one
// world unit.
struct Sprite {
    int texture = -1;
    int x = 0, y = 0, w = 0, h = 0;
    float pixelsPerUnit = 100.0f;
    // True when every pixel of the rectangle is fully transparent.
    bool empty = false;
};

// The sprites of one sliced sheet, in slice order.
struct SpriteSheet {
    std::string path;
    std::vector<Sprite> sprites;
};

} // namespace engine
