#pragma once
#include "frame/ids/BulletId.h"
#include "frame/ids/ElementId.h"
#include "frame/ids/EquipPartId.h"
#include "frame/ids/SkillId.h"
#include "frame/ids/WeaponId.h"

#include <array>
#include <map>

// The hero's computed status for one equipment set: HP, attack, element,
// critical ratio, recovery, jump, friction, gravity and the summed skills.
//
// This first form dresses the hero in the starting set (wood sword, clothes,
// cloth shoes, bare head and hand, no ring; the weapon can be swapped to try
// others) and computes the numbers the quest reads from it; the equipment
// sets and the full piece catalog replace the set and its small table.
class HeroStatusData {
public:
    HeroStatusData();

    int mEquipSetIndex = 0;
    int mMaxHp = 0;
    int mNowHp = 0;
    int mPrevHp = 0;
    int mAttackPower = 0;
    ElementId::ID mElementId = ElementId::NORMAL;
    int mElementPower = 0;
    float mCriticalRatio = 0.0f;
    int mRecoveryPower = 0;
    int mWeight = 0;
    float mSlingFloatRatio = 0.8f;
    float mBlowUpRatio = 1.0f;
    int mJumpValue = 0;
    float mJumpPower = 0.0f;
    int mJumpNum = 2;
    int mFrictionValue = 0;
    float mFrictionPower = 0.0f;
    float mMyGravity = 2.5f;
    BulletId::ID mArrowId = BulletId::ARROW;
    float mSeekRecoveryRatio = 0.0f;
    int mDropUpNum = 0;
    float mDamageReflectRatio = 0.0f;
    std::map<SkillId::ID, int> mSkillPointMap;

    // Builds the status of an equipment set.
    void InitHeroStatusData(int setIndex);
    void RefreshHeroStatusData();
    // Puts a piece (by identifier) on a part; no refresh.
    void ChangeEquipment(EquipPartId::ID part, int equipmentId);
    int GetEquipmentId(EquipPartId::ID part) const;
    WeaponId::ID GetWeaponId() const { return static_cast<WeaponId::ID>(GetEquipmentId(EquipPartId::WEAPON)); }
    // Picture and outline numbers of the piece on a part.
    int GetEquipmentPicNo(EquipPartId::ID part) const;
    int GetEquipmentFrameNo(EquipPartId::ID part) const;

    float CalcHpRatio() const;
    int GetSkillPoint(SkillId::ID skill) const;
    int GetSkillLevel(SkillId::ID skill) const;
    int GetSkillValue(SkillId::ID skill) const;
    // Extra points of a skill, summed in at every refresh (to try skills that
    // the starting set does not carry).
    void SetTrialSkillPoint(SkillId::ID skill, int points);

private:
    std::array<int, EquipPartId::NUM> mEquipIds{};
    std::map<SkillId::ID, int> mTrialSkillPointMap;
};
