// SPDX-License-Identifier: MIT
#include "save/ShareData.h"

#include "equipment/HeroStatusData.h"
#include "quests/QuestResultData.h"

// Makes the two shared result objects and sets the per-file and per-part flags to false. The
// setters drop ids outside their range, and the queries read the same maps, where an id without an
// entry counts as false.
ShareData::ShareData()
    : mHeroStatusData(std::make_shared<HeroStatusData>()), mQuestResultData(std::make_shared<QuestResultData>()) {
    ResetSaveReserveFlgs();
    ResetEquipmentEditFlg();
}

// The hero status and quest result objects are left as they are, so pointers to them held
// elsewhere stay valid.
void ShareData::InitShareData() {
    ResetSaveReserveFlgs();
    ResetEquipmentEditFlg();
    mCollaboId = CollaboId::ZERO;
}

void ShareData::ResetSaveReserveFlgs() {
    for (int f = SaveFileId::PLAYER; f <= SaveFileId::RECORD; ++f) mSaveReserveFlgMap[static_cast<SaveFileId::ID>(f)] = false;
}

void ShareData::SetSaveReserveFlg(SaveFileId::ID file, bool flg) {
    if (file < SaveFileId::PLAYER || file >= SaveFileId::NUM) return;
    mSaveReserveFlgMap[file] = flg;
}

bool ShareData::IsReservedSave(SaveFileId::ID file) const {
    // Looked up with find because operator[] would insert an entry and cannot be used in a const
    // method.
    auto it = mSaveReserveFlgMap.find(file);
    return it != mSaveReserveFlgMap.end() && it->second;
}

void ShareData::ResetEquipmentEditFlg() {
    for (int p = EquipPartId::ZERO; p <= EquipPartId::RING; ++p) mEquipmentEditFlgMap[static_cast<EquipPartId::ID>(p)] = false;
}

void ShareData::SetEquipmentEditFlg(EquipPartId::ID part, bool flg) {
    if (part < EquipPartId::ZERO || part >= EquipPartId::NUM) return;
    mEquipmentEditFlgMap[part] = flg;
}

bool ShareData::IsEditedEquipment(EquipPartId::ID part) const {
    auto it = mEquipmentEditFlgMap.find(part);
    return it != mEquipmentEditFlgMap.end() && it->second;
}
