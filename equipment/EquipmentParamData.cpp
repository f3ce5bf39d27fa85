// SPDX-License-Identifier: MIT
#include "equipment/EquipmentParamData.h"

#include <utility>

// Reads catalog rows that keep several decimal fields in one int. The constructor stores the
// packed numbers as given, and the getters cut their fields out on demand, so nothing is cached
// and a change to a packed member shows in the next call. Division drops the digits to the right
// of a field, the remainder those to its left, including the leading 1. The part decides how the
// power digits are read, while picture and recipe numbers split into the same three-digit groups
// for every part.
EquipmentParamData::EquipmentParamData(EquipPartId::ID partId, int idPicFrame, std::string nameEng,
                                       std::string nameJpn, int capabilityWeight, int skillPoints,
                                       int fromPrice, int needMaterialIds, int needMaterialNums)
    : mPartId(partId),
      mIdPicFrame(idPicFrame),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mCapabilityWeight(capabilityWeight),
      mSkillPoints(skillPoints),
      mFromPrice(fromPrice),
      mNeedMaterialIds(needMaterialIds),
      mNeedMaterialNums(needMaterialNums) {}

namespace {

// For 1012003004 the three groups are 12, 3 and 4; the remainder by 1000 also removes the leading
// 1 from the first.
int GroupA(int v) { return v / 1000000 % 1000; }
int GroupB(int v) { return v / 1000 % 1000; }
int GroupC(int v) { return v % 1000; }

int Slot(int v, int slot) {
    switch (slot) {
    case 0: return GroupA(v);
    case 1: return GroupB(v);
    case 2: return GroupC(v);
    default: return 0;
    }
}

// An identifier of the part's set, or ZERO when it lies beyond the set's last value.
template <typename Set>
typename Set::ID Typed(int id) {
    // The check must come before the cast, so that a number outside 0 .. NUM - 1 gives ZERO and
    // not an identifier the set lacks.
    if (id < 0 || id >= Set::NUM) return Set::ZERO;
    return static_cast<typename Set::ID>(id);
}

}  // namespace

int EquipmentParamData::GetEquipmentId() const { return GroupA(mIdPicFrame); }
// The typed getters do not look at mPartId: they convert the same number, so the caller must pick
// the one that fits the row's part.
WeaponId::ID EquipmentParamData::GetWeaponId() const { return Typed<WeaponId>(GetEquipmentId()); }
ShieldId::ID EquipmentParamData::GetShieldId() const { return Typed<ShieldId>(GetEquipmentId()); }
HelmetId::ID EquipmentParamData::GetHelmetId() const { return Typed<HelmetId>(GetEquipmentId()); }
ArmorId::ID EquipmentParamData::GetArmorId() const { return Typed<ArmorId>(GetEquipmentId()); }
BootsId::ID EquipmentParamData::GetBootsId() const { return Typed<BootsId>(GetEquipmentId()); }
RingId::ID EquipmentParamData::GetRingId() const { return Typed<RingId>(GetEquipmentId()); }
int EquipmentParamData::GetPicNo() const { return GroupB(mIdPicFrame); }
int EquipmentParamData::GetFrameNo() const { return GroupC(mIdPicFrame); }

int EquipmentParamData::GetWeight() const { return mCapabilityWeight % 1000; }

int EquipmentParamData::GetAttackPower() const {
    return mPartId == EquipPartId::WEAPON ? mCapabilityWeight / 1000 % 1000000 : 0;
}

// Boots divide the six power digits between HP and friction: 1002512080 reads as HP 25, friction
// 12 and weight 80.
int EquipmentParamData::GetHpPower() const {
    switch (mPartId) {
    case EquipPartId::HELMET:
    case EquipPartId::ARMOR:
    case EquipPartId::SHIELD: return mCapabilityWeight / 1000 % 1000000;
    case EquipPartId::BOOTS: return mCapabilityWeight / 100000 % 10000;
    default: return 0;
    }
}

int EquipmentParamData::GetFrictionPower() const {
    return mPartId == EquipPartId::BOOTS ? mCapabilityWeight / 1000 % 100 : 0;
}

int EquipmentParamData::GetRingCapability() const {
    return mPartId == EquipPartId::RING ? mCapabilityWeight / 1000 % 1000000 : 0;
}

// Each slot takes three digits, skill first and points last: 1053142017 holds skill 5 with 3
// points, 14 with 2 and 1 with 7.
SkillId::ID EquipmentParamData::GetSkillId(int slot) const {
    int id = 0;
    switch (slot) {
    case 0: id = mSkillPoints / 10000000 % 100; break;
    case 1: id = mSkillPoints / 10000 % 100; break;
    case 2: id = mSkillPoints / 10 % 100; break;
    default: return SkillId::ZERO;
    }
    return Typed<SkillId>(id);
}

int EquipmentParamData::GetSkillPoint(int slot) const {
    switch (slot) {
    case 0: return mSkillPoints / 1000000 % 10;
    case 1: return mSkillPoints / 1000 % 10;
    case 2: return mSkillPoints % 10;
    default: return 0;
    }
}

int EquipmentParamData::GetFromEquipmentId() const { return GroupA(mFromPrice); }
// 1003004500 means upgraded from piece 3 at a price of 4500.
int EquipmentParamData::GetPrice() const { return mFromPrice % 1000000; }

MaterialId::ID EquipmentParamData::GetNeedMaterialId(int slot) const {
    return Typed<MaterialId>(Slot(mNeedMaterialIds, slot));
}
int EquipmentParamData::GetNeedMaterialNum(int slot) const { return Slot(mNeedMaterialNums, slot); }
