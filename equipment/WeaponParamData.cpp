#include "equipment/WeaponParamData.h"

WeaponParamData::WeaponParamData() { mPartId = EquipPartId::WEAPON; mCapabilityWeight = 1000000050; }

WeaponParamData::WeaponParamData(int idPicFrame, std::string nameEng, std::string nameJpn,
                                 int capabilityWeight, int skillPoints, int fromPrice, int needMaterials1,
                                 int needMaterials2, int typeElmCriticalSoundYobi, int colliderInfo,
                                 int actionTopGround, int actionTopAir, int actionTopSideGround,
                                 int actionTopSideAir, int actionSideGround, int actionSideAir,
                                 int actionBottomSideGround, int actionBottomSideAir, int actionBottomGround,
                                 int actionBottomAir)
    : EquipmentParamData(EquipPartId::WEAPON, idPicFrame, std::move(nameEng), std::move(nameJpn),
                         capabilityWeight, skillPoints, fromPrice, needMaterials1, needMaterials2),
      mTypeElmCriticalSoundYobi(typeElmCriticalSoundYobi), mColliderInfo(colliderInfo),
      mActionTopGround(actionTopGround), mActionTopAir(actionTopAir), mActionTopSideGround(actionTopSideGround),
      mActionTopSideAir(actionTopSideAir), mActionSideGround(actionSideGround), mActionSideAir(actionSideAir),
      mActionBottomSideGround(actionBottomSideGround), mActionBottomSideAir(actionBottomSideAir),
      mActionBottomGround(actionBottomGround), mActionBottomAir(actionBottomAir) {}

WeaponId::ID WeaponParamData::GetWeaponId() const {
    int id = GetEquipmentId();
    return id >= WeaponId::NUM ? WeaponId::ZERO : static_cast<WeaponId::ID>(id);
}

WeaponTypeId::ID WeaponParamData::GetWeaponTypeId() const {
    int t = mTypeElmCriticalSoundYobi / 100000000 % 10;
    return t >= WeaponTypeId::NUM ? WeaponTypeId::ZERO : static_cast<WeaponTypeId::ID>(t);
}

ElementId::ID WeaponParamData::GetElementId() const {
    return static_cast<ElementId::ID>(mTypeElmCriticalSoundYobi / 10000000 % 10);
}

SoundId::ID WeaponParamData::GetHitSoundId() const {
    int s = mTypeElmCriticalSoundYobi / 1000 % 100;
    return s >= SoundId::NUM ? SoundId::SE_ZERO : static_cast<SoundId::ID>(s);
}

int WeaponParamData::GetElementPower() const {
    if (GetElementId() == ElementId::NORMAL) return 0;
    float ratio = static_cast<float>(mTypeElmCriticalSoundYobi / 100000 % 100);
    return static_cast<int>(ratio * 0.01f * static_cast<float>(GetAttackPower()) + 0.5f);
}

int WeaponParamData::GetCriticalValue() const {
    return GetElementId() == ElementId::NORMAL ? mTypeElmCriticalSoundYobi / 100000 % 100 : 0;
}

int WeaponParamData::ActionField(int dir, bool air) const {
    int ground = 0, inAir = 0;
    switch (dir) {
    case AttackDirId::TOP: ground = mActionTopGround; inAir = mActionTopAir; break;
    case AttackDirId::TOP_SIDE: ground = mActionTopSideGround; inAir = mActionTopSideAir; break;
    case AttackDirId::SIDE: ground = mActionSideGround; inAir = mActionSideAir; break;
    case AttackDirId::BOTTOM_SIDE: ground = mActionBottomSideGround; inAir = mActionBottomSideAir; break;
    case AttackDirId::BOTTOM: ground = mActionBottomGround; inAir = mActionBottomAir; break;
    default: return 0;
    }
    return air && inAir > 0 ? inAir : ground;
}

AttackActionId::ID WeaponParamData::GetActionId(int dir, bool air) const {
    int a = ActionField(dir, air) / 10000000 % 100;
    return a >= AttackActionId::NUM ? AttackActionId::ZERO : static_cast<AttackActionId::ID>(a);
}

int WeaponParamData::GetActionOption(int dir, bool air) const { return ActionField(dir, air) % 10000000; }
