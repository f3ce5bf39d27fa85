// SPDX-License-Identifier: MIT
#pragma once
#include <array>

#include "equipment/EquipmentParamData.h"
#include "ids/AttackActionId.h"
#include "ids/AttackDirId.h"
#include "ids/ElementId.h"
#include "ids/SoundId.h"
#include "ids/WeaponTypeId.h"

// A weapon row: the common equipment fields plus
//   mTypeElmCriticalSoundYobi  T E RR SS 000: weapon type, element, ratio, hit sound
//                              (the ratio is the element strength in percent of the
//                              attack for an elemental weapon, the critical value otherwise)
//   mColliderInfo              XX Y WW HH 00: attack area offset x (-50), y, width, height
//   ten action fields          1 AA OOOOOOO: attack action and its option, per direction,
//                              ground then air; an air field of 0 or less means the
//                              ground action serves in the air too
class WeaponParamData : public EquipmentParamData {
public:
    WeaponParamData(int idPicFrame, std::string nameEng, std::string nameJpn, int capabilityWeight, int skillPoints,
                    int fromPrice, int needMaterials1, int needMaterials2, int typeElmCriticalSoundYobi,
                    int colliderInfo, int actionTopGround, int actionTopAir, int actionTopSideGround,
                    int actionTopSideAir, int actionSideGround, int actionSideAir, int actionBottomSideGround,
                    int actionBottomSideAir, int actionBottomGround, int actionBottomAir);

    WeaponTypeId::ID GetWeaponTypeId() const;
    ElementId::ID GetElementId() const;
    SoundId::ID GetHitSoundId() const;
    // ratio x 0.01 x catalog attack, rounded; 0 without an element.
    int GetElementPower() const;
    // The ratio for a weapon without element, else 0.
    int GetCriticalValue() const;

    int GetColliderOffsetX() const;
    int GetColliderOffsetY() const;
    int GetColliderSizeWidth() const;
    int GetColliderSizeHeight() const;

    // The action of the direction (TOP .. BOTTOM); in the air its air field
    // when that is above 0. 0 for a direction outside the set.
    AttackActionId::ID GetActionId(int dir, bool air) const;
    int GetActionOption(int dir, bool air) const;

    int mTypeElmCriticalSoundYobi;
    int mColliderInfo;
    int mActionTopGround;
    int mActionTopAir;
    int mActionTopSideGround;
    int mActionTopSideAir;
    int mActionSideGround;
    int mActionSideAir;
    int mActionBottomSideGround;
    int mActionBottomSideAir;
    int mActionBottomGround;
    int mActionBottomAir;

private:
    int GetActionField(int dir, bool air) const;
    int GetRatio() const;
};
