// SPDX-License-Identifier: MIT
#include "CareerLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

// Turns a career's log text into a list of quests and works out its progress along a route of
// stages. Parse yields the quests in log order, and a quest's place in that list, counted from 1,
// is the quest number used from then on. AnalyseCareer walks them once against the stages from
// CareerRoute::Stages, collecting stars, cleared stages and walls. LongestWallIn then searches
// those walls.
CareerLog CareerLog::Parse(const std::string& name, const std::string& text) {
    CareerLog log;
    log.name = name;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        int total = 0, rank = 0, stageNo = 0, stars = 0;
        // All four numbers must match or the line is skipped. The logged quest number is read only
        // to get past it.
        if (std::sscanf(line.c_str(), "quest %d stage %d-%d stars %d", &total, &rank, &stageNo, &stars) != 4) continue;
        if (rank < 0 || stageNo < 1 || stars < 0 || stars > 3) continue;
        QuestLine q{rank, stageNo, stars};
        // The later fields by name, each where the line has it.
        const size_t coins = line.find(" coins ");
        if (coins != std::string::npos) q.coins = std::strtoll(line.c_str() + coins + 7, nullptr, 10);
        q.fell = line.find(" end fell") != std::string::npos;
        const size_t by = line.find(" fell-by ");
        if (q.fell) {
            q.fellBy = QuestLine::FellBy::UNKNOWN;
            if (by != std::string::npos) {
                // When the word ends the line, find returns npos and the huge length is cut to the
                // rest by substr.
                const std::string what = line.substr(by + 9, line.find(' ', by + 9) - (by + 9));
                q.fellBy = what == "shot"   ? QuestLine::FellBy::SHOT
                           : what == "body" ? QuestLine::FellBy::BODY
                                            : QuestLine::FellBy::OTHER;
            }
        }
        log.quests.push_back(q);
    }
    return log;
}

std::vector<StageKey> CareerRoute::Stages() const {
    std::vector<StageKey> out;
    const int ranks = RankCount();
    // The last rank is left out here because only its listed stages count. Ranks of 2, 1 and 4
    // stages with 2 and 4 listed give 1-1, 1-2, 2-1, 3-2, 3-4.
    for (int r = 1; r < ranks; ++r)
        for (int s = 1; s <= stagesPerRank[r - 1]; ++s) out.push_back({r, s});
    for (int s : lastRankPlayable) out.push_back({ranks, s});
    return out;
}

bool CareerProgress::LongestWallIn(int rank, Wall& out, bool afterFinish) const {
    bool found = false;
    for (const Wall& w : walls) {
        if (w.stage.rank != rank || w.afterFinish != afterFinish) continue;
        // Strictly longer, so the earliest of equal walls wins. Without a match, out stays
        // untouched.
        if (!found || w.length > out.length) {
            out = w;
            found = true;
        }
    }
    return found;
}

CareerProgress AnalyseCareer(const CareerLog& log, const CareerRoute& route) {
    CareerProgress p;
    const std::vector<StageKey> stages = route.Stages();
    const int ranks = route.RankCount();
    p.clearedAt.assign(stages.size(), 0);
    p.rankOpenedAt.assign(ranks, -1);
    if (ranks > 0) p.rankOpenedAt[0] = 0;
    std::map<std::pair<int, int>, int> best;
    int held = 0;
    int lastProgress = 0;
    auto indexOf = [&stages](int rank, int stageNo) {
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i].rank == rank && stages[i].stageNo == stageNo) return static_cast<int>(i);
        return -1;
    };
    for (size_t q = 0; q < log.quests.size(); ++q) {
        const QuestLine& l = log.quests[q];
        const int questNo = static_cast<int>(q) + 1;
        if (l.rank >= 1 && l.rank < ranks) {
            // A stage not seen before starts at 0, so its first stars count in full; 2 stars and
            // later 3 add 2, then 1.
            int& b = best[{l.rank, l.stageNo}];
            if (l.stars > b) {
                held += l.stars - b;
                b = l.stars;
            }
        }
        // Must come before the continue below: starsAfter needs one entry per quest, progress or
        // not.
        p.starsAfter.push_back(held);
        const int i = indexOf(l.rank, l.stageNo);
        if (i < 0 || l.stars == 0 || p.clearedAt[i] != 0) continue;
        p.clearedAt[i] = questNo;
        // The last stage's own wall still belongs to the way there, so it is excluded although its
        // clearedAt was set just above.
        const bool afterFinish = p.clearedAt.back() != 0 && static_cast<size_t>(i) + 1 != stages.size();
        // With progress at quest 4 and again at quest 9, the wall has length 5 and starts at quest
        // 5.
        p.walls.push_back({questNo - lastProgress, lastProgress + 1, stages[i], false, afterFinish});
        lastProgress = questNo;
        // The last stage of a rank opens the next one.
        if (l.rank < ranks && l.stageNo == route.stagesPerRank[l.rank - 1] && p.rankOpenedAt[l.rank] < 0)
            p.rankOpenedAt[l.rank] = questNo;
    }
    if (!stages.empty() && p.clearedAt.back() != 0) p.finishedAt = p.clearedAt.back();
    // Still standing before a stage at the end: an open wall at the first
    // stage of the route not yet got through.
    auto firstOpen = std::find(p.clearedAt.begin(), p.clearedAt.end(), 0);
    const int played = static_cast<int>(log.quests.size());
    if (firstOpen != p.clearedAt.end() && played > lastProgress)
        p.walls.push_back({played - lastProgress, lastProgress + 1,
                           stages[static_cast<size_t>(firstOpen - p.clearedAt.begin())], true, p.clearedAt.back() != 0});
    return p;
}
