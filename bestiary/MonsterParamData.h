// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/ElementId.h"
#include "ids/MaterialId.h"
#include "ids/MonsterActionTypeId.h"
#include "ids/MonsterId.h"
#include "ids/MonsterSizeId.h"

// One kind of monster as the catalog holds it. Five packed decimal numbers,
// each a guard digit 1 followed by nine digits split into groups:
//   mSizePicWeakHpAtk         S PPP W HH AA    size, picture, weakness, HP, attack
//   mDropMaterials            AAA BBB CCC      three drop materials
//   mMoveJumpGravityInterval  MM JJ GG III     move, jump, gravity ratios (x0.01), interval (x0.01 s)
//   mOffsetSizeRotate         XX YY WW HH R    body box: offset x (-50), offset y, width, height, rotation
//   mActionAndOption          TT O PP QQ RR    behaviour type and its four options
// The getters are integer arithmetic on those digits.
class MonsterParamData {
public:
    MonsterParamData(MonsterId::ID monsterId, std::string nameEng, std::string nameJpn, int sizePicWeakHpAtk,
                     int dropMaterials, int moveJumpGravityInterval, int offsetSizeRotate, int actionAndOption);

    bool CheckMonsterId(int id) const { return id == mMonsterId; }
    MonsterId::ID GetMonsterId() const { return mMonsterId; }
    const std::string& GetName(bool eng) const { return eng ? mNameEng : mNameJpn; }

    MonsterSizeId::ID GetSize() const;
    int GetPicNo() const;
    ElementId::ID GetWeakElementId() const;
    int GetHp() const;
    int GetAtk() const;

    // Slot 0, 1 or 2; any other index picks one of the three at random.
    // A slot value of 96 or more is no material (ZERO).
    MaterialId::ID GetDropMaterial(int index) const;

    float GetMoveSpeedRatio() const;
    float GetJumpPowerRatio() const;
    float GetGravityRatio() const;
    float GetInterval() const;

    // Body-box decoders of a number laid out like mOffsetSizeRotate; the
    // monster classes use them for their pose-specific boxes too.
    static int GetOffsetX(int v);
    static int GetOffsetY(int v);
    static int GetSizeWidth(int v);
    static int GetSizeHeight(int v);
    static int GetRotate(int v);

    MonsterActionTypeId::ID GetActionTypeId() const;
    int GetActionTypeOpt1() const;
    int GetActionTypeOpt2() const;
    int GetActionTypeOpt3() const;
    int GetActionTypeOpt4() const;

    MonsterId::ID mMonsterId;
    std::string mNameEng;
    std::string mNameJpn;
    int mSizePicWeakHpAtk;
    int mDropMaterials;
    int mMoveJumpGravityInterval;
    int mOffsetSizeRotate;
    int mActionAndOption;
};
