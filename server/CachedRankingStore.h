// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/RankingStore.h"

namespace tkserver {

// Keeps the answers of the hot reads -- the first page of a list (skip 0)
// and counts -- for at most maxAgeMs, in front of another store. Every write
// made through this store (create, update, hide, penalty, delete, seed)
// drops them all as soon as it returns, before its caller can acknowledge
// it, so a client never reads its own acknowledged write older, and a record
// hidden or penalised here leaves the lists at once. A change made by
// another process on the same database (another server behind a proxy,
// `tocklark-server admin`) shows once the kept answer has aged out: within
// maxAgeMs. A read that was running while a write landed is not kept.
// maxAgeMs 0 keeps nothing.
class CachedRankingStore : public RankingStore {
public:
    static constexpr size_t MAX_LISTS = 256;
    static constexpr size_t MAX_COUNTS = 4096;

    CachedRankingStore(RankingStore& inner, long long maxAgeMs);

    CreateOutcome Create(RankingRecord& record, long long nowMs) override;
    UpdateOutcome Update(const std::string& objectId, long long uuid1, long long uuid2, RankingRecord& record,
                         long long nowMs) override;
    std::vector<RankingRecord> Find(const RankingQuery& query) override;
    long long Count(const RankingQuery& query) override;
    std::optional<RankingRecord> Get(const std::string& objectId) override;
    bool SetHidden(const std::string& objectId, bool hidden) override;
    bool SetPenaltyLevel(const std::string& objectId, long long level) override;
    bool Delete(const std::string& objectId) override;
    void Seed(std::vector<RankingRecord>& records, long long nowMs) override;
    bool Ping() override;

    // The steady clock (milliseconds) the ages are measured on; tests set their own.
    void SetClock(std::function<long long()> nowMs) { mNowMs = std::move(nowMs); }

    // Reads answered from kept answers, and from the store beneath (for tests and logs).
    long long Hits() const;
    long long Misses() const;

private:
    template <typename T>
    struct Kept {
        long long atMs = 0;
        T value{};
    };
    using KeptRecords = std::shared_ptr<const std::vector<RankingRecord>>;
    class WriteGuard;

    void DropAll();
    // The kept answer under key while it is young enough, else read()'s,
    // kept unless a write landed while it was read; at most cap are kept.
    template <typename T, typename Read>
    T KeptOrRead(std::unordered_map<std::string, Kept<T>>& kept, const std::string& key, size_t cap, Read read);

    RankingStore& mInner;
    long long mMaxAgeMs;
    std::function<long long()> mNowMs;
    mutable std::mutex mMutex;
    unsigned long long mGeneration = 0;  // bumped by every write
    std::unordered_map<std::string, Kept<KeptRecords>> mLists;
    std::unordered_map<std::string, Kept<long long>> mCounts;
    long long mHits = 0;
    long long mMisses = 0;
};

}  // namespace tkserver
