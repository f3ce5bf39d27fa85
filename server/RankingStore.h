// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "server/RankingRecord.h"

namespace tkserver {

struct RankingCondition {
    enum class Op { Eq, Lte, Gte };
    int key = 0;
    Op op = Op::Eq;
    KeyValue value;
};

struct RankingQuery {
    std::vector<RankingCondition> where;
    bool orderByScore = false;  // score descending, then updateDate descending
    int limit = 100;
    long long skip = 0;
};

// Thrown by a store asked, inside a MemoryOnlyScope, for something it would
// have to read from or write to its database: the caller then asks again
// where waiting on the database is allowed.
struct NeedsStore : std::exception {
    const char* what() const noexcept override { return "the answer needs the database"; }
};

// While one is alive on a thread, the stores answer only what they hold in
// memory (CachedRankingStore's kept answers) and throw NeedsStore for the
// rest, before any change. The front end's I/O threads answer kept lists
// and counts this way without handing the request to a worker.
class MemoryOnlyScope {
public:
    MemoryOnlyScope() : mWas(sActive) { sActive = true; }
    ~MemoryOnlyScope() { sActive = mWas; }
    MemoryOnlyScope(const MemoryOnlyScope&) = delete;
    MemoryOnlyScope& operator=(const MemoryOnlyScope&) = delete;
    static bool Active() { return sActive; }
    // Throws NeedsStore inside a scope.
    static void RequireStore() {
        if (sActive) throw NeedsStore();
    }

private:
    bool mWas;
    static inline thread_local bool sActive = false;
};

enum class CreateOutcome { Created, PairTaken };
// Stale: the record holds an upload its owner signed later.
enum class UpdateOutcome { Updated, NotFound, NotOwner, Hidden, Stale };

// The ranking objects, whatever holds them. Every method is safe to call from
// several threads at once.
class RankingStore {
public:
    virtual ~RankingStore() = default;

    // Creates a record from the record's values (its pair, its upload keys;
    // the operator keys start at false and 0), stamping both dates with nowMs
    // and giving it a fresh objectId and public id, written back into record.
    virtual CreateOutcome Create(RankingRecord& record, long long nowMs) = 0;

    // Replaces the upload keys of the record objectId when (uuid1, uuid2) is
    // its pair, it is not hidden and record.updateStamp is not older than the
    // stored one; stamps updateDate. The same upload again (same stamp, same
    // values) changes nothing and counts as done. On success record holds
    // the stored record afterwards.
    virtual UpdateOutcome Update(const std::string& objectId, long long uuid1, long long uuid2,
                                 RankingRecord& record, long long nowMs) = 0;

    virtual std::vector<RankingRecord> Find(const RankingQuery& query) = 0;
    // The number of records matching the query's conditions (limit and skip
    // do not apply).
    virtual long long Count(const RankingQuery& query) = 0;

    virtual std::optional<RankingRecord> Get(const std::string& objectId) = 0;

    // The operators' changes; false when there is no such record.
    virtual bool SetHidden(const std::string& objectId, bool hidden) = 0;
    virtual bool SetPenaltyLevel(const std::string& objectId, long long level) = 0;
    virtual bool Delete(const std::string& objectId) = 0;

    // Adds records in bulk (load tests and benchmarks); each gets fresh ids.
    virtual void Seed(std::vector<RankingRecord>& records, long long nowMs) = 0;

    // Whether the store answers now.
    virtual bool Ping() { return true; }
};

}  // namespace tkserver
