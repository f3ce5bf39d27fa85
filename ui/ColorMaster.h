// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "ids/ColorId.h"

#include <map>

// The fixed colour table: sky and field colour pairs for the backgrounds and
// one colour per element. Every colour is opaque.
class ColorMaster {
public:
    static const std::map<ColorId::ID, engine::Color>& COLOR_MAP();
    // The colour of an entry; white for an id the table does not hold.
    static engine::Color GetColor(int id);
};
