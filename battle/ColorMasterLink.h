#pragma once
#include "engine/Color.h"
#include "frame/ids/ColorId.h"

// The colours of the colour table that the battle uses (white, black and
// the element colours). The presentation's colour table replaces it.
class ColorMasterLink {
public:
    static engine::Color GetColor(int id);
};
