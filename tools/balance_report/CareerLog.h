// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// One self-playing career as its log tells it, and what the balance report
// reads from it. The log is the `--autoplay` output: one line per quest,
//   quest Q stage R-S stars K kills ... ,
// then a summary line that is ignored here.
struct QuestLine {
    int rank = 0;
    int stageNo = 0;
    int stars = 0; // missions met in this quest
    long long coins = 0; // what the quest brought in
    bool fell = false;   // the hero fell (else it lasted to the clock)
    // What felled it: a monster's shot, its body, or something else
    // (logs without the field: unknown).
    enum class FellBy { NONE, SHOT, BODY, OTHER, UNKNOWN };
    FellBy fellBy = FellBy::NONE;
};

// A stage the career has to get through, in order: every stage of the ranks
// that keep stars, then the last rank's stages with monsters (which keep no
// stars: a quest meeting one of their missions counts as getting through).
struct StageKey {
    int rank = 0;
    int stageNo = 0;
    bool operator==(const StageKey&) const = default;
};

struct CareerLog {
    std::string name;
    std::vector<QuestLine> quests;

    // Reads a log; lines that are not quest lines are skipped.
    static CareerLog Parse(const std::string& name, const std::string& text);
};

// A stretch of quests without progress, ended by getting through `stage`
// (or still open at the end of the log, then `open` is set and `stage` is
// where the career stands).
struct Wall {
    int length = 0; // quests from the previous progress to this one
    int startQuest = 0; // the quest after the previous progress (1-based)
    StageKey stage;
    bool open = false;
    // After the career got through the route's last stage: the last rank's
    // other stages, which it may still be working on, on no way to the end.
    bool afterFinish = false;
};

struct CareerProgress {
    // Per entry of the route: the 1-based quest that got through it, 0 = never.
    std::vector<int> clearedAt;
    // Stars held after each quest (best per stage, the ranks that keep them).
    std::vector<int> starsAfter;
    std::vector<Wall> walls;
    // The 1-based quest in which each rank became open (rank 1: 0; -1 = never).
    std::vector<int> rankOpenedAt;
    int finishedAt = 0; // the quest that got through the route's last stage (0 = never)

    // The longest wall of a rank (by the stage it stood before) on the way
    // to the last stage, or after it with `afterFinish`; false when there
    // is none.
    bool LongestWallIn(int rank, Wall& out, bool afterFinish = false) const;
};

// The route: stagesPerRank[r - 1] stages in rank r; lastRankPlayable lists
// the stage numbers of the last rank that have monsters. The last rank
// opens once the rank before has its last stage cleared, and shows all its
// stages at once.
struct CareerRoute {
    std::vector<int> stagesPerRank;
    std::vector<int> lastRankPlayable;
    std::vector<StageKey> Stages() const;
    int RankCount() const { return static_cast<int>(stagesPerRank.size()); }
};

CareerProgress AnalyseCareer(const CareerLog& log, const CareerRoute& route);
