// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/EquipPartId.h"
#include "ids/HelmetId.h"
#include "ids/MaterialId.h"
#include "ids/RingId.h"
#include "ids/ShieldId.h"
#include "ids/SkillId.h"
#include "ids/WeaponId.h"

// One piece of equipment as the catalog holds it. Packed numbers are
// 1000000000 + a x 1000000 + b x 1000 + c unless said otherwise:
//   mIdPicFrame        a identifier, b picture, c frame (outline) on the part's sheet
//   mCapabilityWeight  power and weight: weapon attack, helmet/armor/shield HP,
//                      boots HP (4 digits) and friction (2 digits), ring capability;
//                      weight = value mod 1000 for every part
//   mSkillPoints       three slots of a two-digit SkillId and a one-digit point count
//   mFromPrice         a = the piece it is upgraded from (0: made from materials);
//                      price = value mod 1000000
//   mNeedMaterialIds   three recipe materials (0: empty slot)
//   mNeedMaterialNums  their amounts
class EquipmentParamData {
public:
    EquipmentParamData(EquipPartId::ID partId, int idPicFrame, std::string nameEng, std::string nameJpn,
                       int capabilityWeight, int skillPoints, int fromPrice, int needMaterialIds,
                       int needMaterialNums);
    virtual ~EquipmentParamData() = default;

    EquipPartId::ID GetPartId() const { return mPartId; }
    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

    int GetEquipmentId() const;
    WeaponId::ID GetWeaponId() const;
    ShieldId::ID GetShieldId() const;
    HelmetId::ID GetHelmetId() const;
    ArmorId::ID GetArmorId() const;
    BootsId::ID GetBootsId() const;
    RingId::ID GetRingId() const;
    int GetPicNo() const;
    int GetFrameNo() const;

    int GetWeight() const;
    // The catalog values at level 1; each only for its parts, 0 for the others.
    int GetAttackPower() const;
    int GetHpPower() const;
    int GetFrictionPower() const;
    int GetRingCapability() const;

    // Slots 0 .. 2; ZERO / 0 outside them, ZERO for a stored skill of 26 or more.
    SkillId::ID GetSkillId(int slot) const;
    int GetSkillPoint(int slot) const;

    int GetFromEquipmentId() const;
    bool CheckFromEquipment(int id) const { return GetFromEquipmentId() == id; }
    int GetPrice() const;

    // Slots 0 .. 2; a stored material of 96 or more reads as ZERO.
    MaterialId::ID GetNeedMaterialId(int slot) const;
    int GetNeedMaterialNum(int slot) const;

    EquipPartId::ID mPartId;
    int mIdPicFrame;
    std::string mNameEng;
    std::string mNameJpn;
    int mCapabilityWeight;
    int mSkillPoints;
    int mFromPrice;
    int mNeedMaterialIds;
    int mNeedMaterialNums;
};
