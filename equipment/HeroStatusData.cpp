#include "equipment/HeroStatusData.h"

#include "battle/DebugStartOption.h"
#include "equipment/WeaponParamMaster.h"
#include "frame/GameConst.h"
#include "frame/ids/ArmorId.h"
#include "frame/ids/BootsId.h"
#include "frame/ids/HelmetId.h"
#include "frame/ids/RingId.h"
#include "frame/ids/ShieldId.h"
#include "frame/ids/WeaponTypeId.h"

#include <algorithm>

namespace {
// Base value, step per level and highest level of every skill.
struct SkillRow {
    int base, step, maxLevel;
};
const SkillRow kSkills[SkillId::NUM] = {
    {0, 0, 0},   {20, 10, 4}, {10, 5, 4}, {20, 10, 4}, {10, 5, 4},  {25, 25, 4}, {10, 5, 3},
    {10, 5, 3},  {1, 1, 4},   {1, 0, 1},  {20, 10, 4}, {20, 10, 4}, {20, 10, 4}, {20, 10, 4},
    {20, 10, 4}, {20, 10, 4}, {1, 0, 1},  {5, 5, 4},   {1, 1, 2},   {1, 0, 1},   {1, 0, 1},
    {2, 1, 2},   {20, 20, 3}, {50, 50, 4}, {50, 50, 4}, {1, 0, 1},
};

// The pieces of the starting set besides the weapon (our own numbers):
// part, identifier, HP, friction (boots), weight, picture, outline.
struct Piece {
    EquipPartId::ID part;
    int id, hp, friction, weight, pic, frame;
};
const Piece kPieces[] = {
    {EquipPartId::HELMET, HelmetId::FACE, 10, 0, 0, 2, 1},
    {EquipPartId::ARMOR, ArmorId::BODY, 10, 0, 0, 2, 1},
    {EquipPartId::ARMOR, ArmorId::CLOTHES, 30, 0, 40, 3, 1},
    {EquipPartId::SHIELD, ShieldId::HAND, 0, 0, 0, 2, 1},
    {EquipPartId::BOOTS, BootsId::BAREFOOT, 0, 40, 0, 2, 1},
    {EquipPartId::BOOTS, BootsId::CLOTHSHOES, 10, 30, 30, 3, 1},
    {EquipPartId::RING, RingId::NONE, 0, 0, 0, 0, 0},
};

const Piece* FindPiece(EquipPartId::ID part, int id) {
    for (const Piece& p : kPieces)
        if (p.part == part && p.id == id) return &p;
    return nullptr;
}

int Round(float v) { return static_cast<int>(v + 0.5f); }
} // namespace

HeroStatusData::HeroStatusData() { InitHeroStatusData(0); }

void HeroStatusData::InitHeroStatusData(int setIndex) {
    mEquipSetIndex = setIndex;
    WeaponId::ID weapon = DebugStartOption::GetWeaponId();
    if (weapon == WeaponId::ZERO || !WeaponParamMaster::GetParamMap().ContainsKey(weapon)) weapon = WeaponId::WOODSWORD;
    mEquipIds.fill(0);
    mEquipIds[EquipPartId::WEAPON] = weapon;
    mEquipIds[EquipPartId::HELMET] = HelmetId::FACE;
    mEquipIds[EquipPartId::ARMOR] = ArmorId::CLOTHES;
    mEquipIds[EquipPartId::SHIELD] = ShieldId::HAND;
    mEquipIds[EquipPartId::BOOTS] = BootsId::CLOTHSHOES;
    mEquipIds[EquipPartId::RING] = RingId::NONE;
    RefreshHeroStatusData();
}

void HeroStatusData::ChangeEquipment(EquipPartId::ID part, int equipmentId) {
    if (part > EquipPartId::ZERO && part < EquipPartId::NUM) mEquipIds[part] = equipmentId;
}

int HeroStatusData::GetEquipmentId(EquipPartId::ID part) const {
    return part >= 0 && part < EquipPartId::NUM ? mEquipIds[part] : 0;
}

int HeroStatusData::GetEquipmentPicNo(EquipPartId::ID part) const {
    if (part == EquipPartId::WEAPON) return WeaponParamMaster::GetParam(GetWeaponId()).GetPicNo();
    const Piece* p = FindPiece(part, GetEquipmentId(part));
    return p ? p->pic : 0;
}

int HeroStatusData::GetEquipmentFrameNo(EquipPartId::ID part) const {
    if (part == EquipPartId::WEAPON) return WeaponParamMaster::GetParam(GetWeaponId()).GetFrameNo();
    const Piece* p = FindPiece(part, GetEquipmentId(part));
    return p ? p->frame : 0;
}

void HeroStatusData::SetTrialSkillPoint(SkillId::ID skill, int points) { mTrialSkillPointMap[skill] = points; }

