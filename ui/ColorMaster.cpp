// SPDX-License-Identifier: MIT
#include "ui/ColorMaster.h"

// Holds a fixed table from colour ids to colours and answers lookups in it. The table is built on
// the first call and shared by reference from then on; GetColor reads it through the same
// function, so a lookup made while other statics are still being set up finds it complete.
const std::map<ColorId::ID, engine::Color>& ColorMaster::COLOR_MAP() {
    static const std::map<ColorId::ID, engine::Color> map = {
        {ColorId::WHITE, {1, 1, 1}},
        {ColorId::BLACK, {0, 0, 0}},
        {ColorId::SKY_MORNING, {0.6f, 1, 1}},
        {ColorId::SKY_NOON_UP, {0, 0.34f, 1}},
        {ColorId::SKY_NOON_LOW, {0.69f, 0.87f, 1}},
        {ColorId::SKY_EVENING_UP, {1, 0.46f, 0.05f}},
        {ColorId::SKY_EVENING_LOW, {1, 1, 0.58f}},
        {ColorId::SKY_NIGHT_UP, {0, 0, 0}},
        {ColorId::SKY_NIGHT_LOW, {0, 0.47f, 0.79f}},
        {ColorId::ELM_FIRE, {1, 0.5f, 0}},
        {ColorId::ELM_WATER, {0, 0.64f, 0.91f}},
        {ColorId::ELM_ICE, {0.5f, 1, 1}},
        {ColorId::ELM_LEAF, {0.44f, 0.82f, 0}},
        {ColorId::ELM_EARTH, {0.7f, 0.52f, 0.25f}},
        {ColorId::ELM_WIND, {0.5f, 1, 0.78f}},
        {ColorId::ELM_ELEC, {1, 0.79f, 0.05f}},
        {ColorId::ELM_LIGHT, {1, 0.88f, 0}},
        {ColorId::ELM_DARK, {0.62f, 0, 1}},
        {ColorId::FOREST_GREEN_UP, {0.32f, 0.73f, 0.29f}},
        {ColorId::FOREST_GREEN_LOW, {0.12f, 0.13f, 0.04f}},
        {ColorId::GRAVEYARD_NIGHT_UP, {0.29f, 0.37f, 0.44f}},
        {ColorId::GRAVEYARD_NIGHT_LOW, {0, 0, 0}},
        {ColorId::DESERT_NOON_UP, {0.37f, 0.59f, 1}},
        {ColorId::DESERT_NOON_LOW, {1, 0.99f, 0.69f}},
        {ColorId::VOLCANO_UP, {0.73f, 0.18f, 0}},
        {ColorId::VOLCANO_LOW, {1, 0.75f, 0}},
        {ColorId::UNDERWATER_UP, {0, 0.95f, 0.95f}},
        {ColorId::UNDERWATER_LOW, {0.02f, 0.24f, 0.56f}},
        {ColorId::FACTORY_UP, {0.1f, 0.1f, 0.1f}},
        {ColorId::FACTORY_LOW, {0.34f, 0.49f, 0.5f}},
    };
    return map;
}

// Takes a plain int, so ids read from data can be passed without a cast. The search uses find
// because the table is const and an unknown id must not add an entry; such an id ends at the white
// fallback.
engine::Color ColorMaster::GetColor(int id) {
    const auto& map = COLOR_MAP();
    auto it = map.find(static_cast<ColorId::ID>(id));
    return it == map.end() ? engine::Color(1, 1, 1) : it->second;
}
