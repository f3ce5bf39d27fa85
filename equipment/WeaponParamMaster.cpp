#include "equipment/WeaponParamMaster.h"

#include "save/RandomManager.h"

const WeaponParamMaster::Map& WeaponParamMaster::GetParamMap() {
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const WeaponParamData& WeaponParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const WeaponParamData* row = map.Find(id);
    return row ? *row : *map.Find(WeaponId::ZERO);
}

const WeaponParamData& WeaponParamMaster::SearchParam(const std::string& name) {
    for (const auto& entry : GetParamMap()) {
        if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
    }
    return GetParam(WeaponId::ZERO);
}

WeaponId::ID WeaponParamMaster::GetRandomWeaponId() {
    const Map& map = GetParamMap();
    const int position = RandomManager::Instance().GetIntRand(GetUnproducibleItemNum(), map.Count());
    return map.At(position).first;
}
