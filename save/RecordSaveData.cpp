// SPDX-License-Identifier: MIT
#include "save/RecordSaveData.h"

#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "save/ColosseumCheckValue.h"
#include "save/SaveArrayUtil.h"
#include "save/SaveRepairLog.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {
// Keeps all-time records in memory: kill counts and created flags in arrays indexed by id, and the
// colosseum best as plain numbers with two packed equipment words. Reads accept an array that is
// empty or too short and answer 0 or false, while writes first grow it to the full count for its
// kind. Setters that return a bool report whether something changed. The colosseum fields are
// replaced together, and the check value is made anew from time and score whenever those two are
// set here.
bool FlagAt(const std::vector<bool>& a, int id) {
    return id >= 0 && static_cast<size_t>(id) < a.size() && a[id];
}

// An id outside 0 .. num - 1 is refused before the array is touched. A valid id grows the array
// even when the flag written is false.
bool SetFlag(std::vector<bool>& a, int id, int num, bool flg) {
    if (id < 0 || id >= num) return false;
    SaveArrayUtil::Grow(a, static_cast<size_t>(num), false);
    // The old flag has to be compared before it is overwritten, or the result would always be
    // false.
    bool changed = a[id] != flg;
    a[id] = flg;
    return changed;
}

int CountTrue(const std::vector<bool>& a) {
    return static_cast<int>(std::count(a.begin(), a.end(), true));
}

// The id of group `group` of a packed equipment word; 1 (the bare piece) for
// an id at or above the part's count.
int EquipGroup(int word, int group, int num) {
    // In 1012003045, group 0 is 12, group 1 is 3 and group 2 is 45. A word of 0, as after a reset,
    // gives id 0 and not the bare piece.
    int id = SaveArrayUtil::PackedGroup(word, group);
    return id >= num ? 1 : id;
}
} // namespace

// Clears the best combo along with the colosseum best; kills and created flags stay.
void RecordSaveData::ResetColosseum() {
    mMaxComboNum = 0;
    mColosseumScore = 0;
    mColosseumComboNum = 0;
    mColosseumTime = 0;
    mColosseumEquip1 = 0;
    mColosseumEquip2 = 0;
    // Marks the reset as done, so that CheckScoreResetValue does not wipe later records again.
    mScoreResetValue = GameConst::SCORE_RESET_TARGET_VALUE;
    // The check value must match the stored pair, here time 0 and score 0, in that argument order.
    mRandomSeed = CreateColosseumCheckValue(0, 0);
}

void RecordSaveData::InitRecordSaveData() {
    *this = RecordSaveData();
    // Has to follow the assignment, which would otherwise put the reset marker and the check value
    // back to 0.
    ResetColosseum();
}

// True means the records were just wiped, once for a record whose marker is below the target;
// kills and created flags survive.
bool RecordSaveData::CheckScoreResetValue() {
    if (mScoreResetValue >= GameConst::SCORE_RESET_TARGET_VALUE) return false;
    ResetColosseum();
    return true;
}

// Equalling the best is not an update.
bool RecordSaveData::UpdateMaxComboNum(int num) {
    if (num <= mMaxComboNum) return false;
    mMaxComboNum = num;
    return true;
}

bool RecordSaveData::UpdateColosseumScore(int score, int comboNum, int time, const HeroStatusData& heroSt) {
    // A tie keeps the earlier run with its time and equipment, and after a reset a score of 0 is
    // not recorded.
    if (score <= mColosseumScore) return false;
    mColosseumScore = score;
    mColosseumComboNum = comboNum;
    mColosseumTime = time;
    // Forces each id into 0 .. 999 so that it cannot spill into a neighbouring group; -1 becomes
    // 999.
    auto id = [&heroSt](EquipPartId::ID part) { return ((heroSt.GetEquipmentId(part) % 1000) + 1000) % 1000; };
    // Weapon 12, shield 3 and helmet 45 pack to 1012003045. The largest possible word, 1999999999,
    // still fits a 32-bit int.
    mColosseumEquip1 = 1000000000 + id(EquipPartId::WEAPON) * 1000000 + id(EquipPartId::SHIELD) * 1000 + id(EquipPartId::HELMET);
    mColosseumEquip2 = 1000000000 + id(EquipPartId::ARMOR) * 1000000 + id(EquipPartId::BOOTS) * 1000 + id(EquipPartId::RING);
    // Must use the same time and score as stored above, so any new code that changes either has to
    // renew it too.
    mRandomSeed = CreateColosseumCheckValue(time, score);
    return true;
}

// The group numbers must mirror the packing order in UpdateColosseumScore: weapon, shield, helmet
// in the first word, armor, boots, ring in the second.
int RecordSaveData::GetColosseumWeaponId() const { return EquipGroup(mColosseumEquip1, 0, WeaponId::NUM); }
int RecordSaveData::GetColosseumShieldId() const { return EquipGroup(mColosseumEquip1, 1, ShieldId::NUM); }
int RecordSaveData::GetColosseumHelmetId() const { return EquipGroup(mColosseumEquip1, 2, HelmetId::NUM); }
int RecordSaveData::GetColosseumArmorId() const { return EquipGroup(mColosseumEquip2, 0, ArmorId::NUM); }
int RecordSaveData::GetColosseumBootsId() const { return EquipGroup(mColosseumEquip2, 1, BootsId::NUM); }
int RecordSaveData::GetColosseumRingId() const { return EquipGroup(mColosseumEquip2, 2, RingId::NUM); }

