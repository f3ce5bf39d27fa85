// SPDX-License-Identifier: MIT
#pragma once
#include "equipment/EquipmentStatusData.h"
#include "ids/BulletId.h"
#include "ids/ElementId.h"
#include "ids/EquipPartId.h"
#include "ids/SkillId.h"
#include "ids/WeaponId.h"

#include <map>
#include <utility>
#include <vector>

class EquipSetSource;

// The hero's computed status for one equipment set: the six worn pieces and
// what follows from them (HP, attack, element, critical ratio, recovery,
// weight, jump, friction, gravity, sling float, knock-back, arrow) with the
// summed skills. One lives in the shared data for the current set; menus
// make temporary ones to preview other pieces.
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
    std::map<EquipPartId::ID, EquipmentStatusData> mEquipmentStatusMap;
    std::map<SkillId::ID, int> mSkillPointMap;
    // Skills by points, highest first; equal points keep the order in which
    // the skills were first added.
    std::vector<std::pair<SkillId::ID, int>> mSortedSkillPointEnumerable;

    // Wears the pieces of an equipment set, as `sets` holds them (a weapon
    // asked for on the command line replaces the set's weapon) and refreshes.
    void InitHeroStatusData(int setIndex, EquipSetSource& sets);
    void CopyHeroStatusData(const HeroStatusData& source);
    void RefreshHeroStatusData();
    // Puts a piece (by data value) on a part; no refresh.
    void ChangeEquipment(EquipPartId::ID part, int dataValue);
    void ChangeEquipment(const EquipmentStatusData& status);
    const EquipmentStatusData& GetEquipmentStatus(EquipPartId::ID part) const;
    int GetEquipmentId(EquipPartId::ID part) const;
    WeaponId::ID GetWeaponId() const { return static_cast<WeaponId::ID>(GetEquipmentId(EquipPartId::WEAPON)); }
    // Picture and outline numbers of the piece on a part.
    int GetEquipmentPicNo(EquipPartId::ID part) const;
    int GetEquipmentFrameNo(EquipPartId::ID part) const;

    float CalcHpRatio() const;
    int GetSkillPoint(SkillId::ID skill) const;
    int GetSkillLevel(SkillId::ID skill) const;
    int GetSkillValue(SkillId::ID skill) const;
    bool LotterySeekRecovery() const;
    // Extra points of a skill, summed in at every refresh (to try skills that
    // the worn pieces do not carry).
    void SetTrialSkillPoint(SkillId::ID skill, int points);

private:
    void AddSkillPoint(SkillId::ID skill, int points, std::vector<SkillId::ID>& order);
    std::map<SkillId::ID, int> mTrialSkillPointMap;
};
