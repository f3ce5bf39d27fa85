// SPDX-License-Identifier: MIT
#include "equipment/HeroStatusData.h"

#include "equipment/EquipSetSource.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/SkillParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/GameConst.h"
#include "ids/RingId.h"
#include "ids/WeaponTypeId.h"
#include "save/DebugStartOption.h"
#include "save/EquipmentSaveData.h"
#include "ids/RandomManager.h"

#include <algorithm>

namespace {
// Turns the worn pieces into the hero's numbers. ChangeEquipment only stores a piece;
// RefreshHeroStatusData then works the numbers out again from the pieces and the trial points, so
// it has to follow a batch of changes, as it does in the constructor, InitHeroStatusData and
// CopyHeroStatusData. A refresh gathers base values and skill points first, then applies the ring
// and the skills, and derives the final powers last. GetSkillLevel and GetSkillValue read the
// point map that this refresh fills.
int Round(float v) { return static_cast<int>(v + 0.5f); }
} // namespace

// Gives every part an entry, ZERO included, before anything is looked up: GetEquipmentStatus falls
// back on the ZERO entry with at(), which would throw if it were absent.
HeroStatusData::HeroStatusData() {
    for (int part = EquipPartId::ZERO; part <= EquipPartId::RING; ++part)
        mEquipmentStatusMap.emplace(static_cast<EquipPartId::ID>(part), EquipmentStatusData());
    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part)
        ChangeEquipment(static_cast<EquipPartId::ID>(part), 1002001000);
    RefreshHeroStatusData();
}

void HeroStatusData::InitHeroStatusData(int setIndex, EquipSetSource& sets) {
    mEquipSetIndex = setIndex;
    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part) {
        auto id = static_cast<EquipPartId::ID>(part);
        ChangeEquipment(id, sets.GetEquipmentStatusBySet(setIndex, id).GetDataValue());
    }
    // Comes after the loop, which would otherwise put the set's weapon back. A weapon without a
    // catalog row is ignored.
    WeaponId::ID weapon = DebugStartOption::GetWeaponId();
    if (weapon != WeaponId::ZERO && WeaponParamMaster::GetParamMap().ContainsKey(weapon))
        ChangeEquipment(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(weapon, 1, 0));
    RefreshHeroStatusData();
}

// Takes over the pieces only. The set index and the trial points of this object stay as they are,
// and the refresh sets HP to full whatever the source had left.
void HeroStatusData::CopyHeroStatusData(const HeroStatusData& source) {
    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part) {
        auto id = static_cast<EquipPartId::ID>(part);
        ChangeEquipment(id, source.GetEquipmentStatus(id).GetDataValue());
    }
    RefreshHeroStatusData();
}

void HeroStatusData::ChangeEquipment(EquipPartId::ID part, int dataValue) {
    // Keeps the ZERO entry blank, as it is the fallback for unknown parts.
    if (part <= EquipPartId::ZERO || part >= EquipPartId::NUM) return;
    mEquipmentStatusMap[part].InitEquipmentStatusData(part, dataValue);
}

void HeroStatusData::ChangeEquipment(const EquipmentStatusData& status) {
    ChangeEquipment(status.GetPartId(), status.GetDataValue());
}

const EquipmentStatusData& HeroStatusData::GetEquipmentStatus(EquipPartId::ID part) const {
    auto it = mEquipmentStatusMap.find(part);
    return it == mEquipmentStatusMap.end() ? mEquipmentStatusMap.at(EquipPartId::ZERO) : it->second;
}

int HeroStatusData::GetEquipmentId(EquipPartId::ID part) const {
    if (part <= EquipPartId::ZERO || part >= EquipPartId::NUM) return 0;
    return GetEquipmentStatus(part).GetEquipmentId();
}

int HeroStatusData::GetEquipmentPicNo(EquipPartId::ID part) const { return GetEquipmentStatus(part).GetParam().GetPicNo(); }

int HeroStatusData::GetEquipmentFrameNo(EquipPartId::ID part) const {
    return GetEquipmentStatus(part).GetParam().GetFrameNo();
}

// Replaces the earlier value instead of adding to it, and shows only after the next refresh. The
// points have their own map because a refresh clears mSkillPointMap.
void HeroStatusData::SetTrialSkillPoint(SkillId::ID skill, int points) { mTrialSkillPointMap[skill] = points; }

// emplace starts a skill at 0 only if it is new, and only then is it noted in the order. Points of
// 4 and then 2 for one skill give a total of 6 and one entry.
void HeroStatusData::AddSkillPoint(SkillId::ID skill, int points, std::vector<SkillId::ID>& order) {
    auto [it, inserted] = mSkillPointMap.emplace(skill, 0);
    if (inserted) order.push_back(skill);
    it->second += points;
}

