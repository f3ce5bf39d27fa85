// SPDX-License-Identifier: MIT
#pragma once

#include "ids/CatalogMap.h"
#include "ids/FieldId.h"
#include "quests/FieldParamData.h"

// The fields, one row per FieldId; an unknown identifier gives the ZERO row.
class FieldParamMaster {
public:
    using Map = CatalogMap<FieldId::ID, FieldParamData>;

    static const FieldParamData& GetParam(int id);
    static const Map& GetParamMap();

private:
    static Map BuildParamMap();
};
