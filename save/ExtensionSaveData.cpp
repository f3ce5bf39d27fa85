// SPDX-License-Identifier: MIT
#include "save/ExtensionSaveData.h"

#include "ids/ExtensionId.h"
#include "save/SaveArrayUtil.h"

#include <cstdint>

// Keeps one level per extension in an array that starts empty, reads as 0 where it has no entry,
// and grows to ExtensionId::NUM on the first valid write.
void ExtensionSaveData::InitExtensionSaveData() {
    mLevelArray.clear();
}

int ExtensionSaveData::GetLevel(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= mLevelArray.size()) return 0;
    return mLevelArray[id];
}

void ExtensionSaveData::SetLevel(int id, int level) {
    if (id < 0 || id >= ExtensionId::NUM) return;
    CheckLevelArray();
    mLevelArray[id] = level;
}

int ExtensionSaveData::CalcTotalLevel() const {
    // Two entries of 2000000000 would overflow an int, so the sum is 64-bit and then held at
    // INT32_MAX.
    int64_t sum = 0;
    for (int v : mLevelArray) sum += v;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int>(sum);
}

void ExtensionSaveData::CheckLevelArray() {
    SaveArrayUtil::Grow(mLevelArray, static_cast<size_t>(ExtensionId::NUM), 0);
}
