// SPDX-License-Identifier: MIT
#include "CareerStats.h"

#include <algorithm>

// Condenses a career into figures for a report: coins and stars gained per quest over a period,
// and falls by cause and stage. ReportPeriods cuts the quests into periods without gaps, the last
// one shortened to maxQuests, so 1200 ends with 1001-1200; below 1 there are none. RateIn takes
// one such period with a log and the progress analysed from that same log. CountFalls needs the
// log only, and FallCount::Add merges the counts of several careers.
std::vector<QuestPeriod> ReportPeriods(int maxQuests) {
    std::vector<QuestPeriod> out;
    int first = 1;
    for (int end : {100, 250, 500, 1000, 2000, 3000}) {
        if (first > maxQuests) return out;
        out.push_back({first, std::min(end, maxQuests)});
        first = end + 1;
    }
    for (; first <= maxQuests; first += 1000) out.push_back({first, std::min(first + 999, maxQuests)});
    return out;
}

PeriodRate RateIn(const CareerLog& log, const CareerProgress& progress, QuestPeriod period) {
    PeriodRate r;
    const int played = static_cast<int>(log.quests.size());
    // A period the career did not finish returns with played false and zero rates, so a partial
    // stretch is not averaged.
    if (period.last > played || period.first < 1 || period.last < period.first ||
        progress.starsAfter.size() < static_cast<size_t>(played))
        return r;
    r.played = true;
    long long coins = 0;
    for (int q = period.first; q <= period.last; ++q) coins += log.quests[static_cast<size_t>(q - 1)].coins;
    const int n = period.last - period.first + 1;
    // starsAfter[q - 1] holds the stars after quest q, so the total before the period is at first
    // - 2. For 101-250 that is index 99, subtracted from index 249.
    const int before = period.first > 1 ? progress.starsAfter[static_cast<size_t>(period.first - 2)] : 0;
    r.coinsPerQuest = static_cast<double>(coins) / n;
    r.starsPerQuest = static_cast<double>(progress.starsAfter[static_cast<size_t>(period.last - 1)] - before) / n;
    return r;
}

void FallCount::Add(const FallCount& o) {
    quests += o.quests;
    falls += o.falls;
    shot += o.shot;
    body += o.body;
    other += o.other;
    unknown += o.unknown;
    for (const auto& [k, v] : o.byStage) byStage[k] += v;
}

FallCount CountFalls(const CareerLog& log, int upTo) {
    FallCount c;
    const size_t n = upTo > 0 ? std::min(log.quests.size(), static_cast<size_t>(upTo)) : log.quests.size();
    for (size_t i = 0; i < n; ++i) {
        const QuestLine& q = log.quests[i];
        ++c.quests;
        if (!q.fell) continue;
        ++c.falls;
        ++c.byStage[{q.rank, q.stageNo}];
        switch (q.fellBy) {
        case QuestLine::FellBy::SHOT: ++c.shot; break;
        case QuestLine::FellBy::BODY: ++c.body; break;
        case QuestLine::FellBy::OTHER: ++c.other; break;
        // NONE lands here too, so the four causes add up to falls.
        default: ++c.unknown; break;
        }
    }
    return c;
}