void HeroStatusData::RefreshHeroStatusData() {
    mSkillPointMap.clear();
    mJumpNum = 2;
    const WeaponParamData& w = WeaponParamMaster::GetParam(GetWeaponId());
    mAttackPower = w.GetAttackPower();
    mElementId = w.GetElementId();
    mElementPower = w.GetElementPower();
    mCriticalRatio = static_cast<float>(w.GetCriticalValue()) * 0.01f;
    const Piece* boots = FindPiece(EquipPartId::BOOTS, GetEquipmentId(EquipPartId::BOOTS));
    mFrictionValue = boots ? boots->friction : 0;
    mMaxHp = 0;
    mWeight = 0;
    mDamageReflectRatio = 0.0f;
    mSlingFloatRatio = 0.8f;
    mBlowUpRatio = 1.0f;
    float gravityMul = 1.0f, elementMul = 1.0f, attackMul = 1.0f, hpMul = 1.0f, recoveryMul = 1.0f;
    for (int part = EquipPartId::HELMET; part <= EquipPartId::RING; ++part) {
        auto id = static_cast<EquipPartId::ID>(part);
        if (id == EquipPartId::WEAPON) {
            mWeight += w.GetWeight();
            for (int slot = 0; slot < 3; ++slot)
                if (w.GetSkillPoint(slot) > 0) mSkillPointMap[w.GetSkillId(slot)] += w.GetSkillPoint(slot);
            continue;
        }
        if (const Piece* p = FindPiece(id, GetEquipmentId(id))) {
            mMaxHp += p->hp;
            mWeight += p->weight;
        }
    }
    for (const auto& [skill, points] : mTrialSkillPointMap) mSkillPointMap[skill] += points;
    float weightRatio = std::clamp((static_cast<float>(mWeight) - 400.0f) / 1000.0f, 0.0f, 1.0f);
    mJumpValue = 600 - Round(weightRatio * 200.0f);
    // The starting set carries no ring.

    mCriticalRatio += static_cast<float>(GetSkillValue(SkillId::CRITUP)) * 0.01f;
    mFrictionValue -= GetSkillValue(SkillId::FRICDWN);
    mJumpValue += GetSkillValue(SkillId::JUMPUP) * 10;
    mJumpNum += GetSkillValue(SkillId::JUMPPLS);
    mSlingFloatRatio -= static_cast<float>(GetSkillLevel(SkillId::FLOATUP)) * 0.15f;
    mBlowUpRatio += static_cast<float>(GetSkillValue(SkillId::BLOWUP)) * 0.01f;
    attackMul += static_cast<float>(GetSkillValue(SkillId::ATKUP)) * 0.01f;
    WeaponTypeId::ID type = w.GetWeaponTypeId();
    if (type >= WeaponTypeId::SWORD && type <= WeaponTypeId::BOW)
        attackMul += static_cast<float>(GetSkillValue(static_cast<SkillId::ID>(type + 8))) * 0.01f;
    mAttackPower = Round(attackMul * static_cast<float>(mAttackPower));
    mMaxHp = Round((hpMul + static_cast<float>(GetSkillValue(SkillId::HPUP)) * 0.01f) * static_cast<float>(mMaxHp));
    mElementPower =
        Round((elementMul + static_cast<float>(GetSkillValue(SkillId::ELMUP)) * 0.01f) * static_cast<float>(mElementPower));
    mRecoveryPower = Round((recoveryMul + static_cast<float>(GetSkillValue(SkillId::RCVUP)) * 0.01f) *
                           (static_cast<float>(mMaxHp) * 0.05f));
    mSeekRecoveryRatio = static_cast<float>(GetSkillValue(SkillId::SEEKRCV)) * 0.01f;
    mDropUpNum = GetSkillValue(SkillId::DROPUP);
    mDamageReflectRatio += static_cast<float>(GetSkillValue(SkillId::REFLECTOR)) * 0.01f;
    mNowHp = mPrevHp = mMaxHp;
    mJumpPower = static_cast<float>(mJumpValue) / 1000.0f * 2.2f + 0.2f;
    mFrictionPower = static_cast<float>(mFrictionValue) / 100.0f * 3.0f + 0.5f;
    mMyGravity = gravityMul * GameConst::GRAVITY;
    if (GetSkillLevel(SkillId::BARROW) > 0)
        mArrowId = GetSkillLevel(SkillId::PARROW) == 0 ? BulletId::BLAST_ARROW : BulletId::B_P_ARROW;
    else if (GetSkillLevel(SkillId::PARROW) > 0)
        mArrowId = BulletId::PENETRATING_ARROW;
    else
        mArrowId = BulletId::ARROW;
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
    if (skill <= SkillId::ZERO || skill >= SkillId::NUM) return 0;
    return std::min(GetSkillPoint(skill) / GameConst::SKILL_LEVEL_UP_POINT, kSkills[skill].maxLevel);
}

int HeroStatusData::GetSkillValue(SkillId::ID skill) const {
    int level = GetSkillLevel(skill);
    if (level <= 0) return 0;
    return kSkills[skill].base + kSkills[skill].step * (level - 1);
}
