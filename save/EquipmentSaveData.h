// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

class EquipmentParamData;
class SaveRepairLog;

// One part's equipment box (files "eq" per part). Each position holds a
// piece as its data value 1000000000 + id*1000000 + level*1000 + option;
// 0 or less is an empty position. Position 0 holds the bare entry.
class EquipmentSaveData {
public:
    static constexpr const char* CLASS_NAME = "EquipmentSaveData";
    static constexpr int BARE_DATA_VALUE = 1001001000;

    int mMaxDataNum = 1;
    std::vector<int> mDataValueArray;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.Int("mMaxDataNum", s.mMaxDataNum);
        v.IntArray("mDataValueArray", s.mDataValueArray);
    }

    void InitEquipmentSaveData();
    // Grows the array to mMaxDataNum positions (new ones 0).
    void CheckDataValueArray();
    int GetMaxDataNum() const { return mMaxDataNum; }
    int CountDataNum();
    // The position used, or -1 when the box is full.
    int AddDataValue(int dataValue);
    void SetDataValue(int position, int dataValue);
    int GetDataValue(int position);
    // Positions 1 .. end only; later pieces move down by one.
    void DeleteDataValue(int position);

    static int DataValue2Level(int value);
    static int DataValue2Opt(int value);
    static int DataValue2Id(int value);
    static int DataValue2WeaponId(int value);
    static int DataValue2ShieldId(int value);
    static int DataValue2HelmetId(int value);
    static int DataValue2ArmorId(int value);
    static int DataValue2BootsId(int value);
    static int DataValue2RingId(int value);
    // The part's catalog row for the decoded identifier (the ZERO armor row
    // for a part outside HELMET .. RING).
    static const EquipmentParamData& DataValue2Param(int part, int value);

    static int CreateDataValue(int id, int level, int opt);
    static int CreateWeaponDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateShieldDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateHelmetDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateArmorDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateBootsDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateRingDataValue(int id, int level, int opt) { return CreateDataValue(id, level, opt); }
    static int CreateNewLevelDataValue(int oldValue, int newLevel);
    static int CreateNewOptDataValue(int oldValue, int newOpt);

    // Read from the file of a part: position 0 holds the bare entry, and a
    // piece whose identifier has no row in the part's catalog becomes the
    // bare entry (positions keep their places, so the sets stay right);
    // each repair logged.
    void ClampLoadedValues(int part, SaveRepairLog& log);

    // The largest box a record may ask for; the box extension's top level.
    static constexpr int MAX_BOX_SIZE = 99;

private:
    void LogList(const char* when) const;
};
