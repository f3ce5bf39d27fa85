// SPDX-License-Identifier: MIT
#include "save/CatalogFacts.h"

namespace CatalogFacts {

// Supplies fixed extension level ranges and collection counts. The range lookup and the level sum
// both read the one static table here, whose rows must stay in the order of the ExtensionId values
// because they are found by index.
const std::array<ExtensionLevelRange, ExtensionId::NUM>& ExtensionLevelRanges() {
    static const std::array<ExtensionLevelRange, ExtensionId::NUM> ROWS = {{
        {ExtensionId::ZERO, 1, 1},
        {ExtensionId::EQUIPSETEXTEND, 2, 9},
        {ExtensionId::EQUIPBOXEXTEND, 10, 99},
        {ExtensionId::EQUIPUPGRADEEXTEND, 10, 20},
    }};
    return ROWS;
}

const ExtensionLevelRange& ExtensionRange(int id) {
    const auto& rows = ExtensionLevelRanges();
    // Negative and too large identifiers share the ZERO row, whose range is 1 to 1.
    return (id > 0 && id < ExtensionId::NUM) ? rows[id] : rows[0];
}

int ExtensionTotalMaxLevel() {
    int sum = 0;
    for (const auto& r : ExtensionLevelRanges()) {
        // Leaves out the ZERO row's 1, so the sum is 9 + 99 + 20 = 128.
        if (r.id != ExtensionId::ZERO) sum += r.maxLevel;
    }
    return sum;
}

int ProducibleItemNum(EquipPartId::ID part) {
    switch (part) {
    case EquipPartId::WEAPON: return 65;
    case EquipPartId::SHIELD: return 53;
    case EquipPartId::HELMET: return 53;
    case EquipPartId::ARMOR: return 52;
    case EquipPartId::BOOTS: return 40;
    case EquipPartId::RING: return 28;
    // A part without a count of its own adds nothing.
    default: return 0;
    }
}

int VisibleMonsterNum() {
    return 66;
}

} // namespace CatalogFacts
