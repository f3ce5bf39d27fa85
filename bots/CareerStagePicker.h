// SPDX-License-Identifier: MIT
#pragma once
#include "ids/MonsterId.h"

class StageParamData;

#include <functional>
#include <map>
#include <utility>

// The self-playing career's choice of stage between quests: the first stage
// without a star (the frontier: the last one the stage lists offer, and a
// rank opens once the one before has a star on its last stage); after
// a failure there, `FARM_QUESTS` quests for every failure in a row (at most
// `MAX_FARM_QUESTS`) on the cleared stage that brings the materials the gear
// waits for, then the frontier again. The last rank keeps no stars and
// offers all its stages at once: there the career plays the ones whose
// missions it has not met yet in turn (all of them once each is met). The
// colosseum, once open, is a farm like the cleared stages: it is chosen when
// its drops, by the monsters its lists bring in as many kills as the career
// makes there, are worth more than a stage's. Mission rewards count as often
// as the hero lives to the end of a quest there (a fall meets no mission).
class CareerStagePicker {
public:
    static constexpr int FARM_QUESTS = 1;
    static constexpr int MAX_FARM_QUESTS = 2;
    // In the last rank, whose unmet stages are tried in turn, a failure is
    // followed by this many farming quests however many came before.
    static constexpr int LAST_RANK_FARM_QUESTS = 1;
    // The frontier of the saved stars (rank 1 stage 1 for a new game).
    static void FindFrontier(int& rank, int& stageNo);
    // The highest stage with a star (false when none has one).
    static bool FindHighestCleared(int& rank, int& stageNo);
    // The cleared stage whose monsters and missions bring most of the
    // materials the gear waits for, by the kills this career has made there
    // (about ten a quest where it has not played yet); the highest cleared
    // one when no stage brings any.
    bool FindBestFarm(int& rank, int& stageNo) const;
    // Whether the colosseum is open: a star on its unlocking stage.
    static bool IsColosseumOpen();
    // The expected worth of a colosseum fight of `kills` monsters, given the
    // worth of one kill of each kind: monster n is a boss from the shuffled
    // list when n + 1 is a multiple of ten, else of a slot drawn evenly from
    // the first n / 3 + 1 (the empty first slot brings small slimes).
    static double ColosseumWorth(int kills, const std::function<double(MonsterId::ID)>& killWorth);
    // How often a mission is met on a stage where the career makes `kills`
    // kills a quest among `kinds` kinds of monster: a mission that asks for
    // kills (of any kind, of one kind, or with a weapon) about as often as
    // those kills reach its count, any other as often as the hero lives.
    // A boss drops three times as many materials as another monster (nine
    // rolls against three).
    static constexpr double BOSS_DROP_ROLLS = 3.0;
    // A material the worn weapon's next step waits for counts this many
    // times another wanted one.
    static constexpr double WEAPON_WANT_WEIGHT = 4.0;
    // The worth of a quest's kills on a stage, given the worth of one kill
    // of each kind: its boss and placed monsters (bosses, once a quest, as
    // often as the hero lives through it) and the rest of `kills` drawn by
    // the entries' weights.
    static double StageDropWorth(const StageParamData& st, double kills, double survival,
                                 const std::function<double(MonsterId::ID)>& killWorth);
    static double MissionReach(int missionId, int needed, double kills, int kinds);
    // Kills expected in a colosseum fight before the career has fought one.
    static constexpr int FIRST_COLOSSEUM_KILLS = 15;
    void Pick(int& rank, int& stageNo);
    // The outcome of the quest that Pick chose: its stars, kills, the coins
    // it brought home and whether the hero fell.
    void Report(int stars, int kills, long long coins = 0, bool fell = false);
    // With no material wanted, the farm is the highest cleared stage whose
    // quests in this run the hero lived through at least this often (coins,
    // and the drops that show new recipes); a stage not played yet counts as
    // lived through.
    static constexpr double MIN_FARM_SURVIVAL = 0.5;

private:
    // In the last rank: its stage with monsters played least in this run,
    // of those whose missions have not been met in it yet when there are.
    bool PickInLastRank(int& rank, int& stageNo) const;

    int mFrontierFails = 0;
    int mFarmLeft = 0;
    bool mLastWasFrontier = false;
    // Whether the stage Pick chose had a star then.
    bool mLastHadStar = false;
    std::pair<int, int> mLastStage{1, 1};
    // Per stage: quests played and kills made there in this run.
    std::map<std::pair<int, int>, std::pair<int, long>> mPlayed;
    // Per stage: coins brought home and falls in this run.
    struct Outcome {
        long long coins = 0;
        int falls = 0;
    };
    std::map<std::pair<int, int>, Outcome> mOutcome;
    // The share of this run's quests on a stage that the hero lived through,
    // with two such quests assumed first (1 for a stage not played yet).
    double Survival(int rank, int stageNo) const;
    bool FindSafeFarm(int& rank, int& stageNo) const;
    // Last-rank stages (which keep no stars) where a mission was met.
    std::map<int, bool> mLastRankWon;
};
