#pragma once
#include <string>

#include "frame/CatalogMap.h"
#include "equipment/EquipmentParamData.h"

// The helmet catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, FACE) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class HelmetParamMaster {
public:
    using Map = CatalogMap<HelmetId::ID, EquipmentParamData>;

    static const Map& GetParamMap();
    static const EquipmentParamData& GetParam(int id);
    // The first row whose English or Japanese name is exactly `name`; ZERO otherwise.
    static const EquipmentParamData& SearchParam(const std::string& name);
    static int GetUnproducibleItemNum() { return 2; }
    static int GetProducibleItemNum() { return GetParamMap().Count() - GetUnproducibleItemNum(); }

private:
    // The rows themselves, in HelmetRows.cpp.
    static Map BuildParamMap();
};
