// SPDX-License-Identifier: MIT
#include "ids/WeaponTypeId.h"

std::string WeaponTypeId::GetName(int id, bool eng) {
    switch (id) {
    case HAND: return eng ? "HAND" : "素手";
    case SWORD: return eng ? "SWORD" : "剣";
    case KNIFE: return eng ? "KNIFE" : "短剣";
    case SPEAR: return eng ? "SPEAR" : "槍";
    case HAMMER: return eng ? "HAMMER" : "槌";
    case WAND: return eng ? "WAND" : "杖";
    case BOW: return eng ? "BOW" : "弓";
    default: return "???";
    }
}

int WeaponTypeId::GetIconPicNo(int id) {
    // The icons of the armed kinds follow one another on the sheet; bare hands
    // and anything unknown share the fist icon.
    if (id >= SWORD && id <= BOW) return id + 8;
    return 9;
}
