#include "equipment/EquipmentParamData.h"

EquipmentParamData::EquipmentParamData(EquipPartId::ID partId, int idPicFrame, std::string nameEng,
                                       std::string nameJpn, int capabilityWeight, int skillPoints,
                                       int fromPrice, int needMaterialIds, int needMaterialNums)
    : mPartId(partId), mIdPicFrame(idPicFrame), mNameEng(std::move(nameEng)), mNameJpn(std::move(nameJpn)),
      mCapabilityWeight(capabilityWeight), mSkillPoints(skillPoints), mFromPrice(fromPrice),
      mNeedMaterialIds(needMaterialIds), mNeedMaterialNums(needMaterialNums) {}

int EquipmentParamData::GetAttackPower() const {
    return mPartId == EquipPartId::WEAPON ? mCapabilityWeight / 1000 % 1000000 : 0;
}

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

SkillId::ID EquipmentParamData::GetSkillId(int slot) const {
    int id = 0;
    switch (slot) {
    case 0: id = mSkillPoints / 10000000 % 100; break;
    case 1: id = mSkillPoints / 10000 % 100; break;
    case 2: id = mSkillPoints / 10 % 100; break;
    default: return SkillId::ZERO;
    }
    return id >= SkillId::NUM ? SkillId::ZERO : static_cast<SkillId::ID>(id);
}

int EquipmentParamData::GetSkillPoint(int slot) const {
    switch (slot) {
    case 0: return mSkillPoints / 1000000 % 10;
    case 1: return mSkillPoints / 1000 % 10;
    case 2: return mSkillPoints % 10;
    default: return 0;
    }
}
