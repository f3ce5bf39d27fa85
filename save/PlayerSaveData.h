// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"

#include <vector>

// The player's equipment sets (file "player"). Each set is two packed words:
// weapon, shield, helmet indexes in the first, armor, boots, ring in the
// second; an index is a position in that part's equipment box.
class PlayerSaveData {
public:
    static constexpr const char* CLASS_NAME = "PlayerSaveData";

    int mEquipSetIndex = 0;
    int mMaxEquipSetNum = 1;
    std::vector<int> mEquipSetWeaponShieldHelmetArray;
    std::vector<int> mEquipSetArmorBootsRingArray;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.Int("mEquipSetIndex", s.mEquipSetIndex);
        v.Int("mMaxEquipSetNum", s.mMaxEquipSetNum);
        v.IntArray("mEquipSetWeaponShieldHelmetArray", s.mEquipSetWeaponShieldHelmetArray);
        v.IntArray("mEquipSetArmorBootsRingArray", s.mEquipSetArmorBootsRingArray);
    }

    void InitPlayerSaveData();
    void SetEquipSetIndexes(int set, int weapon, int shield, int helmet, int armor, int boots, int ring);
    // Replaces one part's index in the set; a part outside HELMET .. RING changes nothing.
    void SetEquipSetIndexes(int set, EquipPartId::ID part, int index);
    // 0 for a part outside HELMET .. RING or a set without an entry.
    int GetIndexAtEquipSet(int set, EquipPartId::ID part);
    int GetIndexAtCurrentEquipSet(EquipPartId::ID part);
    void CopyEquipSetIndexes(int fromSet, int toSet);
    // Both arrays get at least mMaxEquipSetNum entries (never more than the
    // game's set limit), new entries 0.
    void CheckEquipSetArray();
};
