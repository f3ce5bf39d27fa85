// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/EquipmentParamData.h"

// The boots catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, BAREFOOT) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class BootsParamMaster : public EquipmentCatalogMaster<BootsParamMaster, BootsId::ID, EquipmentParamData, 2> {
    friend class EquipmentCatalogMaster<BootsParamMaster, BootsId::ID, EquipmentParamData, 2>;
    // The rows themselves, in BootsRows.cpp.
    static Map BuildParamMap();
};
