// SPDX-License-Identifier: MIT
#pragma once

#include "equipment/MaterialParamData.h"
#include "ids/CatalogMap.h"

// The material catalog, in the order of the collection book. A look-up of an
// identifier without a row gives the ZERO row.
class MaterialParamMaster {
public:
    using Map = CatalogMap<MaterialId::ID, MaterialParamData>;

    static const MaterialParamData& GetParam(int id);
    static const Map& GetParamMap();

private:
    static Map BuildParamMap();
};
