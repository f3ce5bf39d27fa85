/*
 * Serves the helmet catalog from one map built on first use. Names are matched exactly, in either
 * language, by walking the rows until the first hit; a failed search by identifier or name yields
 * the ZERO row.
 */
#include "equipment/HelmetParamMaster.h"


const HelmetParamMaster::Map& HelmetParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const EquipmentParamData& HelmetParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const EquipmentParamData* row = map.Find(id);
    return row ? *row : *map.Find(HelmetId::ZERO);
}

const EquipmentParamData& HelmetParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(HelmetId::ZERO);
}
