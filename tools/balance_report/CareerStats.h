// SPDX-License-Identifier: MIT
#pragma once
#include "CareerLog.h"

#include <map>
#include <utility>
#include <vector>

// What the report counts over a career besides its steps: coins and stars
// per quest through stretches of the career, and the falls by what felled
// the hero and where.

// Quests first .. last (1-based, both included).
struct QuestPeriod {
    int first = 1;
    int last = 1;
};
// The stretches the report shows, up to `maxQuests`: 1-100, 101-250,
// 251-500, 501-1000, 1001-2000, 2001-3000, then every further 1000.
std::vector<QuestPeriod> ReportPeriods(int maxQuests);

struct PeriodRate {
    bool played = false; // the career played the whole stretch
    double coinsPerQuest = 0.0;
    double starsPerQuest = 0.0; // stars held gained per quest
};
PeriodRate RateIn(const CareerLog& log, const CareerProgress& progress, QuestPeriod period);

struct FallCount {
    int quests = 0;
    int falls = 0;
    int shot = 0, body = 0, other = 0, unknown = 0;
    // Falls per stage (rank, stage number).
    std::map<std::pair<int, int>, int> byStage;
    void Add(const FallCount& o);
};
// Falls in the career's first `upTo` quests (0: all of them).
FallCount CountFalls(const CareerLog& log, int upTo = 0);
