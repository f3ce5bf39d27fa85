#pragma once
#include <map>
#include <utility>

// The self-playing career's choice of stage between quests: the first stage
// without a star (the frontier: the last one the stage lists offer, and a
// rank opens once the one before has a star on its last stage); after
// a failure there, `FARM_QUESTS` quests for every failure in a row (at most
// `MAX_FARM_QUESTS`) on the cleared stage that brings the materials the gear
// waits for, then the frontier again. The last rank keeps no stars and
// offers all its stages at once: there the career plays them in turn.
class CareerStagePicker {
public:
    static constexpr int FARM_QUESTS = 2;
    static constexpr int MAX_FARM_QUESTS = 12;
    // The frontier of the saved stars (rank 1 stage 1 for a new game).
    static void FindFrontier(int& rank, int& stageNo);
    // The highest stage with a star (false when none has one).
    static bool FindHighestCleared(int& rank, int& stageNo);
    // The cleared stage whose monsters and missions bring most of the
    // materials the gear waits for, by the kills this career has made there
    // (about ten a quest where it has not played yet); the highest cleared
    // one when no stage brings any.
    bool FindBestFarm(int& rank, int& stageNo) const;
    void Pick(int& rank, int& stageNo);
    // The outcome of the quest that Pick chose.
    void Report(int stars, int kills);

private:
    // In the last rank: its stage with monsters played least in this run.
    bool PickInLastRank(int& rank, int& stageNo) const;

    int mFrontierFails = 0;
    int mFarmLeft = 0;
    bool mLastWasFrontier = false;
    std::pair<int, int> mLastStage{1, 1};
    // Per stage: quests played and kills made there in this run.
    std::map<std::pair<int, int>, std::pair<int, long>> mPlayed;
};
