// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

class EquipmentParamData;
class SaveRepairLog;

// Counts of materials and coins held (file "material"), indexed by MaterialId.
// -1 means never obtained. Coins are kept in two parts: entry G_COIN is the
// upper part, entry COIN the lower part in 0 .. 999999999.
class MaterialSaveData {
public:
    static constexpr const char* CLASS_NAME = "MaterialSaveData";

    std::vector<int> mNumArray;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.IntArray("mNumArray", s.mNumArray);
    }

    // Material operations take identifiers COIN (3) .. 95 only; others do
    // nothing, give 0 or give false.
    void InitMaterialSaveData();
    int GetHasNum(int id);
    void SetHasNum(int id, int count);
    void AddHasNum(int id, int add);
    bool UseNum(int id, int amount);
    int64_t GetCoinNum();
    int GetCoinPartNum(bool upper);
    int CalcTotalMaterialNum();
    bool IsGetOnce(int id);
    // False when one of the entry's recipe materials is set but was never
    // obtained: the recipe is not shown yet.
    bool IsReferenceableEquipment(const EquipmentParamData& row);
    void CheckNumArray();
    // Every count read from a file brought into its range (coin parts 0 ..
    // 999999999, materials -1 .. 999999999); each repair logged.
    void ClampLoadedValues(SaveRepairLog& log);

private:
    static bool IsMaterialId(int id);
};
