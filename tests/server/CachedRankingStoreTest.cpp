// SPDX-License-Identifier: MIT
// The kept answers of the top 10 and the counts in front of either store:
// writes through the cache drop them at once, changes made beside it show
// within the stated age, and a read that raced a write is not kept.
#include <utility>

#include "ServerTestSupport.h"
#include "server/CachedRankingStore.h"
#include "server/RankingSeeder.h"

namespace {

using namespace tktest;
using tkserver::CachedRankingStore;
using tkserver::RankingCondition;
using tkserver::RankingQuery;
using tkserver::RankingRecord;

// Checks when a cache in front of a ranking store may repeat an answer and when it must ask again.
// The tests hold both the inner store and the cache over it: a write through the cache must show
// in the next read, while a write on the inner store shows only once the kept answer has aged.
// Where age matters the cache runs on a clock the test sets, so nothing waits for real time. A
// wrapper store places a write inside a read to produce the overlap on one thread.
class CachedStore : public ::testing::TestWithParam<std::string> {};

constexpr long long AGE_MS = 1000;

// Its conditions also serve as the count query, so a record that is hidden or penalised above 0
// leaves both the list and the count.
RankingQuery Top10() {
    RankingQuery q;
    q.where = {{tkserver::K_NG_FLG, RankingCondition::Op::Eq, 0LL},
               {tkserver::K_RANKING_VERSION, RankingCondition::Op::Eq, 3LL},
               {tkserver::K_PENALTY_LEVEL, RankingCondition::Op::Lte, 0LL}};
    q.orderByScore = true;
    q.limit = 10;
    return q;
}

std::vector<std::string> Ids(const std::vector<RankingRecord>& records) {
    std::vector<std::string> ids;
    for (const RankingRecord& r : records) ids.push_back(r.objectId);
    return ids;
}

bool Lists(const std::vector<RankingRecord>& records, const std::string& objectId) {
    for (const RankingRecord& r : records)
        if (r.objectId == objectId) return true;
    return false;
}

// 40 records of distinct scores; the best is records[0] after sorting.
std::vector<RankingRecord> SeedForty(tkserver::RankingStore& store) {
    auto records = tkserver::MakeSeedRecords(40, 3, NOW_MS);
    for (size_t i = 0; i < records.size(); ++i) {
        // Scores fall by 1000000 a record, from 1100000000 for records[0] to 1061000000 for
        // records[39], so index order is ranking order.
        records[i].values[tkserver::K_SCORE] = 1000000000LL + static_cast<long long>(100 - i) * 1000000;
        records[i].values[tkserver::K_RANKING_VERSION] = 3LL;
        records[i].values[tkserver::K_PENALTY_LEVEL] = 0LL;
        // Version, penalty and hidden flag are set alike so that all 40 match Top10; the counts in
        // the tests start from that.
        records[i].values[tkserver::K_NG_FLG] = 0LL;
    }
    store.Seed(records, NOW_MS);
    return records;
}

TEST_P(CachedStore, KeptTop10IsAnsweredWithoutTheStoreUntilItAges) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = SeedForty(*handle.store);
    CachedRankingStore cache(*handle.store, AGE_MS);
    long long clock = 5000;
    // Captured by reference: moving the local variable moves the cache's time.
    cache.SetClock([&] { return clock; });

    auto first = cache.Find(Top10());
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0].objectId, records[0].objectId);
    EXPECT_EQ(cache.Misses(), 1);

    // Hidden beside the cache (as another process would): the kept answer
    // still shows it until it is AGE_MS old, and not a moment longer.
    ASSERT_TRUE(handle.store->SetHidden(records[0].objectId, true));
    // The clock is now 5999 and the answer, kept at 5000, is 999 ms old: still a hit.
    clock += AGE_MS - 1;
    auto kept = cache.Find(Top10());
    EXPECT_EQ(Ids(kept), Ids(first));
    EXPECT_EQ(cache.Hits(), 1);
    // At 6000 the age equals AGE_MS, which already counts as too old, so the next read is a second
    // miss.
    clock += 1;
    auto aged = cache.Find(Top10());
    EXPECT_FALSE(Lists(aged, records[0].objectId));
    EXPECT_EQ(aged[0].objectId, records[1].objectId);
    EXPECT_EQ(cache.Misses(), 2);
}

