#pragma once
#include "frame/ids/MonsterId.h"
#include "frame/ids/SoundId.h"

#include <array>

// One stage's entry: its size, where the hero starts, its fixed monsters
// (the boss and three slots), how many monsters are in play and how fast
// they come, its music.
//
// This first form carries only what the quest world reads, with numbers of
// our own; the stage catalog replaces it.
class StageParamData {
public:
    struct ZakoSlot {
        MonsterId::ID id = MonsterId::ZERO;
        int level = 1;
        int encountRatio = 0; // 0: a fixed monster, else a share in the draw
    };

    int mRank = 0;
    int mStageNo = 1;
    int mSize = 1; // screens
    float mStartPosRatio = 0.5f;
    MonsterId::ID mBossId = MonsterId::ZERO;
    int mBossLevel = 1;
    float mBossPosRatio = 0.7f;
    std::array<ZakoSlot, 3> mZako{};
    int mMonsterNumMin = 0;
    int mMonsterNumMax = 0;
    float mRespawnInterval = 0.5f;
    float mAddInterval = 4.0f;
    SoundId::ID mBgm = SoundId::BGM_TOWN;

    int GetSize() const { return mSize; }
    float GetFieldWidth() const { return static_cast<float>(mSize) * 1.4f; }
    float GetStartPosRatio() const { return mStartPosRatio; }
    MonsterId::ID GetBossId() const { return mBossId; }
    int GetBossLevel() const { return mBossLevel; }
    float GetBossPosRatio() const { return mBossPosRatio; }
    MonsterId::ID GetZakoId(int slot) const;
    int GetZakoLevel(int slot) const;
    int GetZakoEncountRatio(int slot) const;
    int GetMonsterNumMin() const { return mMonsterNumMin; }
    int GetMonsterNumMax() const { return mMonsterNumMax; }
    float GetRespawnInterval() const { return mRespawnInterval; }
    float GetAddInterval() const { return mAddInterval; }
    SoundId::ID GetStageBgm() const { return mBgm; }
};
