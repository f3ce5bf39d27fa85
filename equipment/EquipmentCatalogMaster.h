// SPDX-License-Identifier: MIT
#pragma once
#include "ids/CatalogMap.h"

#include <string>

// What the six equipment catalogs share: the rows built once on first use
// (by the catalog's own BuildParamMap, in its *Rows.cpp), a look-up that
// gives the ZERO row for an identifier without one, a search by name, and the
// count of the first rows that are never made or sold.
template <class Catalog, class Id, class Row, int UNPRODUCIBLE_NUM>
class EquipmentCatalogMaster {
public:
    using Map = CatalogMap<Id, Row>;

    static const Map& GetParamMap() {
        static const Map PARAM_MAP = Catalog::BuildParamMap();
        return PARAM_MAP;
    }
    static const Row& GetParam(int id) {
        const Map& map = GetParamMap();
        const Row* row = map.Find(id);
        return row ? *row : *map.Find(static_cast<int>(Id{}));
    }
    // The first row whose English or Japanese name is exactly `name`; ZERO otherwise.
    static const Row& SearchParam(const std::string& name) {
        for (const auto& entry : GetParamMap()) {
            if (entry.second.mNameEng == name || entry.second.mNameJpn == name) return entry.second;
        }
        return GetParam(static_cast<int>(Id{}));
    }
    static int GetUnproducibleItemNum() { return UNPRODUCIBLE_NUM; }
    static int GetProducibleItemNum() { return GetParamMap().Count() - GetUnproducibleItemNum(); }
};
