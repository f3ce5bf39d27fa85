#include "quests/StageParamMaster.h"

#include "frame/GameConst.h"
#include "save/RandomManager.h"

namespace {
const MonsterId::ID kZakoKinds[] = {MonsterId::SLIME, MonsterId::RABBY, MonsterId::CACTUS, MonsterId::BAT,
                                    MonsterId::GOBLIN, MonsterId::STUMPY};
constexpr int kZakoKindNum = sizeof(kZakoKinds) / sizeof(kZakoKinds[0]);
} // namespace

int StageParamMaster::GetStageNum(int rank) {
    static const int kStageNums[] = {2, 20, 30, 26, 10};
    return rank >= 0 && rank < 5 ? kStageNums[rank] : 0;
}

StageParamData StageParamMaster::GetStageParam(int rank, int stageNo) {
    StageParamData p;
    p.mRank = rank;
    p.mStageNo = stageNo;
    if (rank == GameConst::TOWN_RANK && stageNo == GameConst::TOWN_STAGE_NO) {
        p.mSize = 1;
        p.mStartPosRatio = 0.5f;
        p.mBgm = SoundId::BGM_TOWN;
        return p;
    }
    if (rank == GameConst::COLOSSEUM_RANK && stageNo == GameConst::COLOSSEUM_STAGE_NO) {
        p.mSize = 2;
        p.mStartPosRatio = 0.5f;
        p.mMonsterNumMin = 2;
        p.mMonsterNumMax = 4;
        p.mBgm = SoundId::BGM_WAR_CAVE;
        return p;
    }
    int r = rank < 1 ? 1 : rank;
    p.mSize = r >= 3 ? 3 : 2;
    p.mStartPosRatio = stageNo % 2 == 1 ? 0.2f : 0.0f; // 0: a random start
    p.mBossId = MonsterId::SLIMEKING;
    p.mBossLevel = r * 3 + stageNo;
    p.mBossPosRatio = 0.6f;
    p.mZako[0] = {MonsterId::SLIME, r * 2 + stageNo, 0};
    p.mZako[1] = {MonsterId::RABBY, r * 2 + stageNo, 0};
    p.mZako[2] = {MonsterId::CACTUS, r * 2 + stageNo, 30};
    p.mMonsterNumMin = 2;
    p.mMonsterNumMax = 3 + r / 2;
    p.mBgm = r % 2 == 1 ? SoundId::BGM_LEISURELY_PLAIN : SoundId::BGM_MANY_HEAVEN;
    return p;
}

MonsterId::ID StageParamMaster::GetEncountZako(int rank, int stageNo, int& level) {
    if (rank == GameConst::TOWN_RANK && stageNo == GameConst::TOWN_STAGE_NO) return MonsterId::ZERO;
    int r = rank < 1 ? 1 : rank;
    level = r * 2 + stageNo;
    return kZakoKinds[RandomManager::Instance().GetIntRand(0, kZakoKindNum)];
}
