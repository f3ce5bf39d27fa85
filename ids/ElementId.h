// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/ColorId.h"

// Elements of attacks and weaknesses. NORMAL (0) is no element.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ElementId {
    enum ID : int {
        NORMAL, // 0
        FIRE, // 1
        WATER, // 2
        ICE, // 3
        LEAF, // 4
        EARTH, // 5
        WIND, // 6
        ELEC, // 7
        LIGHT, // 8
        DARK, // 9
        NUM
    };

    // "Normal"/"無" ... "Dark"/"闇"; "???" for anything else.
    static std::string GetName(int id, bool eng);
    // ELM_FIRE .. ELM_DARK for FIRE .. DARK, WHITE for NORMAL and anything else.
    static ColorId::ID GetColorId(int id);
};

static_assert(ElementId::NORMAL == 0);
static_assert(ElementId::DARK == 9);
static_assert(ElementId::NUM == 10);
