// SPDX-License-Identifier: MIT
#include "ids/ElementId.h"

// Turns an element value into its display name or its colour entry, and accepts out-of-range
// integers in both.
std::string ElementId::GetName(int id, bool eng) {
    switch (id) {
    case NORMAL: return eng ? "Normal" : "無";
    case FIRE: return eng ? "Fire" : "火";
    case WATER: return eng ? "Water" : "水";
    case ICE: return eng ? "Ice" : "氷";
    case LEAF: return eng ? "Leaf" : "葉";
    case EARTH: return eng ? "Earth" : "地";
    case WIND: return eng ? "Wind" : "風";
    case ELEC: return eng ? "Elec" : "雷";
    case LIGHT: return eng ? "Light" : "光";
    case DARK: return eng ? "Dark" : "闇";
    default: return "???";
    }
}

ColorId::ID ElementId::GetColorId(int id) {
    // The element colours sit in the colour table in element order.
    static_assert(ColorId::ELM_FIRE == FIRE + 8 && ColorId::ELM_DARK == DARK + 8);
    // FIRE, 1, becomes 9, which is ELM_FIRE. Without the lower bound, NORMAL would become 8,
    // SKY_NIGHT_LOW, instead of WHITE.
    if (id >= FIRE && id <= DARK) return static_cast<ColorId::ID>(id + 8);
    return ColorId::WHITE;
}
