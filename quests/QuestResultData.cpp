#include "quests/QuestResultData.h"

void QuestResultData::InitQuestResultData() { *this = QuestResultData(); }

void QuestResultData::AddKillMonster(MonsterId::ID id) { ++mKillMap[id]; }

void QuestResultData::AddGetMaterial(MaterialId::ID id) { ++mGetMaterialMap[id]; }

int QuestResultData::GetTotalKillNum() const {
    int n = 0;
    for (const auto& [id, count] : mKillMap) n += count;
    return n;
}

void QuestResultData::SetFinishState(const HeroStatusData*, int, int, const StageParamData&) { mFinishFlg = true; }

bool QuestResultData::CheckClearStar(int) const { return false; }
