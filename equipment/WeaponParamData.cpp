// SPDX-License-Identifier: MIT
#include "equipment/WeaponParamData.h"

#include <utility>

// Fixes the part to WEAPON and passes the common fields to the base. The packed arguments are all
// plain int, so two in the wrong order still compile; the action fields come in ground/air pairs
// from top to bottom.
WeaponParamData::WeaponParamData(int idPicFrame, std::string nameEng, std::string nameJpn, int capabilityWeight,
                                 int skillPoints, int fromPrice, int needMaterials1, int needMaterials2,
                                 int typeElmCriticalSoundYobi, int colliderInfo, int actionTopGround,
                                 int actionTopAir, int actionTopSideGround, int actionTopSideAir,
                                 int actionSideGround, int actionSideAir, int actionBottomSideGround,
                                 int actionBottomSideAir, int actionBottomGround, int actionBottomAir)
    : EquipmentParamData(EquipPartId::WEAPON, idPicFrame, std::move(nameEng), std::move(nameJpn), capabilityWeight,
                         skillPoints, fromPrice, needMaterials1, needMaterials2),
      mTypeElmCriticalSoundYobi(typeElmCriticalSoundYobi),
      mColliderInfo(colliderInfo),
      mActionTopGround(actionTopGround),
      mActionTopAir(actionTopAir),
      mActionTopSideGround(actionTopSideGround),
      mActionTopSideAir(actionTopSideAir),
      mActionSideGround(actionSideGround),
      mActionSideAir(actionSideAir),
      mActionBottomSideGround(actionBottomSideGround),
      mActionBottomSideAir(actionBottomSideAir),
      mActionBottomGround(actionBottomGround),
      mActionBottomAir(actionBottomAir) {}

// The value has a leading 1 before T E RR SS 000. 1234007000 gives type 2, element 3, ratio 40 and
// hit sound 7.
WeaponTypeId::ID WeaponParamData::GetWeaponTypeId() const {
    return static_cast<WeaponTypeId::ID>(mTypeElmCriticalSoundYobi / 100000000 % 10);
}
ElementId::ID WeaponParamData::GetElementId() const {
    return static_cast<ElementId::ID>(mTypeElmCriticalSoundYobi / 10000000 % 10);
}
int WeaponParamData::GetRatio() const { return mTypeElmCriticalSoundYobi / 100000 % 100; }
SoundId::ID WeaponParamData::GetHitSoundId() const {
    return static_cast<SoundId::ID>(mTypeElmCriticalSoundYobi / 1000 % 100);
}

// Adding 0.5 before the cast rounds to the nearest whole number: ratio 40 and attack 52 give 20.8,
// so 21.
int WeaponParamData::GetElementPower() const {
    if (GetElementId() == ElementId::NORMAL) return 0;
    return static_cast<int>(static_cast<float>(GetRatio()) * 0.01f * static_cast<float>(GetAttackPower()) + 0.5f);
}

int WeaponParamData::GetCriticalValue() const { return GetElementId() == ElementId::NORMAL ? GetRatio() : 0; }

// The stored x is shifted by 50 to allow negative offsets, from -50 to 49. 1653201800 gives x 15,
// y 3, width 20 and height 18.
int WeaponParamData::GetColliderOffsetX() const { return mColliderInfo / 10000000 % 100 - 50; }
int WeaponParamData::GetColliderOffsetY() const { return mColliderInfo / 1000000 % 10; }
int WeaponParamData::GetColliderSizeWidth() const { return mColliderInfo / 10000 % 100; }
int WeaponParamData::GetColliderSizeHeight() const { return mColliderInfo / 100 % 100; }

int WeaponParamData::GetActionField(int dir, bool air) const {
    static constexpr int FIELD_NUM = 2;
    // Slots must follow the AttackDirId order, ground before air: direction 2 reads slots 4 and 5,
    // the side pair.
    const std::array<int, AttackDirId::NUM * FIELD_NUM> fields = {
        mActionTopGround,        mActionTopAir,        mActionTopSideGround, mActionTopSideAir,
        mActionSideGround,       mActionSideAir,       mActionBottomSideGround,
        mActionBottomSideAir,    mActionBottomGround,  mActionBottomAir};
    // Has to come before the indexing below, which has no bounds check.
    if (dir < AttackDirId::TOP || dir > AttackDirId::BOTTOM) return 0;
    const int airField = fields[dir * FIELD_NUM + 1];
    // Just 0 or less falls back to the ground field. An air value of 1000000000 is above 0, so it
    // is used and gives action 0.
    if (air && airField > 0) return airField;
    return fields[dir * FIELD_NUM];
}

// Skips the leading 1 and takes the next two digits: 1120000305 gives action 12, and
// GetActionOption gives 305 from the same field.
AttackActionId::ID WeaponParamData::GetActionId(int dir, bool air) const {
    return static_cast<AttackActionId::ID>(GetActionField(dir, air) / 10000000 % 100);
}

int WeaponParamData::GetActionOption(int dir, bool air) const { return GetActionField(dir, air) % 10000000; }
