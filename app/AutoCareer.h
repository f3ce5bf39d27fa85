#pragma once
#include <iosfwd>

namespace engine {
class App;
}

// The self-playing career: in one headless process, quest after quest in
// the save of the data folder. In the town between quests the gear is
// crafted, upgraded and worn (AutoOutfitter), a stage is chosen (the first
// one not cleared yet, stepping back to farm a cleared one after a failure),
// and the pilot plays it to its end, which saves as the game does. One line
// per quest and a summary go to `out`. Returns the exit status.
int RunAutoCareer(engine::App& app, long quests, std::ostream& out);

// The stage choice between quests, kept apart for its rule: the first stage
// without a star (the frontier) while it has failed fewer times in a row
// than `FARM_AFTER`; after that, `FARM_QUESTS` quests on the highest cleared
// stage and then the frontier again.
class CareerStagePicker {
public:
    static constexpr int FARM_AFTER = 1;
    static constexpr int FARM_QUESTS = 2;
    // The frontier of the saved stars (rank 1 stage 1 for a new game).
    static void FindFrontier(int& rank, int& stageNo);
    // The highest stage with a star (false when none has one).
    static bool FindHighestCleared(int& rank, int& stageNo);
    // The cleared stage whose monsters and missions bring most of the
    // materials the gear waits for (the highest cleared one when no stage
    // brings any).
    static bool FindBestFarm(int& rank, int& stageNo);
    void Pick(int& rank, int& stageNo);
    // The outcome of the quest that Pick chose.
    void Report(int stars);

private:
    bool mFarming = false;
    int mFrontierFails = 0;
    int mFarmLeft = 0;
    bool mLastWasFrontier = false;
};
