// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/CatalogMap.h"
#include "bestiary/MonsterParamData.h"

// The monster catalog: one row per MonsterId, in the order of the collection
// book. The first row (ZERO) is hidden and stands for "no monster"; a look-up
// of an identifier without a row gives it.
class MonsterParamMaster {
public:
    using Map = CatalogMap<MonsterId::ID, MonsterParamData>;

    static const MonsterParamData& GetParam(int id);
    static const Map& GetParamMap();
    static int GetHiddenMonsterNum() { return 1; }
    static int GetVisibleMonsterNum() { return GetParamMap().Count() - GetHiddenMonsterNum(); }
    // The first row whose English or Japanese name is exactly `name`; ZERO otherwise.
    static const MonsterParamData& SearchParam(const std::string& name);

private:
    static Map BuildParamMap();
};
