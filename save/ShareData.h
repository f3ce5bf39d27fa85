// SPDX-License-Identifier: MIT
#pragma once
#include "ids/CollaboId.h"
#include "ids/EquipPartId.h"
#include "ids/SaveFileId.h"

#include <map>
#include <memory>

// The hero status and the quest result are held by pointer, so that this
// header needs neither; both are made with the shared data.
class HeroStatusData;
class QuestResultData;

// State shared by the whole run and never saved: the hero status of the
// current set, the last quest's result, which files have unsaved changes,
// which equipment parts were edited, and the collaboration of the name.
class ShareData {
public:
    ShareData();

    std::shared_ptr<HeroStatusData> mHeroStatusData;
    std::shared_ptr<QuestResultData> mQuestResultData;
    std::map<SaveFileId::ID, bool> mSaveReserveFlgMap;
    std::map<EquipPartId::ID, bool> mEquipmentEditFlgMap;
    CollaboId::ID mCollaboId = CollaboId::ZERO;

    void InitShareData();
    void ResetSaveReserveFlgs();
    void SetSaveReserveFlg(SaveFileId::ID file, bool flg);
    bool IsReservedSave(SaveFileId::ID file) const;
    void ResetEquipmentEditFlg();
    void SetEquipmentEditFlg(EquipPartId::ID part, bool flg);
    bool IsEditedEquipment(EquipPartId::ID part) const;
};
