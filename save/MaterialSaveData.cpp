// SPDX-License-Identifier: MIT
#include "save/MaterialSaveData.h"

#include "equipment/EquipmentParamData.h"
#include "ids/GameConst.h"
#include "ids/MaterialId.h"
#include "save/SaveRepairLog.h"

#include <algorithm>
#include <cstddef>

namespace {
// One unit of the upper coin part, in coins: upper 2 with lower 5 stands for 2000000005.
constexpr int64_t COIN_PART = 1000000000;
}

bool MaterialSaveData::IsMaterialId(int id) {
    return id >= MaterialId::COIN && id < MaterialId::NUM;
}

// Leaves the array empty; the next method that calls CheckNumArray fills in the starting values.
void MaterialSaveData::InitMaterialSaveData() {
    mNumArray.clear();
}

// Only grows the array, so counts already held keep their values. New coin entries start at 0 and
// not -1, because AddHasNum counts the upper part up directly: from -1 the first carry would give
// 0 and lose a whole part.
void MaterialSaveData::CheckNumArray() {
    size_t old = mNumArray.size();
    if (old >= static_cast<size_t>(MaterialId::NUM)) return;
    mNumArray.resize(MaterialId::NUM);
    for (size_t i = old; i < mNumArray.size(); ++i)
        mNumArray[i] = (i == MaterialId::G_COIN || i == MaterialId::COIN) ? 0 : -1;
}

// For COIN this is the lower part alone; GetCoinNum joins both parts.
int MaterialSaveData::GetHasNum(int id) {
    if (!IsMaterialId(id)) return 0;
    CheckNumArray();
    return mNumArray[id] < 0 ? 0 : mNumArray[id];
}

// Stores the count as given. With 0 the material still counts as obtained for IsGetOnce, with -1
// it does not.
void MaterialSaveData::SetHasNum(int id, int count) {
    if (!IsMaterialId(id)) return;
    CheckNumArray();
    mNumArray[id] = count;
}

void MaterialSaveData::AddHasNum(int id, int add) {
    if (!IsMaterialId(id)) return;
    CheckNumArray();
    // -1 is a mark and not an amount, so adding 5 to it gives 5, not 4. The sum is 64-bit so that
    // it cannot overflow before the limits below are applied.
    int64_t result = mNumArray[id] == -1 ? add : static_cast<int64_t>(mNumArray[id]) + add;
    if (id == MaterialId::COIN) {
        int& upper = mNumArray[MaterialId::G_COIN];
        while (result > GameConst::MAX_INT_VALUE) {
            // With the upper part at its cap the coins are full: the lower
            // part stays at its top instead of wrapping to a smaller count.
            if (upper >= GameConst::MAX_INT_VALUE) {
                result = GameConst::MAX_INT_VALUE;
                break;
            }
            // Carries one unit up: 999999999 plus 5 is 1000000004, which leaves 4 here and one
            // more in the upper part.
            result -= COIN_PART;
            ++upper;
        }
    } else if (result > GameConst::MAX_INT_VALUE) {
        result = GameConst::MAX_INT_VALUE;
    }
    if (result < INT32_MIN) result = INT32_MIN;
    mNumArray[id] = static_cast<int>(result);
}

bool MaterialSaveData::UseNum(int id, int amount) {
    if (!IsMaterialId(id)) return false;
    CheckNumArray();
    if (mNumArray[id] >= amount) {
        mNumArray[id] -= amount;
        return true;
    }
    // Borrows one upper unit when the lower part is too small: lower 5 and amount 10 leave 5 +
    // 1000000000 - 10 = 999999995.
    if (id == MaterialId::COIN && mNumArray[MaterialId::G_COIN] > 0) {
        mNumArray[MaterialId::G_COIN] -= 1;
        mNumArray[id] = static_cast<int>(mNumArray[id] + COIN_PART - amount);
        return true;
    }
    return false;
}

int64_t MaterialSaveData::GetCoinNum() {
    CheckNumArray();
    int64_t upper = mNumArray[MaterialId::G_COIN] < 0 ? 0 : mNumArray[MaterialId::G_COIN];
    int64_t lower = mNumArray[MaterialId::COIN] < 0 ? 0 : mNumArray[MaterialId::COIN];
    return upper * COIN_PART + lower;
}

int MaterialSaveData::GetCoinPartNum(bool upper) {
    CheckNumArray();
    return mNumArray[upper ? MaterialId::G_COIN : MaterialId::COIN];
}

int MaterialSaveData::CalcTotalMaterialNum() {
    CheckNumArray();
    int64_t sum = 0;
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) {
        if (mNumArray[id] > 0) sum += mNumArray[id];
        // Stops as soon as the cap is reached, so the sum always fits the int returned.
        if (sum > GameConst::MAX_INT_VALUE - 1) return GameConst::MAX_INT_VALUE;
    }
    return static_cast<int>(sum);
}

// A material used up to 0 still counts as obtained; only a negative entry does not.
bool MaterialSaveData::IsGetOnce(int id) {
    if (!IsMaterialId(id)) return false;
    CheckNumArray();
    return mNumArray[id] >= 0;
}

bool MaterialSaveData::IsReferenceableEquipment(const EquipmentParamData& row) {
    for (int slot = 0; slot < GameConst::MAX_EQUIPMENT_MATERIAL_NUM; ++slot) {
        MaterialId::ID id = row.GetNeedMaterialId(slot);
        // ZERO marks a slot without a material, so a row with no materials at all passes.
        if (id != MaterialId::ZERO && !IsGetOnce(id)) return false;
    }
    return true;
}

void MaterialSaveData::ClampLoadedValues(SaveRepairLog& log) {
    // Covers only entries that were loaded; a short array is not grown here but by CheckNumArray
    // later.
    size_t n = std::min(mNumArray.size(), static_cast<size_t>(MaterialId::NUM));
    for (size_t id = MaterialId::G_COIN; id < n; ++id) {
        bool coin = id == MaterialId::G_COIN || id == MaterialId::COIN;
        log.Clamp("mNumArray[" + std::to_string(id) + "]", mNumArray[id], coin ? 0 : -1, GameConst::MAX_INT_VALUE);
    }
}
