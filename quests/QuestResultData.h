// SPDX-License-Identifier: MIT
#pragma once
#include "ids/MaterialId.h"
#include "ids/MonsterId.h"
#include "ids/WeaponTypeId.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class HeroStatusData;
class StageParamData;

// The outcome of one quest: kills by kind, pickups by material, damage
// taken, the hero's state at the end, the stars of the three missions, the
// perfect bonus and the new-record mark.
class QuestResultData {
public:
    QuestResultData();

    int mRetryNum = 0;
    int mRank = 1;
    int mStageNo = 1;
    int mNowHp = 0;
    int mMaxHp = 0;
    int mAttackPower = 0;
    WeaponTypeId::ID mWeaponTypeId = WeaponTypeId::ZERO;
    int mMaxComboNum = 0;
    int64_t mTotalDamage = 0;
    int mTotalKillNum = 0;
    int mTotalCoinNum = 0;
    int mTotalMaterialNum = 0;
    std::map<MonsterId::ID, int> mKillMonsterMap;
    std::map<MaterialId::ID, int> mGetMaterialMap;
    // The keys of the two maps in the order they first came in (kills and
    // pickups are listed that way on the result page).
    std::vector<MonsterId::ID> mKillMonsterOrder;
    std::vector<MaterialId::ID> mGetMaterialOrder;
    std::array<bool, 3> mResultStarArray{};
    bool mNewRecord = false;
    int mPerfectBonusRewardIndex = -1;
    // Kept for the result board: the stars counted at the end, whether the
    // end was reached, and the play time in seconds.
    int mStarNum = 0;
    bool mFinishFlg = false;
    float mPlayTime = 0.0f;

    // Clears everything but the retry count.
    void InitQuestResultData();
    void ResetKillMonster();
    void ResetGetMaterial();
    void AddKillMonster(MonsterId::ID id);
    void AddGetMaterial(MaterialId::ID id, int num = 1);
    int GetKillMonsterNum(MonsterId::ID id) const;
    int GetGetMaterialNum(MaterialId::ID id) const;
    int CalcAllKillNum() const;
    int GetTotalKillNum() const { return mTotalKillNum; }
    // Completes the result from the hero's state and checks the stage's
    // missions (none after a defeat); a perfect quest draws its bonus.
    void SetFinishState(const HeroStatusData* heroSt, int rank, int stageNo, const StageParamData& stageParam);
    bool CheckClearStar(int questIdx) const;
    int CountStarNum() const;
    float CalcHpRatio() const;
    // "now/max (ratio.xx%)".
    std::string CreateHeroHpStr() const;
};
