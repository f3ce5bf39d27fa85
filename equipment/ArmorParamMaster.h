// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/EquipmentParamData.h"

// The armor catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, BODY) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class ArmorParamMaster : public EquipmentCatalogMaster<ArmorParamMaster, ArmorId::ID, EquipmentParamData, 2> {
    friend class EquipmentCatalogMaster<ArmorParamMaster, ArmorId::ID, EquipmentParamData, 2>;
    // The rows themselves, in ArmorRows.cpp.
    static Map BuildParamMap();
};
