// SPDX-License-Identifier: MIT
#include "save/PlayerSaveData.h"

#include "ids/GameConst.h"
#include "save/SaveArrayUtil.h"

#include <algorithm>

namespace {
// Which word and group of a set hold a part's index; false for other parts.
bool PartSlot(EquipPartId::ID part, bool& firstWord, int& group) {
    switch (part) {
    case EquipPartId::WEAPON: firstWord = true; group = 0; return true;
    case EquipPartId::SHIELD: firstWord = true; group = 1; return true;
    case EquipPartId::HELMET: firstWord = true; group = 2; return true;
    case EquipPartId::ARMOR: firstWord = false; group = 0; return true;
    case EquipPartId::BOOTS: firstWord = false; group = 1; return true;
    case EquipPartId::RING: firstWord = false; group = 2; return true;
    // Both outputs stay unset here, so callers must test the result before they use them.
    default: return false;
    }
}
} // namespace

// The set count must be 1 before the last call: SetEquipSetIndexes grows the cleared arrays to
// that count and only then can write set 0.
void PlayerSaveData::InitPlayerSaveData() {
    mEquipSetIndex = 0;
    mMaxEquipSetNum = 1;
    mEquipSetWeaponShieldHelmetArray.clear();
    mEquipSetArmorBootsRingArray.clear();
    SetEquipSetIndexes(0, 0, 0, 0, 0, 0, 0);
}

void PlayerSaveData::CheckEquipSetArray() {
    // A negative count becomes 0 and one above the limit is cut to it, before the cast to size_t,
    // where a negative number would turn huge. The field itself is not changed.
    int need = std::clamp(mMaxEquipSetNum, 0, GameConst::MAX_EQUIP_SET_NUM);
    SaveArrayUtil::Grow(mEquipSetWeaponShieldHelmetArray, static_cast<size_t>(need), 0);
    SaveArrayUtil::Grow(mEquipSetArmorBootsRingArray, static_cast<size_t>(need), 0);
}

void PlayerSaveData::SetEquipSetIndexes(int set, int weapon, int shield, int helmet, int armor, int boots,
                                        int ring) {
    CheckEquipSetArray();
    // The arrays come from a file and may differ in length; a set is written only when both have
    // an entry for it, so that its two words stay together.
    if (set < 0 || static_cast<size_t>(set) >= std::min(mEquipSetWeaponShieldHelmetArray.size(),
                                                        mEquipSetArmorBootsRingArray.size()))
        return;
    using SaveArrayUtil::ToGroup;
    mEquipSetWeaponShieldHelmetArray[set] = SaveArrayUtil::Pack(ToGroup(weapon), ToGroup(shield), ToGroup(helmet));
    mEquipSetArmorBootsRingArray[set] = SaveArrayUtil::Pack(ToGroup(armor), ToGroup(boots), ToGroup(ring));
}

void PlayerSaveData::SetEquipSetIndexes(int set, EquipPartId::ID part, int index) {
    bool first;
    int group;
    if (!PartSlot(part, first, group)) return;
    CheckEquipSetArray();
    std::vector<int>& words = first ? mEquipSetWeaponShieldHelmetArray : mEquipSetArmorBootsRingArray;
    if (set < 0 || static_cast<size_t>(set) >= words.size()) return;
    int g[3];
    // One part cannot be written alone, as three share a word. All three are unpacked, one is
    // replaced and the word is packed again: weapon 2, shield 1, helmet 1 with shield set to 4
    // becomes 2, 4, 1.
    for (int i = 0; i < 3; ++i) g[i] = SaveArrayUtil::PackedGroup(words[set], i);
    g[group] = SaveArrayUtil::ToGroup(index);
    words[set] = SaveArrayUtil::Pack(g[0], g[1], g[2]);
}

// 0 is also a valid place in a box, so the result does not tell a missing set from a piece at
// place 0.
int PlayerSaveData::GetIndexAtEquipSet(int set, EquipPartId::ID part) {
    bool first;
    int group;
    if (!PartSlot(part, first, group)) return 0;
    CheckEquipSetArray();
    const std::vector<int>& words = first ? mEquipSetWeaponShieldHelmetArray : mEquipSetArmorBootsRingArray;
    if (set < 0 || static_cast<size_t>(set) >= words.size()) return 0;
    return SaveArrayUtil::PackedGroup(words[set], group);
}

// A current set number without an entry gives 0, through the check in GetIndexAtEquipSet.
int PlayerSaveData::GetIndexAtCurrentEquipSet(EquipPartId::ID part) {
    return GetIndexAtEquipSet(mEquipSetIndex, part);
}

// Copies the packed words whole, so all six parts go over at once. Only box positions are copied:
// afterwards both sets point to the same pieces. If either set has no entry, nothing changes.
void PlayerSaveData::CopyEquipSetIndexes(int fromSet, int toSet) {
    CheckEquipSetArray();
    size_t n = std::min(mEquipSetWeaponShieldHelmetArray.size(), mEquipSetArmorBootsRingArray.size());
    if (fromSet < 0 || toSet < 0 || static_cast<size_t>(fromSet) >= n || static_cast<size_t>(toSet) >= n) return;
    mEquipSetWeaponShieldHelmetArray[toSet] = mEquipSetWeaponShieldHelmetArray[fromSet];
    mEquipSetArmorBootsRingArray[toSet] = mEquipSetArmorBootsRingArray[fromSet];
}
