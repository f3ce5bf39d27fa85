// SPDX-License-Identifier: MIT
#include "ids/EquipPartId.h"

// Names a part by its stored value, which differs from its place in EQUIP_PART_ORDER_ARRAY: WEAPON
// is 3 but is listed first.
std::string EquipPartId::GetName(int id, bool eng) {
    switch (id) {
    case HELMET: return eng ? "Helmet" : "兜";
    case ARMOR: return eng ? "Armor" : "鎧";
    case WEAPON: return eng ? "Weapon" : "武器";
    case SHIELD: return eng ? "Shield" : "盾";
    case BOOTS: return eng ? "Boots" : "靴";
    case RING: return eng ? "Ring" : "指輪";
    default: return "???";
    }
}
