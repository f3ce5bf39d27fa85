// SPDX-License-Identifier: MIT
// The 30 around a rank (the rank walk over the score buckets and the read
// after it) against the plain query, an OFFSET over the ranking's order, and
// against a sort of the same records, at every skip of a fixture made to
// catch a walk that is off by one: runs of tied scores that straddle the
// window's edges and one longer than the window, ties in time too, hidden
// and penalised records inside the runs, another ranking version mixed in,
// scores at the digit boundaries the buckets split on, and the first and
// last ranks.
#include <algorithm>
#include <random>

#include "ServerTestSupport.h"
#include "server/RankingSeeder.h"

namespace {

using namespace tktest;
using tkserver::RankingCondition;
using tkserver::RankingQuery;
using tkserver::RankingRecord;

class AroundRank : public ::testing::TestWithParam<std::string> {};

RankingQuery AroundQuery(long long maxPenalty, long long skip) {
    RankingQuery q;
    q.where = {{tkserver::K_NG_FLG, RankingCondition::Op::Eq, 0LL},
               {tkserver::K_RANKING_VERSION, RankingCondition::Op::Eq, 3LL},
               {tkserver::K_PENALTY_LEVEL, RankingCondition::Op::Lte, maxPenalty}};
    q.orderByScore = true;
    q.limit = 30;
    q.skip = skip;
    return q;
}

// The same records by the plain statement: a condition every record meets
// (a score of at least the lowest held) takes the query off the rank walk,
// to a plain ORDER BY ... OFFSET.
RankingQuery PlainQuery(long long maxPenalty, long long skip) {
    RankingQuery q = AroundQuery(maxPenalty, skip);
    q.where.push_back({tkserver::K_SCORE, RankingCondition::Op::Gte, -1000LL});
    return q;
}

std::vector<std::string> Ids(const std::vector<RankingRecord>& records) {
    std::vector<std::string> ids;
    for (const RankingRecord& r : records) ids.push_back(r.objectId);
    return ids;
}

TEST_P(AroundRank, EveryWindowIsThePlainQuerysAndTheSortedOrders) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto& store = *handle.store;

    // Runs of one score, longest first: 7 and 5 records straddle positions
    // 15 and 30 of windows, 45 is longer than a window; singles between.
    const std::vector<std::pair<long long, int>> runs = {
        {9999999999LL, 1},  // the highest score the buckets hold
        {9999999990LL, 2},  {5000000000LL, 1},  {2000000000LL, 7},  {1999999999LL, 5},
        {1100000000LL, 1},  {1099999999LL, 3},  {1000000010LL, 45}, {1000000009LL, 1},
        {1000000001LL, 2},  {1000000000LL, 7},  {999999999LL, 1},   {100000LL, 4},
        {10LL, 1},          {9LL, 2},           {1LL, 1},           {0LL, 6},
        {-5LL, 2},  // below the buckets' floor, counted with 0 and listed after it
    };
    std::vector<RankingRecord> records;
    std::mt19937 rng(23);
    auto seeds = tkserver::MakeSeedRecords(200, 17, NOW_MS);
    size_t next = 0;
    for (const auto& [score, count] : runs) {
        for (int i = 0; i < count; ++i) {
            RankingRecord r = seeds.at(next++);
            r.values[tkserver::K_SCORE] = score;
            r.values[tkserver::K_RANKING_VERSION] = 3LL;
            r.values[tkserver::K_PENALTY_LEVEL] = static_cast<long long>(rng() % 5 == 0 ? 1 + rng() % 2 : 0);
            // Few distinct times, so that records of one score tie in time
            // too and the row number decides.
            r.updateMs = NOW_MS - static_cast<long long>(rng() % 3) * 1000;
            records.push_back(r);
        }
    }
    // Another ranking version with the same scores, which must never mix in.
    for (size_t i = 0; i < 20; ++i) {
        RankingRecord r = seeds.at(next++);
        r.values[tkserver::K_SCORE] = runs[i % runs.size()].first;
        r.values[tkserver::K_RANKING_VERSION] = 2LL;
        records.push_back(r);
    }
    store.Seed(records, NOW_MS);
    // Hidden records inside runs and at the top and the bottom; one score
    // moved by an upload to join a run, one hidden record shown again.
    for (size_t i : {0ul, 4ul, 9ul, 40ul, 41ul, 60ul, 61ul, 62ul, records.size() - 21})
        ASSERT_TRUE(store.SetHidden(records[i].objectId, true));
    ASSERT_TRUE(store.SetHidden(records[61].objectId, false));
    RankingRecord moved = records[2];
    moved.values[tkserver::K_SCORE] = 1000000010LL;
    moved.updateStamp = 5;
    ASSERT_EQ(store.Update(records[2].objectId, records[2].Int(tkserver::K_UUID1), records[2].Int(tkserver::K_UUID2),
                           moved, NOW_MS - 1000),
              tkserver::UpdateOutcome::Updated);

    RankingQuery everything;
    everything.limit = 100000;
    std::vector<RankingRecord> all = store.Find(everything);
    ASSERT_EQ(all.size(), records.size());

    for (long long maxPenalty : {0LL, 1LL, 2LL}) {
        std::vector<RankingRecord> visible;
        for (const RankingRecord& r : all) {
            if (r.Int(tkserver::K_NG_FLG) == 0 && r.Int(tkserver::K_RANKING_VERSION) == 3 &&
                r.Int(tkserver::K_PENALTY_LEVEL) <= maxPenalty)
                visible.push_back(r);
        }
        std::sort(visible.begin(), visible.end(), [](const RankingRecord& a, const RankingRecord& b) {
            if (a.Int(tkserver::K_SCORE) != b.Int(tkserver::K_SCORE))
                return a.Int(tkserver::K_SCORE) > b.Int(tkserver::K_SCORE);
            if (a.updateMs != b.updateMs) return a.updateMs > b.updateMs;
            return a.id > b.id;
        });
        ASSERT_GT(visible.size(), 60u);
        // Every skip from the first rank to past the last.
        for (long long skip = 0; skip <= static_cast<long long>(visible.size()) + 1; ++skip) {
            std::vector<std::string> around = Ids(store.Find(AroundQuery(maxPenalty, skip)));
            std::vector<std::string> plain = Ids(store.Find(PlainQuery(maxPenalty, skip)));
            std::vector<std::string> sorted;
            for (size_t k = static_cast<size_t>(skip); k < visible.size() && sorted.size() < 30; ++k)
                sorted.push_back(visible[k].objectId);
            ASSERT_EQ(plain, sorted) << "the plain query, penalty " << maxPenalty << " skip " << skip;
            ASSERT_EQ(around, plain) << "penalty " << maxPenalty << " skip " << skip;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, AroundRank, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