TEST_P(CachedStore, HidingThroughTheCacheTakesTheRecordOutAtOnce) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = SeedForty(*handle.store);
    CachedRankingStore cache(*handle.store, AGE_MS);
    long long clock = 5000;
    cache.SetClock([&] { return clock; });

    RankingQuery count = Top10();
    ASSERT_TRUE(Lists(cache.Find(Top10()), records[3].objectId));
    // The query carries a limit of 10, yet the count is of all matching records.
    EXPECT_EQ(cache.Count(count), 40);
    // The clock stands still: only the write can make the cache ask again.
    ASSERT_TRUE(cache.SetHidden(records[3].objectId, true));
    auto after = cache.Find(Top10());
    EXPECT_FALSE(Lists(after, records[3].objectId));
    EXPECT_EQ(after.size(), 10u);
    EXPECT_EQ(cache.Count(count), 39);

    // A penalty above the list's level takes it out too, and showing it again brings it back.
    ASSERT_TRUE(cache.SetPenaltyLevel(records[4].objectId, 2));
    // Level 2 fails the condition of at most 0, so the record goes though it isn't hidden: 39
    // becomes 38.
    EXPECT_FALSE(Lists(cache.Find(Top10()), records[4].objectId));
    EXPECT_EQ(cache.Count(count), 38);
    ASSERT_TRUE(cache.SetHidden(records[3].objectId, false));
    EXPECT_TRUE(Lists(cache.Find(Top10()), records[3].objectId));
    ASSERT_TRUE(cache.Delete(records[0].objectId));
    EXPECT_FALSE(Lists(cache.Find(Top10()), records[0].objectId));
    // Showing records[3] again made it 39, and deleting records[0] brings it back to 38.
    EXPECT_EQ(cache.Count(count), 38);
}

TEST_P(CachedStore, ANewBestScoreAppearsAtOnceThroughTheCacheAndWithinTheAgeBesideIt) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = SeedForty(*handle.store);
    CachedRankingStore cache(*handle.store, AGE_MS);
    long long clock = 5000;
    cache.SetClock([&] { return clock; });
    RankingQuery better = Top10();
    // The bound is 1090000000, exactly the score of records[10]; as the comparison includes
    // equality, records[0] to records[10] match, which makes 11.
    better.where.push_back({tkserver::K_SCORE, RankingCondition::Op::Gte, 1000000000LL + 90 * 1000000});
    ASSERT_EQ(cache.Find(Top10())[0].objectId, records[0].objectId);
    EXPECT_EQ(cache.Count(better), 11);

    // An update through the cache that makes records[20] the best.
    RankingRecord up = records[20];
    // Raises records[20] from 1080000000 to 1200000000, over both the best score and the bound, so
    // the count goes from 11 to 12.
    up.values[tkserver::K_SCORE] = 1000000000LL + 200 * 1000000;
    up.updateStamp = 10;
    ASSERT_EQ(cache.Update(records[20].objectId, records[20].Int(tkserver::K_UUID1), records[20].Int(tkserver::K_UUID2),
                           up, NOW_MS + 1),
              tkserver::UpdateOutcome::Updated);
    EXPECT_EQ(cache.Find(Top10())[0].objectId, records[20].objectId);
    EXPECT_EQ(cache.Count(better), 12);

    // A record created through the cache, better still.
    RankingRecord fresh = records[39];
    // A pair of its own makes this a new player; the copy would otherwise carry the identity of
    // records[39].
    fresh.values[tkserver::K_UUID1] = 1900000001LL;
    fresh.values[tkserver::K_UUID2] = 7LL;
    fresh.values[tkserver::K_SCORE] = 1000000000LL + 300 * 1000000;
    ASSERT_EQ(cache.Create(fresh, NOW_MS + 2), tkserver::CreateOutcome::Created);
    // The id is read from fresh after the call, since Create takes the record by reference and
    // fills in the new one.
    EXPECT_EQ(cache.Find(Top10())[0].objectId, fresh.objectId);
    EXPECT_EQ(cache.Count(better), 13);

    // One made beside the cache (another server on the same database): seen
    // once the kept answer is AGE_MS old.
    RankingRecord beside = records[30];
    // records[30] stood at 1070000000, below the bound, so this write too adds one to the count,
    // but only after the kept count has aged.
    beside.values[tkserver::K_SCORE] = 1000000000LL + 400 * 1000000;
    beside.updateStamp = 10;
    ASSERT_EQ(handle.store->Update(records[30].objectId, records[30].Int(tkserver::K_UUID1),
                                   records[30].Int(tkserver::K_UUID2), beside, NOW_MS + 3),
              tkserver::UpdateOutcome::Updated);
    // The clock hasn't moved since this answer was kept, and the cache had no part in the write.
    EXPECT_EQ(cache.Find(Top10())[0].objectId, fresh.objectId);  // kept, younger than AGE_MS
    clock += AGE_MS;
    EXPECT_EQ(cache.Find(Top10())[0].objectId, records[30].objectId);
    EXPECT_EQ(cache.Count(better), 14);
}

