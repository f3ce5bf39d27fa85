// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/EquipmentParamData.h"

// The shield catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, HAND) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class ShieldParamMaster : public EquipmentCatalogMaster<ShieldParamMaster, ShieldId::ID, EquipmentParamData, 2> {
    friend class EquipmentCatalogMaster<ShieldParamMaster, ShieldId::ID, EquipmentParamData, 2>;
    // The rows themselves, in ShieldRows.cpp.
    static Map BuildParamMap();
};
