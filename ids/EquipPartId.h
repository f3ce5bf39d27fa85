// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <string>

// The six parts of equipment the hero wears.
// Stored in save files and tables as the integer value, so the order is fixed.
struct EquipPartId {
    enum ID : int {
        ZERO, // 0
        HELMET, // 1
        ARMOR, // 2
        WEAPON, // 3
        SHIELD, // 4
        BOOTS, // 5
        RING, // 6
        NUM
    };

    // The order in which the six parts are listed and processed everywhere.
    static constexpr std::array<ID, 6> EQUIP_PART_ORDER_ARRAY = {WEAPON, SHIELD, HELMET, ARMOR, BOOTS, RING};

    // "Helmet"/"兜" ... "Ring"/"指輪"; "???" for anything outside 1 .. 6.
    static std::string GetName(int id, bool eng);
};

static_assert(EquipPartId::RING == 6);
static_assert(EquipPartId::NUM == 7);
