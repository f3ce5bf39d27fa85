#pragma once
#include "equipment/WeaponParamData.h"

#include <map>
#include <string>
#include <vector>

// The weapon catalog: weapon identifier -> entry, in row order. This first
// form holds the rows whose numbers are fixed so far (enough to try every
// weapon type); the equipment catalog fills in the rest.
class WeaponParamMaster {
public:
    static const std::map<WeaponId::ID, WeaponParamData>& GetParamMap();
    // Identifiers in row order.
    static const std::vector<WeaponId::ID>& GetRowOrder();
    // The entry, or the ZERO row for an identifier without a row.
    static const WeaponParamData& GetParam(int id);
    static bool HasParam(int id);
    // The first entry, in row order, whose English or Japanese name is exactly
    // the text; the ZERO row when none is.
    static const WeaponParamData& SearchParam(const std::string& name);
};
