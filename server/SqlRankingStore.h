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

    // Opens poolSize connections and creates the tables when missing.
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

private:
    class Lease;
    std::unique_ptr<SqlConnection> Acquire();
    void Release(std::unique_ptr<SqlConnection> conn);
    bool ChangeOperatorField(const std::string& objectId, const std::function<bool(RankingRecord&)>& change);

    std::mutex mMutex;
    std::condition_variable mAvailable;
    std::vector<std::unique_ptr<SqlConnection>> mFree;
};

}  // namespace tkserver
