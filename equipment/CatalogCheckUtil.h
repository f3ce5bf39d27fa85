// SPDX-License-Identifier: MIT
#pragma once
#include <map>
#include <string>
#include <vector>

#include "equipment/EquipmentParamData.h"

// Cross-checks of the catalogs against one another: the stages' monsters and
// missions, the recipes against what the stages yield, the upgrade paths, and
// whether the gear each rank's drops make is enough for the next rank. The
// catalog report tool prints what it computes; the test suite runs the checks.
class CatalogCheckUtil {
public:
    struct Result {
        std::vector<std::string> mFailures;
        std::vector<std::string> mLines;  // the report, one line each
        bool IsOk() const { return mFailures.empty(); }
    };

    // The levels at which gear is assumed for each rank (upgrade cap before and after extensions).
    static int GetAssumedGearLevel(int rank);

    // The first rank (1 ..) whose stages yield the material (a monster drop with
    // a ratio, a boss's ring, or a mission reward); 0 when none does.
    static std::map<int, int> CalcMaterialFirstRank();
    // The first rank from whose yields the piece can be made, its source
    // included; 0 when it cannot be made at all.
    static int CalcCraftableRank(const EquipmentParamData& param, const std::map<int, int>& firstRank);

    // Runs every check; with `report`, also fills mLines with the per-rank report.
    static Result CheckInvariants(bool report);

    // The picture numbers of every equipment row and material, one line each.
    static std::vector<std::string> CreatePictureTable();
};
