#pragma once
#include "frame/ids/EquipPartId.h"
#include "frame/ids/SkillId.h"

#include <string>

// One catalog entry of a piece of equipment. Numbers are packed into decimal
// digit groups: 1000000000 + a x 1000000 + b x 1000 + c unless said otherwise.
class EquipmentParamData {
public:
    EquipmentParamData() = default;
    EquipmentParamData(EquipPartId::ID partId, int idPicFrame, std::string nameEng, std::string nameJpn,
                       int capabilityWeight, int skillPoints, int fromPrice, int needMaterialIds,
                       int needMaterialNums);
    virtual ~EquipmentParamData() = default;

    EquipPartId::ID mPartId = EquipPartId::ZERO;
    int mIdPicFrame = 1000000000;
    std::string mNameEng = "-";
    std::string mNameJpn = "ー";
    int mCapabilityWeight = 1000000000;
    int mSkillPoints = 1000000000;
    int mFromPrice = 1000000000;
    int mNeedMaterialIds = 1000000000;
    int mNeedMaterialNums = 1000000000;

    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }
    int GetEquipmentId() const { return mIdPicFrame / 1000000 % 1000; }
    int GetPicNo() const { return mIdPicFrame / 1000 % 1000; }
    int GetFrameNo() const { return mIdPicFrame % 1000; }
    int GetWeight() const { return mCapabilityWeight % 1000; }
    int GetAttackPower() const;
    int GetHpPower() const;
    int GetFrictionPower() const;
    int GetRingCapability() const;
    SkillId::ID GetSkillId(int slot) const;
    int GetSkillPoint(int slot) const;
    int GetFromEquipmentId() const { return mFromPrice / 1000000 % 1000; }
    int GetPrice() const { return mFromPrice % 1000000; }
};
