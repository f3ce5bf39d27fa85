#pragma once
#include "frame/ids/MonsterId.h"

#include <vector>

// The colosseum's monsters: a boss order shuffled at every start and the
// ordinary monsters drawn by how far the fight has come. This first form
// uses lists of our own; the colosseum catalog replaces them.
class ColosseumMaster {
public:
    static void ShuffleBossList();
    // The boss for the i-th boss encounter (wrapping around the list).
    static MonsterId::ID LotteryEncountBoss(int index);
    // An ordinary monster for the n-th monster of the fight.
    static MonsterId::ID LotteryEncountZako(int createNum);
    static const std::vector<MonsterId::ID>& GetBossList();
};
