#pragma once
#include <string>

#include "frame/CatalogMap.h"
#include "equipment/WeaponParamData.h"

// The weapon catalog, in the order of the lists and the collection book.
// The first rows (ZERO and the bare entry, HAND and ARROW) are never made or
// sold. A look-up of an identifier without a row gives the ZERO row.
class WeaponParamMaster {
public:
    using Map = CatalogMap<WeaponId::ID, WeaponParamData>;

    static const Map& GetParamMap();
    static const WeaponParamData& GetParam(int id);
    // The first row whose English or Japanese name is exactly `name`; ZERO otherwise.
    static const WeaponParamData& SearchParam(const std::string& name);
    static int GetUnproducibleItemNum() { return 3; }
    static int GetProducibleItemNum() { return GetParamMap().Count() - GetUnproducibleItemNum(); }
    // A random producible weapon: a row from the fourth to the last, uniformly.
    static WeaponId::ID GetRandomWeaponId();

private:
    // The rows themselves, in WeaponRows.cpp.
    static Map BuildParamMap();
};
