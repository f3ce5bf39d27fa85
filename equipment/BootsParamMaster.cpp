/*
 * Hands out boots rows by identifier or by either of their two names; the table is built on first
 * use, and a failed search ends at the ZERO row.
 */
#include "equipment/BootsParamMaster.h"


const BootsParamMaster::Map& BootsParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const EquipmentParamData& BootsParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const EquipmentParamData* row = map.Find(id);
    return row ? *row : *map.Find(BootsId::ZERO);
}

const EquipmentParamData& BootsParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(BootsId::ZERO);
}