// A store whose reads run a given write in their middle: the read saw the
// store before the write, and must not be kept as if it were newer.
class WriteDuringRead : public tkserver::RankingStore {
public:
    // Holds only a reference, so the inner store must outlive this one.
    explicit WriteDuringRead(tkserver::RankingStore& inner) : mInner(inner) {}
    // Runs once, inside the next Find or Count; while empty, reads pass straight through.
    std::function<void()> during;
    tkserver::CreateOutcome Create(RankingRecord& r, long long now) override { return mInner.Create(r, now); }
    tkserver::UpdateOutcome Update(const std::string& id, long long a, long long b, RankingRecord& r,
                                   long long now) override {
        return mInner.Update(id, a, b, r, now);
    }
    std::vector<RankingRecord> Find(const RankingQuery& q) override {
        // The inner read finishes before the write runs, so the result returned is already out of
        // date.
        auto out = mInner.Find(q);
        // Emptied before it is called, so the write happens once and a read made from within it
        // can't start it again.
        if (during) std::exchange(during, nullptr)();
        return out;
    }
    long long Count(const RankingQuery& q) override {
        // Same order as in Find: count first, then write.
        long long n = mInner.Count(q);
        if (during) std::exchange(during, nullptr)();
        return n;
    }
    std::optional<RankingRecord> Get(const std::string& id) override { return mInner.Get(id); }
    bool SetHidden(const std::string& id, bool h) override { return mInner.SetHidden(id, h); }
    bool SetPenaltyLevel(const std::string& id, long long l) override { return mInner.SetPenaltyLevel(id, l); }
    bool Delete(const std::string& id) override { return mInner.Delete(id); }
    void Seed(std::vector<RankingRecord>& r, long long now) override { mInner.Seed(r, now); }

private:
    tkserver::RankingStore& mInner;
};

TEST_P(CachedStore, AReadOverlappingAWriteIsNotKept) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = SeedForty(*handle.store);
    WriteDuringRead racing(*handle.store);
    // The cache sits on the racing store, so its read is still under way when the write below
    // comes in through the same cache.
    CachedRankingStore cache(racing, AGE_MS);
    long long clock = 5000;
    cache.SetClock([&] { return clock; });

    // Goes through the cache and not the inner store, because the cache can only notice writes
    // that it carries itself.
    racing.during = [&] { ASSERT_TRUE(cache.SetHidden(records[0].objectId, true)); };
    auto raced = cache.Find(Top10());
    EXPECT_TRUE(Lists(raced, records[0].objectId));  // read before the hide landed
    // The clock stands still, so a kept copy of the raced list would be returned here and still
    // show the record.
    EXPECT_FALSE(Lists(cache.Find(Top10()), records[0].objectId));

    racing.during = [&] { ASSERT_TRUE(cache.SetHidden(records[1].objectId, true)); };
    // records[0] is already hidden, so this count sees 39; records[1] is hidden during it, and the
    // next count must give 38 and not repeat 39.
    EXPECT_EQ(cache.Count(Top10()), 39);
    EXPECT_EQ(cache.Count(Top10()), 38);
}

TEST_P(CachedStore, AgeZeroKeepsNothing) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = SeedForty(*handle.store);
    CachedRankingStore cache(*handle.store, 0);
    // Time is fixed, so the answers are of age 0 when asked for again, and even that must not be a
    // hit.
    cache.SetClock([] { return 5000LL; });
    ASSERT_TRUE(Lists(cache.Find(Top10()), records[0].objectId));
    // Written beside the cache, so only a new read of the store can show it.
    ASSERT_TRUE(handle.store->SetHidden(records[0].objectId, true));
    EXPECT_FALSE(Lists(cache.Find(Top10()), records[0].objectId));
    EXPECT_EQ(cache.Count(Top10()), 39);
    EXPECT_EQ(cache.Hits(), 0);
}

// Through the service: the hidden record leaves the answered top 10 at once.
TEST_P(CachedStore, ServiceTop10DropsAHiddenRecordAtOnce) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    // A kept answer lasts 60 seconds here, so the record's quick disappearance has to come from
    // the write and not from ageing.
    CachedRankingStore cache(*handle.store, 60000);
    tkserver::RankingService service(cache, {APP_KEY, CLIENT_KEY}, 30);
    service.SetClock([] { return NOW_MS; });
    const long long uuid1 = 1500000001LL;
    auto created = service.Handle(Signed("POST", CLASS_PATH, {}, CreateBody("Best", uuid1, 1, 90, 5).dump(), uuid1, 1));
    ASSERT_EQ(created.status, 201) << created.body;
    // Hiding needs the server's id, which the answer to the create supplies.
    std::string objectId = json::parse(created.body)["objectId"];
    for (int i = 0; i < 3; ++i) {
        // A different first half for each upload, so that each makes a record of its own and the
        // list holds four.
        long long other = 1500000100LL + i;
        ASSERT_EQ(service.Handle(Signed("POST", CLASS_PATH, {}, CreateBody("P", other, 1, 10 + i, 5).dump(), other, 1))
                      .status,
                  201);
    }
    auto top = [&] {
        auto r = service.Handle(Signed("GET", CLASS_PATH,
                                       {{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, "",
                                       1500000200LL, 1));
        EXPECT_EQ(r.status, 200) << r.body;
        return json::parse(r.body)["results"];
    };
    auto before = top();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before[0]["name"], "Best");
    // Hidden on the cache object that the service reads from; the same call on the inner store
    // would leave the kept list in place.
    ASSERT_TRUE(cache.SetHidden(objectId, true));
    auto after = top();
    ASSERT_EQ(after.size(), 3u);
    for (const auto& r : after) EXPECT_NE(r["name"], "Best");
}

INSTANTIATE_TEST_SUITE_P(Stores, CachedStore, ::testing::Values("sqlite", "postgresql"));

}  // namespace
