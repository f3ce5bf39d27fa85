// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"

#include <array>

// The few facts of the equipment, monster and extension catalogs that the
// save store needs while those catalogs are not part of the game yet: the
// extensions' level ranges (for the repair at load) and the counts behind
// the collection ratio. The catalogs replace these functions when they land;
// the numbers here are the catalogs' own.
namespace CatalogFacts {

struct ExtensionLevelRange {
    ExtensionId::ID id;
    int minLevel;
    int maxLevel;
};

// Every extension row, ZERO included, in catalog order.
const std::array<ExtensionLevelRange, ExtensionId::NUM>& ExtensionLevelRanges();
// The range of one extension; the ZERO row's for an unknown id.
const ExtensionLevelRange& ExtensionRange(int id);
// Sum of the maximum levels of every row but ZERO.
int ExtensionTotalMaxLevel();
// Pieces of a part that can be made (its catalog rows less the unproducible ones).
int ProducibleItemNum(EquipPartId::ID part);
// Monster kinds the collection book shows.
int VisibleMonsterNum();

} // namespace CatalogFacts
