// SPDX-License-Identifier: MIT
#include "bestiary/MonsterParamData.h"

#include <utility>

#include "ids/PackedDigits.h"
#include "ids/RandomManager.h"

// Stores a monster's packed numbers unchanged and unpacks them on each getter call, by digit
// position counted from the right and digit count. The guard digit keeps leading zeros in place:
// 1201340512 reads as size 2, picture 13, weakness 4, HP 5 and attack 12. Nothing is validated
// here, so a catalog entry must follow the layout exactly.
MonsterParamData::MonsterParamData(MonsterId::ID monsterId, std::string nameEng, std::string nameJpn,
                                   int sizePicWeakHpAtk, int dropMaterials, int moveJumpGravityInterval,
                                   int offsetSizeRotate, int actionAndOption)
    : mMonsterId(monsterId),
      mNameEng(std::move(nameEng)),
      mNameJpn(std::move(nameJpn)),
      mSizePicWeakHpAtk(sizePicWeakHpAtk),
      mDropMaterials(dropMaterials),
      mMoveJumpGravityInterval(moveJumpGravityInterval),
      mOffsetSizeRotate(offsetSizeRotate),
      mActionAndOption(actionAndOption) {}

MonsterSizeId::ID MonsterParamData::GetSize() const {
    return static_cast<MonsterSizeId::ID>(PackedDigits(mSizePicWeakHpAtk, 8, 1));
}
int MonsterParamData::GetPicNo() const { return PackedDigits(mSizePicWeakHpAtk, 5, 3); }
ElementId::ID MonsterParamData::GetWeakElementId() const {
    return static_cast<ElementId::ID>(PackedDigits(mSizePicWeakHpAtk, 4, 1));
}
int MonsterParamData::GetHp() const { return PackedDigits(mSizePicWeakHpAtk, 2, 2); }
int MonsterParamData::GetAtk() const { return PackedDigits(mSizePicWeakHpAtk, 0, 2); }

// Slots run from the left, so index 0, 1 and 2 start at digit 6, 3 and 0. With 1012034999, slot 1
// gives 34 and slot 2 gives ZERO, as 999 is beyond the last material. A random pick may also land
// on such an empty slot.
MaterialId::ID MonsterParamData::GetDropMaterial(int index) const {
    if (index < 0 || index > 2) index = RandomManager::Instance().GetIntRand(0, 3);
    const int value = PackedDigits(mDropMaterials, 6 - index * 3, 3);
    if (value >= MaterialId::NUM) return MaterialId::ZERO;
    return static_cast<MaterialId::ID>(value);
}

// Two digits limit each ratio to 0.99: 85 gives 0.85.
float MonsterParamData::GetMoveSpeedRatio() const { return PackedDigits(mMoveJumpGravityInterval, 7, 2) * 0.01f; }
float MonsterParamData::GetJumpPowerRatio() const { return PackedDigits(mMoveJumpGravityInterval, 5, 2) * 0.01f; }
float MonsterParamData::GetGravityRatio() const { return PackedDigits(mMoveJumpGravityInterval, 3, 2) * 0.01f; }
// Three digits reach 9.99 seconds: 150 gives 1.5.
float MonsterParamData::GetInterval() const { return PackedDigits(mMoveJumpGravityInterval, 0, 3) * 0.01f; }

// The bias of 50 lets unsigned digits hold a negative offset: 35 means -15, and the range is -50
// to 49. The vertical offset has no bias.
int MonsterParamData::GetOffsetX(int v) { return PackedDigits(v, 7, 2) - 50; }
int MonsterParamData::GetOffsetY(int v) { return PackedDigits(v, 5, 2); }
int MonsterParamData::GetSizeWidth(int v) { return PackedDigits(v, 3, 2); }
int MonsterParamData::GetSizeHeight(int v) { return PackedDigits(v, 1, 2); }
int MonsterParamData::GetRotate(int v) { return PackedDigits(v, 0, 1); }

// The cast does not check that the two digits name an existing type.
MonsterActionTypeId::ID MonsterParamData::GetActionTypeId() const {
    return static_cast<MonsterActionTypeId::ID>(PackedDigits(mActionAndOption, 7, 2));
}
int MonsterParamData::GetActionTypeOpt1() const { return PackedDigits(mActionAndOption, 6, 1); }
int MonsterParamData::GetActionTypeOpt2() const { return PackedDigits(mActionAndOption, 4, 2); }
int MonsterParamData::GetActionTypeOpt3() const { return PackedDigits(mActionAndOption, 2, 2); }
int MonsterParamData::GetActionTypeOpt4() const { return PackedDigits(mActionAndOption, 0, 2); }
