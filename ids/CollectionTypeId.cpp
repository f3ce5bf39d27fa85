// SPDX-License-Identifier: MIT
#include "ids/CollectionTypeId.h"

std::string CollectionTypeId::GetName(int id, bool eng) {
    switch (id) {
    case WEAPON: return eng ? "Weapon" : "武器図鑑";
    case SHIELD: return eng ? "Shield" : "盾図鑑";
    case HELMET: return eng ? "Helmet" : "兜図鑑";
    case ARMOR: return eng ? "Armor" : "鎧図鑑";
    case BOOTS: return eng ? "Boots" : "靴図鑑";
    case RING: return eng ? "Ring" : "指輪図鑑";
    case MONSTER: return eng ? "Monster" : "モンスター図鑑";
    case EXTENSION: return eng ? "Extension" : "拡張機能";
    default: return "???";
    }
}