// The steps depend on each other: skill points must be summed before GetSkillValue is asked,
// weight before the jump value, and maximum HP before recovery.
void HeroStatusData::RefreshHeroStatusData() {
    std::vector<SkillId::ID> order;
    order.reserve(16);
    mSkillPointMap.clear();
    mJumpNum = 2;

    const EquipmentStatusData& weapon = GetEquipmentStatus(EquipPartId::WEAPON);
    const WeaponParamData& w = weapon.GetWeaponParam() ? *weapon.GetWeaponParam() : WeaponParamMaster::GetParam(0);
    mAttackPower = weapon.CalcAttackPower();
    mElementId = w.GetElementId();
    mElementPower = weapon.CalcElementPower();
    mCriticalRatio = static_cast<float>(w.GetCriticalValue()) * 0.01f;

    mFrictionValue = GetEquipmentStatus(EquipPartId::BOOTS).GetParam().GetFrictionPower();

    mMaxHp = 0;
    mWeight = 0;
    mDamageReflectRatio = 0.0f;
    mSlingFloatRatio = 0.8f;
    mBlowUpRatio = 1.0f;
    // Ring and skill bonuses are added into one factor and not multiplied: 20 percent from the
    // ring and 10 from a skill make 1.3, not 1.32.
    float gravityMul = 1.0f, elementMul = 1.0f, attackMul = 1.0f, hpMul = 1.0f, recoveryMul = 1.0f;

    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part) {
        const EquipmentStatusData& piece = GetEquipmentStatus(static_cast<EquipPartId::ID>(part));
        const EquipmentParamData& row = piece.GetParam();
        mMaxHp += piece.CalcHpPower();
        mWeight += row.GetWeight();
        for (int slot = 0; slot < 3; ++slot)
            if (row.GetSkillPoint(slot) > 0) AddSkillPoint(row.GetSkillId(slot), row.GetSkillPoint(slot), order);
        if (piece.GetOptSkillPoint() > 0) AddSkillPoint(piece.GetOptSkillId(), piece.GetOptSkillPoint(), order);
    }
    for (const auto& [skill, points] : mTrialSkillPointMap)
        if (points > 0) AddSkillPoint(skill, points, order);

    // A weight of 700 gives a ratio of 0.3 and a jump value of 540. Up to 400 it is 600; from 1400
    // on it stays at 400.
    mJumpValue = 600 - Round(GameCalcUtil::CalcWeightRatio(mWeight) * 200.0f);

    const EquipmentParamData& ring = GetEquipmentStatus(EquipPartId::RING).GetParam();
    float c = static_cast<float>(ring.GetRingCapability());
    // The two names of a pair share a formula and differ by the capability in their rows. The
    // propeller rings are the exception, with fixed steps of 0.15 and 0.25.
    switch (ring.GetRingId()) {
    case RingId::POWERRING:
    case RingId::POWERRINGZ: attackMul = 1.0f + c * 0.01f; break;
    case RingId::ELEMENTRING:
    case RingId::ELEMENTRINGZ: elementMul = 1.0f + c * 0.01f; break;
    case RingId::SMASHRING:
    case RingId::SMASHRINGZ: mCriticalRatio += c * 0.01f; break;
    case RingId::RECOVERYRING:
    case RingId::RECOVERYRINGZ: recoveryMul = 1.0f + c * 0.01f; break;
    case RingId::SMOOTHRING:
    case RingId::SMOOTHRINGZ: mFrictionValue -= ring.GetRingCapability(); break;
    case RingId::RUBBERRING:
    case RingId::RUBBERRINGZ: mFrictionValue += ring.GetRingCapability(); break;
    case RingId::FEATHERRING:
    case RingId::FEATHERRINGZ: gravityMul = 1.0f - c * 0.01f; break;
    case RingId::GRAVITYRING:
    case RingId::GRAVITYRINGZ: gravityMul = 1.0f + c * 0.01f; break;
    case RingId::SPRINGRING:
    case RingId::SPRINGRINGZ: mJumpValue += ring.GetRingCapability() * 10; break;
    case RingId::WINGRING:
    case RingId::WINGRINGZ: mJumpNum += ring.GetRingCapability(); break;
    case RingId::PROPELLERRING: mSlingFloatRatio -= 0.15f; break;
    case RingId::PROPELLERRINGZ: mSlingFloatRatio -= 0.25f; break;
    case RingId::REFLECTRING:
    case RingId::REFLECTRINGZ: mDamageReflectRatio += c * 0.01f; break;
    case RingId::BATTLERING:
    case RingId::BATTLERINGZ:
        hpMul = 1.0f + c * 0.01f;
        recoveryMul = 1.0f + c * 0.01f;
        break;
    case RingId::LIFERING:
    case RingId::LIFERINGZ: hpMul = 1.0f + c * 0.01f; break;
    default: break;
    }

    mCriticalRatio += static_cast<float>(GetSkillValue(SkillId::CRITUP)) * 0.01f;
    mFrictionValue -= GetSkillValue(SkillId::FRICDWN);
    mJumpValue += GetSkillValue(SkillId::JUMPUP) * 10;
    mJumpNum += GetSkillValue(SkillId::JUMPPLS);
    mSlingFloatRatio -= static_cast<float>(GetSkillLevel(SkillId::FLOATUP)) * 0.15f;
    mBlowUpRatio += static_cast<float>(GetSkillValue(SkillId::BLOWUP)) * 0.01f;
    attackMul += static_cast<float>(GetSkillValue(SkillId::ATKUP)) * 0.01f;
    // Weapon types SWORD to BOW are turned into their attack skill by adding 8, so both enums must
    // keep the same order and distance. Other types get no such bonus.
    WeaponTypeId::ID type = w.GetWeaponTypeId();
    if (type >= WeaponTypeId::SWORD && type <= WeaponTypeId::BOW)
        attackMul += static_cast<float>(GetSkillValue(static_cast<SkillId::ID>(type + 8))) * 0.01f;
    mAttackPower = Round(attackMul * static_cast<float>(mAttackPower));
    mMaxHp = Round((hpMul + static_cast<float>(GetSkillValue(SkillId::HPUP)) * 0.01f) * static_cast<float>(mMaxHp));
    mElementPower =
        Round((elementMul + static_cast<float>(GetSkillValue(SkillId::ELMUP)) * 0.01f) * static_cast<float>(mElementPower));
    // Uses the maximum HP already raised above, so BATTLERING counts twice: with capability 20 and
    // a base of 100, HP is 120 and recovery is 1.2 x 6 = 7.2, rounded to 7.
    mRecoveryPower = Round((recoveryMul + static_cast<float>(GetSkillValue(SkillId::RCVUP)) * 0.01f) *
                           (static_cast<float>(mMaxHp) * 0.05f));
    mSeekRecoveryRatio = static_cast<float>(GetSkillValue(SkillId::SEEKRCV)) * 0.01f;
    mDropUpNum = GetSkillValue(SkillId::DROPUP);
    mDamageReflectRatio += static_cast<float>(GetSkillValue(SkillId::REFLECTOR)) * 0.01f;

    // Every refresh fills HP up, so damage taken so far is lost.
    mNowHp = mPrevHp = mMaxHp;
    // A jump value of 600 becomes 1.52, and one of 400 becomes 1.08.
    mJumpPower = static_cast<float>(mJumpValue) / 1000.0f * 2.2f + 0.2f;
    mFrictionPower = static_cast<float>(mFrictionValue) / 100.0f * 3.0f + 0.5f;
    mMyGravity = gravityMul * GameConst::GRAVITY;
    // Having both arrow skills at level 1 or more selects the combined arrow. Points below the
    // first level do not count.
    if (GetSkillLevel(SkillId::BARROW) > 0)
        mArrowId = GetSkillLevel(SkillId::PARROW) == 0 ? BulletId::BLAST_ARROW : BulletId::B_P_ARROW;
    else if (GetSkillLevel(SkillId::PARROW) > 0)
        mArrowId = BulletId::PENETRATING_ARROW;
    else
        mArrowId = BulletId::ARROW;

    // The map is ordered by skill identifier, so the separate list supplies the order of arrival,
    // and the stable sort keeps it among equal points.
    mSortedSkillPointEnumerable.clear();
    for (SkillId::ID s : order) mSortedSkillPointEnumerable.emplace_back(s, mSkillPointMap[s]);
    std::stable_sort(mSortedSkillPointEnumerable.begin(), mSortedSkillPointEnumerable.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
}

