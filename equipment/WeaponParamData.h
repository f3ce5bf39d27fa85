#pragma once
#include "equipment/EquipmentParamData.h"
#include "frame/ids/AttackActionId.h"
#include "frame/ids/AttackDirId.h"
#include "frame/ids/ElementId.h"
#include "frame/ids/SoundId.h"
#include "frame/ids/WeaponId.h"
#include "frame/ids/WeaponTypeId.h"

#include <array>

// A weapon's catalog entry: the common entry plus its type, element, critical
// value, hit sound, attack area and the attack action of every direction on
// the ground and in the air.
class WeaponParamData : public EquipmentParamData {
public:
    WeaponParamData();
    WeaponParamData(int idPicFrame, std::string nameEng, std::string nameJpn, int capabilityWeight,
                    int skillPoints, int fromPrice, int needMaterials1, int needMaterials2,
                    int typeElmCriticalSoundYobi, int colliderInfo, int actionTopGround, int actionTopAir,
                    int actionTopSideGround, int actionTopSideAir, int actionSideGround, int actionSideAir,
                    int actionBottomSideGround, int actionBottomSideAir, int actionBottomGround,
                    int actionBottomAir);

    int mTypeElmCriticalSoundYobi = 1000000000;
    int mColliderInfo = 1500040800;
    int mActionTopGround = 1000000000, mActionTopAir = 0;
    int mActionTopSideGround = 1000000000, mActionTopSideAir = 0;
    int mActionSideGround = 1000000000, mActionSideAir = 0;
    int mActionBottomSideGround = 1000000000, mActionBottomSideAir = 0;
    int mActionBottomGround = 1000000000, mActionBottomAir = 0;

    WeaponId::ID GetWeaponId() const;
    WeaponTypeId::ID GetWeaponTypeId() const;
    ElementId::ID GetElementId() const;
    SoundId::ID GetHitSoundId() const;
    int GetElementPower() const;
    int GetCriticalValue() const;
    int GetColliderOffsetX() const { return mColliderInfo / 10000000 % 100 - 50; }
    int GetColliderOffsetY() const { return mColliderInfo / 1000000 % 10; }
    int GetColliderSizeWidth() const { return mColliderInfo / 10000 % 100; }
    int GetColliderSizeHeight() const { return mColliderInfo / 100 % 100; }
    AttackActionId::ID GetActionId(int dir, bool air) const;
    int GetActionOption(int dir, bool air) const;

private:
    // The field that serves for a direction: the air field when asked for and
    // above 0, else the ground field; 0 for an unknown direction.
    int ActionField(int dir, bool air) const;
};
