// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

// Purchased extension levels (file "extension"), indexed by ExtensionId.
class ExtensionSaveData {
public:
    static constexpr const char* CLASS_NAME = "ExtensionSaveData";

    std::vector<int> mLevelArray;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.IntArray("mLevelArray", s.mLevelArray);
    }

    void InitExtensionSaveData();
    // 0 without an array or for an id beyond it.
    int GetLevel(int id) const;
    // For ids 0 .. 3 only.
    void SetLevel(int id, int level);
    // Sum of all entries (entry 0 included).
    int CalcTotalLevel() const;
    void CheckLevelArray();
};
