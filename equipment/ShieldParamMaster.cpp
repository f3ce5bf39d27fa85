/*
 * Serves the shield catalog by identifier or by name from one table that is built at the first
 * request.
 */
#include "equipment/ShieldParamMaster.h"


const ShieldParamMaster::Map& ShieldParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const EquipmentParamData& ShieldParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const EquipmentParamData* row = map.Find(id);
    return row ? *row : *map.Find(ShieldId::ZERO);
}

// Compares whole names in both languages, going through the rows in catalog order, and falls back
// to ZERO when none is equal.
const EquipmentParamData& ShieldParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(ShieldId::ZERO);
}