float HeroStatusData::CalcHpRatio() const {
    if (mMaxHp <= 0) return 0.0f;
    return static_cast<float>(mNowHp) / static_cast<float>(mMaxHp);
}

int HeroStatusData::GetSkillPoint(SkillId::ID skill) const {
    auto it = mSkillPointMap.find(skill);
    return it == mSkillPointMap.end() ? 0 : it->second;
}

int HeroStatusData::GetSkillLevel(SkillId::ID skill) const {
    // Integer division drops points that do not fill a level, and the catalog's maximum caps the
    // result.
    return std::min(GetSkillPoint(skill) / GameConst::SKILL_LEVEL_UP_POINT, SkillParamMaster::GetParam(skill).GetMaxLevel());
}

// Level 1 gives the base value and each further level adds the difference: base 5 and difference 3
// give 11 at level 3. Without a level it is 0, so the refresh can add it unchecked.
int HeroStatusData::GetSkillValue(SkillId::ID skill) const {
    int level = GetSkillLevel(skill);
    if (level <= 0) return 0;
    const SkillParamData& p = SkillParamMaster::GetParam(skill);
    return p.GetBaseValue() + p.GetDiffValue() * (level - 1);
}

bool HeroStatusData::LotterySeekRecovery() const {
    // Without the skill no random number is drawn.
    if (!(mSeekRecoveryRatio > 0.0f)) return false;
    return RandomManager::Instance().GetRand() < mSeekRecoveryRatio;
}
