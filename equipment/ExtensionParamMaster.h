// SPDX-License-Identifier: MIT
#pragma once

#include "equipment/ExtensionParamData.h"
#include "ids/CatalogMap.h"

// The purchasable extensions; the first row (ZERO) is hidden from the lists.
class ExtensionParamMaster {
public:
    using Map = CatalogMap<ExtensionId::ID, ExtensionParamData>;

    static const Map& GetParamMap();
    static const ExtensionParamData& GetParam(int id);
    static int GetHiddenExtensionNum() { return 1; }
    // The sum of the maximum levels of every row but ZERO.
    static int CalcTotalLevel();

private:
    static Map BuildParamMap();
};
