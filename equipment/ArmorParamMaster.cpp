/*
 * Finds armor rows by id or by either name in a table built once, on first use.
 */
#include "equipment/ArmorParamMaster.h"


const ArmorParamMaster::Map& ArmorParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const EquipmentParamData& ArmorParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const EquipmentParamData* row = map.Find(id);
    // The table must hold a ZERO row, since the fallback is dereferenced unchecked.
    return row ? *row : *map.Find(ArmorId::ZERO);
}

const EquipmentParamData& ArmorParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(ArmorId::ZERO);
}
