// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/RankingStore.h"
#include "server/SqlConnection.h"

namespace tkserver {

// The ranking store on an SQL database (SQLite or PostgreSQL: the same
// statements on either). Beside the records it keeps counts of the visible
// records by score prefix (rank_buckets: for each version, penalty level and
// digit level L, how many scores have each value of score / 10^L), updated in
// the same transaction as the records. Counting the better scores and
// finding the score at a rank read at most ten of these per digit level, so
// neither depends on the size of the table or on the rank.
class SqlRankingStore : public RankingStore {
public:
    using ConnectionFactory = std::function<std::unique_ptr<SqlConnection>()>;

    // The version of the tables this build reads and writes; older ones are
    // upgraded on opening, under the database's schema lock.
    static constexpr int SCHEMA_VERSION = 2;

    // Opens a connection and creates or upgrades the tables; up to poolSize
    // connections are kept. A connection found lost is dropped and a new one
    // made when needed, retried with a growing pause (at most 2 s) while the
    // database is away: meanwhile requests fail at once with
    // StoreUnavailable rather than wait.
    SqlRankingStore(ConnectionFactory factory, int poolSize);

    // "sqlite:FILE" or "postgresql://..." ("postgres://" too); throws
    // std::invalid_argument for anything else and SqlError when the database
    // cannot be opened.
    static std::unique_ptr<SqlRankingStore> Open(const std::string& dbSpec, int poolSize);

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

    // The schema version the database holds.
    int StoredSchemaVersion();

private:
    class Lease;
    std::unique_ptr<SqlConnection> Acquire();
    void Release(std::unique_ptr<SqlConnection> conn);
    bool ChangeOperatorField(const std::string& objectId, const std::function<bool(RankingRecord&)>& change);

    ConnectionFactory mFactory;
    int mPoolSize = 1;
    std::mutex mMutex;
    std::condition_variable mAvailable;
    std::vector<std::unique_ptr<SqlConnection>> mFree;
    int mOpen = 0;                 // connections in the pool or leased
    bool mUp = true;               // as last seen
    long long mRetryAtMs = 0;      // no new connection is tried before this (steady clock)
    long long mBackoffMs = 0;
};

}  // namespace tkserver
