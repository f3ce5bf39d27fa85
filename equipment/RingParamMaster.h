// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentCatalogMaster.h"
#include "equipment/EquipmentParamData.h"

// The ring catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, NONE) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class RingParamMaster : public EquipmentCatalogMaster<RingParamMaster, RingId::ID, EquipmentParamData, 2> {
    friend class EquipmentCatalogMaster<RingParamMaster, RingId::ID, EquipmentParamData, 2>;
    // The rows themselves, in RingRows.cpp.
    static Map BuildParamMap();
};
