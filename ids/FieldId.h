// SPDX-License-Identifier: MIT
#pragma once

// The fields (backgrounds and terrain) of stages.
// Stored in save files and tables as the integer value, so the order is fixed.
struct FieldId {
    enum ID : int {
        ZERO, // 0
        VILLAGE, // 1
        PLAIN, // 2
        PLAIN_EVENING, // 3
        PLAIN_NIGHT, // 4
        FLOWER_GARDEN, // 5
        FOREST_NOON, // 6
        FOREST_NIGHT, // 7
        GRAVEYARD, // 8
        BANANA_NIGHT, // 9
        FACTORY, // 10
        UNDERGROUND, // 11
        KING_ROOM, // 12
        POISON_CAVE, // 13
        CLIFF_CAVE, // 14
        DIAMOND_CAVE, // 15
        CONSTRUCTION, // 16
        DESERT_NOON, // 17
        DESERT_NIGHT, // 18
        BEACH_NOON, // 19
        BEACH_EVENING, // 20
        BEACH_NIGHT, // 21
        WATERFRONT, // 22
        GRASS, // 23
        VOLCANO, // 24
        TEMPLE, // 25
        UNDERWATER, // 26
        WATERWAY, // 27
        RUINS, // 28
        SHIP, // 29
        COLOSSEUM, // 30
        SNOWFIELD, // 31
        NUM
    };
};

static_assert(FieldId::COLOSSEUM == 30);
static_assert(FieldId::SNOWFIELD == 31);
static_assert(FieldId::NUM == 32);
