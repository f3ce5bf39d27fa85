// SPDX-License-Identifier: MIT
#include "equipment/WeaponParamMaster.h"

#include "ids/RandomManager.h"

// Draws a row position, not an identifier value, so the rows need not follow identifier order.
WeaponId::ID WeaponParamMaster::GetRandomWeaponId() {
    const Map& map = GetParamMap();
    const int position = RandomManager::Instance().GetIntRand(GetUnproducibleItemNum(), map.Count());
    return map.At(position).first;
}
