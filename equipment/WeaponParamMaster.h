// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/WeaponParamData.h"

// The weapon catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, HAND and ARROW) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class WeaponParamMaster : public EquipmentCatalogMaster<WeaponParamMaster, WeaponId::ID, WeaponParamData, 3> {
public:
    // A random producible weapon: a row from the fourth to the last, uniformly.
    static WeaponId::ID GetRandomWeaponId();

private:
    friend class EquipmentCatalogMaster<WeaponParamMaster, WeaponId::ID, WeaponParamData, 3>;
    // The rows themselves, in WeaponRows.cpp.
    static Map BuildParamMap();
};
