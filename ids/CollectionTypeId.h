// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// The books of the collection.
// Stored in save files and tables as the integer value, so the order is fixed.
struct CollectionTypeId {
    enum ID : int {
        ZERO, // 0
        WEAPON, // 1
        SHIELD, // 2
        HELMET, // 3
        ARMOR, // 4
        BOOTS, // 5
        RING, // 6
        MONSTER, // 7
        EXTENSION, // 8
        NUM
    };

    // Title of the book; "???" for anything else.
    static std::string GetName(int id, bool eng);
};

static_assert(CollectionTypeId::MONSTER == 7);
static_assert(CollectionTypeId::EXTENSION == 8);
static_assert(CollectionTypeId::NUM == 9);
