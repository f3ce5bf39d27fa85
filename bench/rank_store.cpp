// SPDX-License-Identifier: MIT
// The ranking's three list queries inside the server, on 1,000,000 records:
// the top 10, my rank (the count of better scores) and the 30 around a rank,
// at ranks spread over the whole table. Each reports p50 and p99 in
// microseconds. SQLite by default; set TOCKLARK_BENCH_DB to a
// postgresql://... URI (an empty database or schema) to measure PostgreSQL,
// and TOCKLARK_BENCH_RECORDS to change the count.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "server/RankingSeeder.h"
#include "server/SqlRankingStore.h"

namespace {

using namespace tkserver;

struct Fixture {
    std::unique_ptr<SqlRankingStore> store;
    std::vector<long long> scores;  // every seeded score, best first
};

Fixture& Shared() {
    static Fixture f = [] {
        Fixture out;
        long long count = 1000000;
        if (const char* n = std::getenv("TOCKLARK_BENCH_RECORDS")) count = std::max(1000LL, std::atoll(n));
        std::string dbUrl;
        if (const char* db = std::getenv("TOCKLARK_BENCH_DB")) dbUrl = db;
        if (dbUrl.empty()) {
            std::string file = "/tmp/tk_bench_rank_" + std::to_string(getpid()) + ".db";
            std::remove(file.c_str());
            dbUrl = "sqlite:" + file;
        }
        out.store = SqlRankingStore::Open(dbUrl, 1);
        auto records = MakeSeedRecords(count, 3, 1798254245000LL);
        for (const auto& r : records) out.scores.push_back(r.Int(K_SCORE));
        std::sort(out.scores.rbegin(), out.scores.rend());
        out.store->Seed(records, 1798254245000LL);
        return out;
    }();
    return f;
}

RankingQuery RankQuery() {
    RankingQuery q;
    q.where = {{K_NG_FLG, RankingCondition::Op::Eq, 0LL},
               {K_RANKING_VERSION, RankingCondition::Op::Eq, 3LL},
               {K_PENALTY_LEVEL, RankingCondition::Op::Lte, 0LL}};
    q.orderByScore = true;
    return q;
}

template <typename Body>
void Measure(benchmark::State& state, Body body) {
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        body();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

void BM_TopTen(benchmark::State& state) {
    Fixture& f = Shared();
    RankingQuery q = RankQuery();
    q.limit = 10;
    Measure(state, [&] { benchmark::DoNotOptimize(f.store->Find(q)); });
}

void BM_MyRank(benchmark::State& state) {
    Fixture& f = Shared();
    std::mt19937 rng(1);
    Measure(state, [&] {
        RankingQuery q = RankQuery();
        q.where.push_back({K_SCORE, RankingCondition::Op::Gte, f.scores[rng() % f.scores.size()]});
        benchmark::DoNotOptimize(f.store->Count(q));
    });
}

void BM_AroundRank(benchmark::State& state) {
    Fixture& f = Shared();
    std::mt19937 rng(2);
    Measure(state, [&] {
        RankingQuery q = RankQuery();
        q.limit = 30;
        q.skip = std::max<long long>(10, static_cast<long long>(rng() % f.scores.size()) - 15);
        benchmark::DoNotOptimize(f.store->Find(q));
    });
}

// Near the end of the table, where an OFFSET scan would be slowest.
void BM_AroundLastRanks(benchmark::State& state) {
    Fixture& f = Shared();
    Measure(state, [&] {
        RankingQuery q = RankQuery();
        q.limit = 30;
        q.skip = static_cast<long long>(f.scores.size()) - 40;
        benchmark::DoNotOptimize(f.store->Find(q));
    });
}

BENCHMARK(BM_TopTen)->Iterations(3000);
BENCHMARK(BM_MyRank)->Iterations(3000);
BENCHMARK(BM_AroundRank)->Iterations(3000);
BENCHMARK(BM_AroundLastRanks)->Iterations(1000);

}  // namespace
