#pragma once
#include "frame/ids/MaterialId.h"
#include "frame/ids/MonsterId.h"

#include <cstdint>
#include <map>

class HeroStatusData;
class StageParamData;

// The outcome of one quest: kills by kind, pickups by material, damage
// taken, stars, the perfect bonus and the new-record mark.
//
// This first form keeps what the quest world writes and the end of a quest
// reads; the quest results replace its star rules (no mission is met yet).
class QuestResultData {
public:
    std::map<MonsterId::ID, int> mKillMap;
    std::map<MaterialId::ID, int> mGetMaterialMap;
    int64_t mTotalDamage = 0;
    int mMaxComboNum = 0;
    int mStarNum = 0;
    int mPerfectBonusRewardIndex = -1;
    bool mNewRecordFlg = false;
    bool mFinishFlg = false;
    float mPlayTime = 0.0f;

    void InitQuestResultData();
    void AddKillMonster(MonsterId::ID id);
    void AddGetMaterial(MaterialId::ID id);
    int GetTotalKillNum() const;
    void SetFinishState(const HeroStatusData* status, int rank, int stageNo, const StageParamData& param);
    bool CheckClearStar(int index) const;
};
