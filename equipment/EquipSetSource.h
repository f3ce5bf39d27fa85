// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentStatusData.h"
#include "ids/EquipPartId.h"

// The pieces the player's equipment sets wear, as a hero's status reads
// them: the saved records (save/Global) answer it, so that the status, which
// the records themselves hold and keep, need not reach back up to them.
class EquipSetSource {
public:
    // The piece that set `setIndex` wears on `part`.
    virtual EquipmentStatusData GetEquipmentStatusBySet(int setIndex, EquipPartId::ID part) = 0;

protected:
    ~EquipSetSource() = default;
};
