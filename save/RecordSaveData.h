// SPDX-License-Identifier: MIT
#pragma once
#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/EquipPartId.h"
#include "ids/HelmetId.h"
#include "ids/MonsterId.h"
#include "ids/RingId.h"
#include "ids/ShieldId.h"
#include "ids/WeaponId.h"

#include <vector>

class HeroStatusData;
class SaveRepairLog;

// All-time records (file "record"): kills per monster kind, which equipment
// has ever been created, the best combo and the colosseum best with its
// check value. Arrays are absent (empty) until first needed.
class RecordSaveData {
public:
    static constexpr const char* CLASS_NAME = "RecordSaveData";

    std::vector<int> mMonsterKillArray;
    std::vector<bool> mCreateWeaponArray;
    std::vector<bool> mCreateShieldArray;
    std::vector<bool> mCreateHelmetArray;
    std::vector<bool> mCreateArmorArray;
    std::vector<bool> mCreateBootsArray;
    std::vector<bool> mCreateRingArray;
    int mScoreResetValue = 0;
    int mMaxComboNum = 0;
    int mColosseumScore = 0;
    int mColosseumComboNum = 0;
    int mColosseumTime = 0;
    int mColosseumEquip1 = 0;
    int mColosseumEquip2 = 0;
    int mRandomSeed = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.IntArray("mMonsterKillArray", s.mMonsterKillArray);
        v.BoolArray("mCreateWeaponArray", s.mCreateWeaponArray);
        v.BoolArray("mCreateShieldArray", s.mCreateShieldArray);
        v.BoolArray("mCreateHelmetArray", s.mCreateHelmetArray);
        v.BoolArray("mCreateArmorArray", s.mCreateArmorArray);
        v.BoolArray("mCreateBootsArray", s.mCreateBootsArray);
        v.BoolArray("mCreateRingArray", s.mCreateRingArray);
        v.Int("mScoreResetValue", s.mScoreResetValue);
        v.Int("mMaxComboNum", s.mMaxComboNum);
        v.Int("mColosseumScore", s.mColosseumScore);
        v.Int("mColosseumComboNum", s.mColosseumComboNum);
        v.Int("mColosseumTime", s.mColosseumTime);
        v.Int("mColosseumEquip1", s.mColosseumEquip1);
        v.Int("mColosseumEquip2", s.mColosseumEquip2);
        v.Int("mRandomSeed", s.mRandomSeed);
    }

    void InitRecordSaveData();
    bool CheckScoreResetValue();
    bool UpdateMaxComboNum(int num);
    // A better colosseum score stores score, combo, time, the six worn
    // pieces and the check value of time and score.
    bool UpdateColosseumScore(int score, int comboNum, int time, const HeroStatusData& heroSt);

    int GetColosseumWeaponId() const;
    int GetColosseumShieldId() const;
    int GetColosseumHelmetId() const;
    int GetColosseumArmorId() const;
    int GetColosseumBootsId() const;
    int GetColosseumRingId() const;

    int GetKillNum(MonsterId::ID id) const;
    void AddKillNum(MonsterId::ID id, int num);
    void CheckMonsterKillArray();
    int CountCollectMonsterNum() const;

    bool IsCreated(WeaponId::ID id) const;
    bool IsCreated(ShieldId::ID id) const;
    bool IsCreated(HelmetId::ID id) const;
    bool IsCreated(ArmorId::ID id) const;
    bool IsCreated(BootsId::ID id) const;
    bool IsCreated(RingId::ID id) const;
    // True when the stored flag changed; false for an id beyond the set.
    bool SetCreateFlg(WeaponId::ID id, bool flg);
    bool SetCreateFlg(ShieldId::ID id, bool flg);
    bool SetCreateFlg(HelmetId::ID id, bool flg);
    bool SetCreateFlg(ArmorId::ID id, bool flg);
    bool SetCreateFlg(BootsId::ID id, bool flg);
    bool SetCreateFlg(RingId::ID id, bool flg);
    int CountCreatedEquipment(EquipPartId::ID partId) const;

    void CheckCreateWeaponArray();
    void CheckCreateShieldArray();
    void CheckCreateHelmetArray();
    void CheckCreateArmorArray();
    void CheckCreateBootsArray();
    void CheckCreateRingArray();

    // Kill counts and the best combo read from a file kept to 0 ..
    // 999999999; each repair logged. The colosseum best is left as it is:
    // its check value tells whether it can be trusted.
    void ClampLoadedValues(SaveRepairLog& log);

    // Kills at which a monster kind counts as collected.
    static constexpr int COLLECT_KILL_NUM = 30;

private:
    void ResetColosseum();
};
