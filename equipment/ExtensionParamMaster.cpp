// SPDX-License-Identifier: MIT
#include "equipment/ExtensionParamMaster.h"

// Builds the extension table and answers lookups from it. GetParamMap builds it once, on the first
// call, and both GetParam and CalcTotalLevel read that one table. The ZERO row must stay in it,
// because GetParam falls back to it.
ExtensionParamMaster::Map ExtensionParamMaster::BuildParamMap() {
    Map map;
    map.Reserve(4);
    map.Add(ExtensionId::ZERO, ExtensionParamData(ExtensionId::ZERO, "-", "-", "", "", 0, 1, 1, 1));
    // The negative base offsets the level term: level 2 costs -800 + 2 x 500 = 200 coins and level
    // 9 costs 3700.
    map.Add(ExtensionId::EQUIPSETEXTEND,
            ExtensionParamData(ExtensionId::EQUIPSETEXTEND, "Equip set extend", "装備セット数",
                               "Increases the number of available equipment sets.", "使用可能な装備セット数が増加します",
                               -800, 500, 2, 9));
    // Prices run from 100 coins at level 10 to 9000 at level 99.
    map.Add(ExtensionId::EQUIPBOXEXTEND,
            ExtensionParamData(ExtensionId::EQUIPBOXEXTEND, "Equip box extend", "装備ボックスサイズ",
                               "Increases the number of saved equipment.", "保存可能な装備品の数が増加します", -900, 100,
                               10, 99));
    map.Add(ExtensionId::EQUIPUPGRADEEXTEND,
            ExtensionParamData(ExtensionId::EQUIPUPGRADEEXTEND, "Equip upgrade extend", "装備強化レベル",
                               "Increases the maximum upgrade level of equipment.",
                               "装備品の最大強化レベルが増加します", -450, 50, 10, 20));
    return map;
}

const ExtensionParamMaster::Map& ExtensionParamMaster::GetParamMap() {
    // The static table lives until the program ends, so references to its rows may be kept.
    static const Map PARAM_MAP = BuildParamMap();
    return PARAM_MAP;
}

const ExtensionParamData& ExtensionParamMaster::GetParam(int id) {
    const Map& map = GetParamMap();
    const ExtensionParamData* row = map.Find(id);
    // An unknown identifier gives the hidden "-" row instead of a null.
    return row ? *row : *map.Find(ExtensionId::ZERO);
}

int ExtensionParamMaster::CalcTotalLevel() {
    int total = 0;
    for (const auto& entry : GetParamMap()) {
        // With these rows the sum is 9 + 99 + 20 = 128.
        if (entry.first != ExtensionId::ZERO) total += entry.second.mMaxLevel;
    }
    return total;
}
