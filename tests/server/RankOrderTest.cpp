// SPDX-License-Identifier: MIT
// The rank counts by score prefix against a plain sort of the same records:
// ties, penalties, hidden records and updates that move scores.
#include <algorithm>
#include <random>

#include "ServerTestSupport.h"
#include "server/RankingSeeder.h"

namespace {

using namespace tktest;
using tkserver::RankingCondition;
using tkserver::RankingQuery;
using tkserver::RankingRecord;

// Checks the store's counts and pages against a simple model: read all records back, filter and
// sort them in memory, and compare. The records are first seeded with many ties, then hidden,
// penalised and rescored through the store, so any totals it keeps have to follow those changes.
// The comparison is repeated for three penalty limits, and at the end everything is deleted to see
// that no count remains. The suite runs once for SQLite and once for PostgreSQL.
class RankOrder : public ::testing::TestWithParam<std::string> {};

// The filter of a public list: not hidden, ranking version 3, and a penalty no higher than the
// given level. The in-memory filter in the test must state the same three conditions.
RankingQuery RankQuery(long long maxPenalty) {
    RankingQuery q;
    q.where = {{tkserver::K_NG_FLG, RankingCondition::Op::Eq, 0LL},
               {tkserver::K_RANKING_VERSION, RankingCondition::Op::Eq, 3LL},
               {tkserver::K_PENALTY_LEVEL, RankingCondition::Op::Lte, maxPenalty}};
    q.orderByScore = true;
    return q;
}

TEST_P(RankOrder, CountsAndSkipsMatchAPlainSort) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto& store = *handle.store;

    // Few distinct scores, so that ties are common; three penalty levels; a
    // second ranking version that must never mix in.
    std::mt19937 rng(5);
    auto records = tkserver::MakeSeedRecords(1500, 11, NOW_MS);
    for (auto& r : records) {
        // Forty steps of a million and three small endings give at most 120 scores for 1500
        // records. Draws of 5 and 1, for example, make 1005000010.
        r.values[tkserver::K_SCORE] = 1000000000LL + static_cast<long long>(rng() % 40) * 1000000 + static_cast<long long>(rng() % 3) * 10;
        r.values[tkserver::K_PENALTY_LEVEL] = static_cast<long long>(rng() % 3);
        r.values[tkserver::K_RANKING_VERSION] = rng() % 10 == 0 ? 2LL : 3LL;
        r.updateMs = NOW_MS - static_cast<long long>(rng() % 50) * 1000;  // ties in time too
    }
    store.Seed(records, NOW_MS);
    // Hide some, penalise some, and move some scores through updates.
    for (int i = 0; i < 1500; i += 37) ASSERT_TRUE(store.SetHidden(records[i].objectId, true));
    for (int i = 5; i < 1500; i += 41) ASSERT_TRUE(store.SetPenaltyLevel(records[i].objectId, 1));
    // The steps of 37, 41 and 29 make the three groups overlap in places. Record 148 is both
    // hidden (4 * 37) and updated (3 + 5 * 29), which is why Hidden is an accepted outcome below.
    for (int i = 3; i < 1500; i += 29) {
        RankingRecord changed = records[i];
        changed.values[tkserver::K_SCORE] = 1000000000LL + static_cast<long long>(rng() % 40) * 1000000;
        auto outcome = store.Update(records[i].objectId, records[i].Int(tkserver::K_UUID1),
                                    records[i].Int(tkserver::K_UUID2), changed, NOW_MS + i);
        ASSERT_TRUE(outcome == tkserver::UpdateOutcome::Updated || outcome == tkserver::UpdateOutcome::Hidden);
    }

    // With no conditions, hidden records and the other ranking version come back too; the limit is
    // far above the 1500 held.
    RankingQuery everything;
    everything.limit = 100000;
    std::vector<RankingRecord> all = store.Find(everything);
    ASSERT_EQ(all.size(), 1500u);

    for (long long maxPenalty : {0LL, 1LL, 2LL}) {
        std::vector<RankingRecord> visible;
        // The model is built from what the store now holds, since the seeded copies do not show
        // the later changes.
        for (const auto& r : all) {
            if (r.Int(tkserver::K_NG_FLG) == 0 && r.Int(tkserver::K_RANKING_VERSION) == 3 &&
                r.Int(tkserver::K_PENALTY_LEVEL) <= maxPenalty)
                visible.push_back(r);
        }
        // Higher score first, then the later update, then the higher id. The id settles what is
        // still tied, so there is one right order and pages can be compared place by place.
        std::sort(visible.begin(), visible.end(), [](const RankingRecord& a, const RankingRecord& b) {
            if (a.Int(tkserver::K_SCORE) != b.Int(tkserver::K_SCORE)) return a.Int(tkserver::K_SCORE) > b.Int(tkserver::K_SCORE);
            if (a.updateMs != b.updateMs) return a.updateMs > b.updateMs;
            return a.id > b.id;
        });

        RankingQuery q = RankQuery(maxPenalty);
        EXPECT_EQ(store.Count(q), static_cast<long long>(visible.size()));
        // The count of better-or-equal scores at, between and beyond the scores held.
        for (long long s : {0LL, 1000000000LL, 1005000000LL, 1005000010LL, 1005000011LL, 1039000020LL, 1039000021LL,
                            1999999999LL}) {
            RankingQuery c = q;
            // Counting scores at or above a value is how a rank is found. 1005000010 is a score
            // that can occur and 1005000011 lies just above it, so records at the former must drop
            // out of the count.
            c.where.push_back({tkserver::K_SCORE, RankingCondition::Op::Gte, s});
            long long expected = std::count_if(visible.begin(), visible.end(),
                                               [s](const RankingRecord& r) { return r.Int(tkserver::K_SCORE) >= s; });
            EXPECT_EQ(store.Count(c), expected) << "penalty " << maxPenalty << " score " << s;
        }
        // Every page at many skips, inside runs of ties and at the end.
        for (long long skip : {0LL, 1LL, 9LL, 10LL, 37LL, 200LL, 611LL, static_cast<long long>(visible.size()) - 3,
                               static_cast<long long>(visible.size())}) {
            q.skip = skip;
            q.limit = 30;
            std::vector<RankingRecord> page = store.Find(q);
            // A full page or whatever is left: 3 records at a skip of size - 3, none at a skip of
            // size. The inner min keeps the unsigned subtraction from wrapping round.
            size_t expected = std::min<size_t>(30, visible.size() - std::min<size_t>(visible.size(), skip));
            ASSERT_EQ(page.size(), expected) << "penalty " << maxPenalty << " skip " << skip;
            for (size_t k = 0; k < page.size(); ++k)
                EXPECT_EQ(page[k].objectId, visible[skip + k].objectId) << "penalty " << maxPenalty << " skip " << skip << " at " << k;
        }
    }

    // Deleting everything leaves no count behind.
    for (const auto& r : all) ASSERT_TRUE(store.Delete(r.objectId));
    // Level 5 is above the levels 0 to 2 used here, so a leftover at any of them would show.
    EXPECT_EQ(store.Count(RankQuery(5)), 0);
    RankingQuery q = RankQuery(5);
    // Skipping into an empty list must give an empty page and not an error.
    q.skip = 3;
    EXPECT_TRUE(store.Find(q).empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, RankOrder, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
