// SPDX-License-Identifier: MIT
#pragma once

// Entries of the colour table.
// Stored in save files and tables as the integer value, so the order is fixed.
struct ColorId {
    enum ID : int {
        WHITE, // 0
        BLACK, // 1
        SKY_MORNING, // 2
        SKY_NOON_UP, // 3
        SKY_NOON_LOW, // 4
        SKY_EVENING_UP, // 5
        SKY_EVENING_LOW, // 6
        SKY_NIGHT_UP, // 7
        SKY_NIGHT_LOW, // 8
        ELM_FIRE, // 9
        ELM_WATER, // 10
        ELM_ICE, // 11
        ELM_LEAF, // 12
        ELM_EARTH, // 13
        ELM_WIND, // 14
        ELM_ELEC, // 15
        ELM_LIGHT, // 16
        ELM_DARK, // 17
        FOREST_GREEN_UP, // 18
        FOREST_GREEN_LOW, // 19
        GRAVEYARD_NIGHT_UP, // 20
        GRAVEYARD_NIGHT_LOW, // 21
        DESERT_NOON_UP, // 22
        DESERT_NOON_LOW, // 23
        VOLCANO_UP, // 24
        VOLCANO_LOW, // 25
        UNDERWATER_UP, // 26
        UNDERWATER_LOW, // 27
        FACTORY_UP, // 28
        FACTORY_LOW, // 29
        NUM
    };
};

static_assert(ColorId::WHITE == 0);
static_assert(ColorId::ELM_FIRE == 9);
static_assert(ColorId::ELM_DARK == 17);
static_assert(ColorId::NUM == 30);
