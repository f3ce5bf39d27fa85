// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"

class EquipmentSaveData;
class ExtensionSaveData;
class PlayerSaveData;
class RecordSaveData;
class ShareData;
class StarSaveData;
class SystemSaveData;

// The player's records as the popups read them, and the one write they ask
// for (everything reserved, when a list closes). The scene's builder hands
// an implementation to the popup manager; the lists, rows and kinds reach it
// through PopupRoutes::Records.
class PopupRecords {
public:
    virtual ~PopupRecords() = default;

    virtual bool IsEnglish() const = 0;
    // The developer's mode: every rank and stage may be chosen.
    virtual bool IsDebug() const = 0;
    virtual StarSaveData& Stars() = 0;
    virtual PlayerSaveData& Player() = 0;
    // The part's record; none for a part number that has none.
    virtual EquipmentSaveData* EquipmentBox(EquipPartId::ID part) = 0;
    virtual RecordSaveData& Record() = 0;
    virtual ExtensionSaveData& Extensions() = 0;
    virtual SystemSaveData& System() = 0;
    virtual ShareData& Share() = 0;
    // The data value of the piece a set wears in a part (0 when none).
    virtual int EquipmentDataValueBySet(int setIndex, EquipPartId::ID part) = 0;
    // Writes every reserved record.
    virtual void SaveAll() = 0;
};
