// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/EquipmentParamData.h"

// The helmet catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, FACE) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class HelmetParamMaster : public EquipmentCatalogMaster<HelmetParamMaster, HelmetId::ID, EquipmentParamData, 2> {
    friend class EquipmentCatalogMaster<HelmetParamMaster, HelmetId::ID, EquipmentParamData, 2>;
    // The rows themselves, in HelmetRows.cpp.
    static Map BuildParamMap();
};