int RecordSaveData::GetKillNum(MonsterId::ID id) const {
    int i = static_cast<int>(id);
    // The array may be empty or shorter than the monster list; a kind it does not reach has no
    // kills.
    if (i < 0 || static_cast<size_t>(i) >= mMonsterKillArray.size()) return 0;
    return mMonsterKillArray[i];
}

void RecordSaveData::AddKillNum(MonsterId::ID id, int num) {
    int i = static_cast<int>(id);
    if (i < 0 || i >= MonsterId::NUM) return;
    // Grows the array first, so that the index below is valid even on the very first kill.
    CheckMonsterKillArray();
    // Added in 64 bits, since the sum could overflow an int before the clamp brings it back into
    // range.
    int64_t r = static_cast<int64_t>(mMonsterKillArray[i]) + num;
    mMonsterKillArray[i] = static_cast<int>(std::clamp<int64_t>(r, INT32_MIN, GameConst::MAX_INT_VALUE));
}

void RecordSaveData::CheckMonsterKillArray() {
    SaveArrayUtil::Grow(mMonsterKillArray, static_cast<size_t>(MonsterId::NUM), 0);
}

// A kind with 29 kills is not counted, one with 30 is; an empty array gives 0.
int RecordSaveData::CountCollectMonsterNum() const {
    return static_cast<int>(std::count_if(mMonsterKillArray.begin(), mMonsterKillArray.end(),
                                          [](int k) { return k >= COLLECT_KILL_NUM; }));
}

// The enum type of the id selects the overload and with it the array, so a plain int must be cast
// to the right part's enum.
bool RecordSaveData::IsCreated(WeaponId::ID id) const { return FlagAt(mCreateWeaponArray, id); }
bool RecordSaveData::IsCreated(ShieldId::ID id) const { return FlagAt(mCreateShieldArray, id); }
bool RecordSaveData::IsCreated(HelmetId::ID id) const { return FlagAt(mCreateHelmetArray, id); }
bool RecordSaveData::IsCreated(ArmorId::ID id) const { return FlagAt(mCreateArmorArray, id); }
bool RecordSaveData::IsCreated(BootsId::ID id) const { return FlagAt(mCreateBootsArray, id); }
bool RecordSaveData::IsCreated(RingId::ID id) const { return FlagAt(mCreateRingArray, id); }

bool RecordSaveData::SetCreateFlg(WeaponId::ID id, bool flg) { return SetFlag(mCreateWeaponArray, id, WeaponId::NUM, flg); }
bool RecordSaveData::SetCreateFlg(ShieldId::ID id, bool flg) { return SetFlag(mCreateShieldArray, id, ShieldId::NUM, flg); }
bool RecordSaveData::SetCreateFlg(HelmetId::ID id, bool flg) { return SetFlag(mCreateHelmetArray, id, HelmetId::NUM, flg); }
bool RecordSaveData::SetCreateFlg(ArmorId::ID id, bool flg) { return SetFlag(mCreateArmorArray, id, ArmorId::NUM, flg); }
bool RecordSaveData::SetCreateFlg(BootsId::ID id, bool flg) { return SetFlag(mCreateBootsArray, id, BootsId::NUM, flg); }
bool RecordSaveData::SetCreateFlg(RingId::ID id, bool flg) { return SetFlag(mCreateRingArray, id, RingId::NUM, flg); }

int RecordSaveData::CountCreatedEquipment(EquipPartId::ID partId) const {
    switch (partId) {
    case EquipPartId::WEAPON: return CountTrue(mCreateWeaponArray);
    case EquipPartId::SHIELD: return CountTrue(mCreateShieldArray);
    case EquipPartId::HELMET: return CountTrue(mCreateHelmetArray);
    case EquipPartId::ARMOR: return CountTrue(mCreateArmorArray);
    case EquipPartId::BOOTS: return CountTrue(mCreateBootsArray);
    case EquipPartId::RING: return CountTrue(mCreateRingArray);
    default: return 0;
    }
}

// These lengthen a missing or short array to the part's count, filling with false; existing flags
// keep their indexes.
void RecordSaveData::CheckCreateWeaponArray() { SaveArrayUtil::Grow(mCreateWeaponArray, WeaponId::NUM, false); }
void RecordSaveData::CheckCreateShieldArray() { SaveArrayUtil::Grow(mCreateShieldArray, ShieldId::NUM, false); }
void RecordSaveData::CheckCreateHelmetArray() { SaveArrayUtil::Grow(mCreateHelmetArray, HelmetId::NUM, false); }
void RecordSaveData::CheckCreateArmorArray() { SaveArrayUtil::Grow(mCreateArmorArray, ArmorId::NUM, false); }
void RecordSaveData::CheckCreateBootsArray() { SaveArrayUtil::Grow(mCreateBootsArray, BootsId::NUM, false); }
void RecordSaveData::CheckCreateRingArray() { SaveArrayUtil::Grow(mCreateRingArray, RingId::NUM, false); }

void RecordSaveData::ClampLoadedValues(SaveRepairLog& log) {
    // Walks only the entries present, so an empty array stays empty. The index goes into the
    // logged name, as in mMonsterKillArray[7].
    for (size_t i = 0; i < mMonsterKillArray.size(); ++i)
        log.Clamp("mMonsterKillArray[" + std::to_string(i) + "]", mMonsterKillArray[i], 0, GameConst::MAX_INT_VALUE);
    log.Clamp("mMaxComboNum", mMaxComboNum, 0, GameConst::MAX_INT_VALUE);
}
