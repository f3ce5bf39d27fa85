/*
 * Serves the ring catalog by identifier or by name, building it once at the first request.
 */
#include "equipment/RingParamMaster.h"


const RingParamMaster::Map& RingParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const EquipmentParamData& RingParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const EquipmentParamData* row = map.Find(id);
    return row ? *row : *map.Find(RingId::ZERO);
}

// Needs an exact match, letter case included, in either language; the first matching row wins, and
// no match gives ZERO.
const EquipmentParamData& RingParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(RingId::ZERO);
}
