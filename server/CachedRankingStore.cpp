// SPDX-License-Identifier: MIT
#include "server/CachedRankingStore.h"

namespace tkserver {

namespace {

// The query's conditions, order, limit and skip as one key; strings are
// length-prefixed so no value can pass for another's.
std::string QueryKey(const RankingQuery& q, bool withPage) {
    std::string key;
    key.reserve(64);
    for (const RankingCondition& c : q.where) {
        key += std::to_string(c.key);
        // The operator's letter also ends the digits of the condition key before it. A condition
        // on key 3 with operator value 0 and the text "ab" adds "3as2:ab;".
        key += static_cast<char>('a' + static_cast<int>(c.op));
        // The type mark keeps the number 5 ("i5") apart from the text "5" ("s1:5").
        if (const long long* i = std::get_if<long long>(&c.value)) {
            key += 'i';
            key += std::to_string(*i);
        } else {
            const std::string& s = std::get<std::string>(c.value);
            key += 's';
            key += std::to_string(s.size());
            key += ':';
            key += s;
        }
        key += ';';
    }
    // Counts leave these parts out, so queries that differ only in order or page share one kept
    // count. That relies on the inner store's Count ignoring order, limit and skip.
    if (withPage) {
        key += q.orderByScore ? "o1" : "o0";
        key += 'l';
        key += std::to_string(q.limit);
        key += 'k';
        key += std::to_string(q.skip);
    }
    return key;
}

}  // namespace

// Drops every kept answer when the write returns, and when it throws (it
// may have been committed all the same).
class CachedRankingStore::WriteGuard {
public:
    explicit WriteGuard(CachedRankingStore& store) : mStore(store) {}
    // Runs once the inner call has finished and before the caller gets control back. Dropping
    // before the write would let a reader keep a pre-write answer under the new generation.
    ~WriteGuard() { mStore.DropAll(); }

private:
    CachedRankingStore& mStore;
};

// A negative age is taken as 0, which turns keeping off.
CachedRankingStore::CachedRankingStore(RankingStore& inner, long long maxAgeMs)
    : mInner(inner), mMaxAgeMs(maxAgeMs < 0 ? 0 : maxAgeMs), mNowMs([] {
          // A steady clock, so a change of the system time neither prolongs nor cuts short an
          // answer's life.
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {}

// The generation moves under the same lock as the clearing, so a KeptOrRead still waiting for the
// inner store sees the change and does not put its older answer back.
void CachedRankingStore::DropAll() {
    std::lock_guard<std::mutex> lock(mMutex);
    ++mGeneration;
    mLists.clear();
    mCounts.clear();
}

CreateOutcome CachedRankingStore::Create(RankingRecord& record, long long nowMs) {
    // Comes before the guard, so a call turned away here drops no kept answers. The other writes
    // keep the same order.
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    return mInner.Create(record, nowMs);
}

UpdateOutcome CachedRankingStore::Update(const std::string& objectId, long long uuid1, long long uuid2,
                                         RankingRecord& record, long long nowMs) {
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    return mInner.Update(objectId, uuid1, uuid2, record, nowMs);
}

bool CachedRankingStore::SetHidden(const std::string& objectId, bool hidden) {
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    return mInner.SetHidden(objectId, hidden);
}

bool CachedRankingStore::SetPenaltyLevel(const std::string& objectId, long long level) {
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    return mInner.SetPenaltyLevel(objectId, level);
}

bool CachedRankingStore::Delete(const std::string& objectId) {
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    return mInner.Delete(objectId);
}

void CachedRankingStore::Seed(std::vector<RankingRecord>& records, long long nowMs) {
    MemoryOnlyScope::RequireStore();
    WriteGuard guard(*this);
    mInner.Seed(records, nowMs);
}

// Single records are not kept: each call goes to the inner store.
std::optional<RankingRecord> CachedRankingStore::Get(const std::string& objectId) {
    MemoryOnlyScope::RequireStore();
    return mInner.Get(objectId);
}

bool CachedRankingStore::Ping() {
    MemoryOnlyScope::RequireStore();
    return mInner.Ping();
}

template <typename T, typename Read>
T CachedRankingStore::KeptOrRead(std::unordered_map<std::string, Kept<T>>& kept, const std::string& key, size_t cap,
                                 Read read) {
    // The answer read below is at least as new as this moment.
    long long startMs = mNowMs();
    unsigned long long generation;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto it = kept.find(key);
        // With a maximum age of 1000, an answer whose read began at 5000 is served up to 5999 and
        // read anew at 6000.
        if (it != kept.end() && startMs - it->second.atMs < mMaxAgeMs) {
            ++mHits;
            return it->second.value;
        }
        // A memory-only caller can still be served a hit above. On a miss it leaves here by
        // exception, before the miss is counted, and the lock is released on the way out.
        MemoryOnlyScope::RequireStore();
        ++mMisses;
        generation = mGeneration;
    }
    // Reads without the lock, so a slow query holds up neither hits nor writes. Two threads that
    // miss the same key may both read it.
    T value = read();
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // A write landed meanwhile: what was read may be older than it.
        if (mGeneration == generation) {
            // A full map is emptied whole, with no search for the oldest entry. Replacing an aged
            // answer under its own key adds no entry, so that needs no clearing.
            if (kept.size() >= cap && !kept.count(key)) kept.clear();
            kept[key] = {startMs, value};
        }
    }
    return value;
}

std::vector<RankingRecord> CachedRankingStore::Find(const RankingQuery& query) {
    // Only first pages: a deeper page is asked at a rank of the asker's
    // own, and those are too many to be worth keeping.
    if (mMaxAgeMs == 0 || query.skip != 0 || query.limit <= 0) {
        MemoryOnlyScope::RequireStore();
        return mInner.Find(query);
    }
    // The map holds a shared pointer, so only a pointer is copied under the lock; the records
    // themselves are copied at the return below, after it is released.
    KeptRecords records = KeptOrRead(mLists, QueryKey(query, true), MAX_LISTS, [&] {
        return std::make_shared<const std::vector<RankingRecord>>(mInner.Find(query));
    });
    return *records;
}

long long CachedRankingStore::Count(const RankingQuery& query) {
    if (mMaxAgeMs == 0) {
        MemoryOnlyScope::RequireStore();
        return mInner.Count(query);
    }
    return KeptOrRead(mCounts, QueryKey(query, false), MAX_COUNTS, [&] { return mInner.Count(query); });
}

// Reads that bypass KeptOrRead, such as deeper pages, count neither as hits nor as misses.
long long CachedRankingStore::Hits() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mHits;
}

long long CachedRankingStore::Misses() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mMisses;
}

}  // namespace tkserver
