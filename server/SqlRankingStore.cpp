// SPDX-License-Identifier: MIT
#include "server/SqlRankingStore.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include <openssl/rand.h>

#include "server/PostgresConnection.h"
#include "server/ServerLog.h"
#include "server/SqliteConnection.h"

namespace tkserver {

namespace {

// Keeps the ranking's records in an SQL database, and beside them a table of counts by score
// prefix, so that a rank or a page far down the list is found without reading the records above
// it. Each visible record is counted once at every one of the ten digit levels. Whatever changes a
// record changes these counts in the same write transaction, because the two tables must agree or
// the ranks come out wrong. Public methods borrow a connection from a pool through a Lease, which
// gives it back on every way out. The constructor brings the schema up to date before the first
// connection enters the pool.
constexpr int DIGIT_LEVELS = 10;  // scores stay below 10^10

// ReadRecord picks cells by position, so this order is a contract: five fixed columns, then the
// keys in the order of RANKING_KEYS, then update_stamp. A column added here has to be added there
// at the same place.
const std::string& RecordColumns() {
    static const std::string cols = [] {
        std::string s = "id, object_id, public_id, create_ms, update_ms";
        for (const RankingKey& k : RANKING_KEYS) s += std::string(", ") + k.name;
        return s + ", update_stamp";
    }();
    return cols;
}

const std::string& SelectRecords() {
    static const std::string sql = "SELECT " + RecordColumns() + " FROM ranking_records";
    return sql;
}

// The id at the end makes the order total. Without it two records with equal score and time could
// change places between two queries, and a reader paging through would see one twice and miss the
// other.
const char* ORDER_BY_SCORE = " ORDER BY score DESC, update_ms DESC, id DESC";

// Results arrive as text. NULL becomes 0, which suits a sum over no rows.
long long ToInt(const std::optional<std::string>& text) {
    if (!text) return 0;
    long long v = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), v);
    // Not a whole number (a fraction from an aggregate): the library's reading.
    if (error != std::errc() || end != text->data() + text->size()) return std::stoll(*text);
    return v;
}

RankingRecord ReadRecord(const SqlRow& row) {
    RankingRecord r;
    r.id = ToInt(row[0]);
    r.objectId = row[1].value_or("");
    r.publicId = ToInt(row[2]);
    r.createMs = ToInt(row[3]);
    r.updateMs = ToInt(row[4]);
    for (int i = 0; i < KEY_COUNT; ++i) {
        // The 5 skips id, object_id, public_id, create_ms and update_ms, the fixed columns in
        // front of the keys.
        const auto& cell = row[static_cast<size_t>(i) + 5];
        if (RANKING_KEYS[static_cast<size_t>(i)].type == KeyType::String) {
            r.values[static_cast<size_t>(i)] = cell.value_or("");
        } else {
            r.values[static_cast<size_t>(i)] = ToInt(cell);
        }
    }
    r.updateStamp = ToInt(row[static_cast<size_t>(KEY_COUNT) + 5]);
    return r;
}

// A KeyValue holds a whole number or a string; std::get throws if it ever holds something else.
SqlParam ToParam(const KeyValue& v) {
    if (const long long* i = std::get_if<long long>(&v)) return *i;
    return std::get<std::string>(v);
}

// Sixteen characters out of 62. Nothing here looks whether the id is in use: the UNIQUE column
// does that, and Create draws again after a clash.
std::string RandomObjectId() {
    static const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
    std::string id;
    for (unsigned char b : bytes) id += ALPHABET[b % 62];
    return id;
}

// Public ids lie below the smallest real identity half (10^9), so a public id
// never reads as anybody's pair.
long long RandomPublicId() {
    unsigned char bytes[4];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
    // The casts come before the shifts because a byte is promoted to int, where a value of 128 or
    // more shifted by 24 would not fit.
    unsigned long v = (unsigned long)bytes[0] << 24 | (unsigned long)bytes[1] << 16 | (unsigned long)bytes[2] << 8 | bytes[3];
    // The remainder runs from 0 to 999999998, so the result runs from 1 to 999999999 and is never
    // 0.
    return static_cast<long long>(v % 999999999UL) + 1;
}

long long Pow10(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// (version, level, bucket, penalty) -> change of the count.
using BucketDeltas = std::map<std::tuple<long long, int, long long, long long>, long long>;

// Adds a record to the counts with sign +1 and takes it out with -1. A hidden record adds nothing
// either way, so hiding one amounts to subtracting the old state and adding an empty one.
void AddContribution(BucketDeltas& deltas, const RankingRecord& r, long long sign) {
    if (r.Int(K_NG_FLG) != 0) return;
    long long score = r.Int(K_SCORE);
    // Negative scores are counted in bucket 0. CountAtLeast raises its limit to 0 in the same way,
    // and the two must stay alike.
    if (score < 0) score = 0;
    for (int level = 0; level < DIGIT_LEVELS; ++level) {
        // A score of 12345 goes to bucket 12345 at level 0, 1234 at level 1, 123 at level 2 and so
        // on, down to 0 from level 5 up.
        deltas[{r.Int(K_RANKING_VERSION), level, score / Pow10(level), r.Int(K_PENALTY_LEVEL)}] += sign;
    }
}

// Applied in key order, so concurrent writers take the rows in one order.
void ApplyBuckets(SqlConnection& conn, const BucketDeltas& deltas) {
    // The first record of a bucket inserts its row, later ones add to n. The addition happens
    // inside the database, so no count is read beforehand and written back stale.
    static const std::string sql =
        "INSERT INTO rank_buckets (ranking_version, level, bucket, penalty_level, n) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (ranking_version, level, bucket, penalty_level) DO UPDATE SET n = rank_buckets.n + excluded.n";
    for (const auto& [key, n] : deltas) {
        // An update subtracts the old score and adds the new one, and the shared prefixes cancel.
        // From 12345 to 12399 only levels 0 and 1 change, since level 2 is 123 both times; the
        // other eight need no statement.
        if (n == 0) continue;
        const auto& [version, level, bucket, penalty] = key;
        conn.Query(sql, {version, static_cast<long long>(level), bucket, penalty, n});
    }
}

int ReadSchemaVersion(SqlConnection& conn) {
    conn.Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    SqlRows rows = conn.Query("SELECT MAX(version) FROM schema_version", {});
    // MAX over an empty table gives one row holding NULL, which is read as version 0: nothing has
    // been set up yet.
    return rows.empty() || !rows[0][0] ? 0 : static_cast<int>(ToInt(rows[0][0]));
}

// Builds version 1 of the tables, so update_stamp is left out: the second step of the upgrade adds
// it, on a new database as on an old one.
void CreateTables(SqlConnection& conn) {
    std::string table = "CREATE TABLE IF NOT EXISTS ranking_records (id " + conn.AutoIdColumn() +
                        ", object_id TEXT NOT NULL UNIQUE, public_id BIGINT NOT NULL UNIQUE,"
                        " create_ms BIGINT NOT NULL, update_ms BIGINT NOT NULL";
    for (const RankingKey& k : RANKING_KEYS) {
        table += std::string(", ") + k.name + (k.type == KeyType::String ? " TEXT NOT NULL" : " BIGINT NOT NULL");
    }
    // One record for each pair of identity halves. Create relies on this constraint to notice a
    // pair that is already taken.
    table += ", UNIQUE (uuid1, uuid2))";
    conn.Exec(table);
    // The two columns compared for equality come first and the rest follows ORDER_BY_SCORE, so a
    // page of the visible list can be read straight from the index without sorting.
    conn.Exec("CREATE INDEX IF NOT EXISTS ranking_order ON ranking_records"
              " (ranking_version, ng_flg, score DESC, update_ms DESC, id DESC)");
    // The primary key is also the index for the range reads: version and level are fixed, and the
    // bucket runs over neighbouring entries.
    conn.Exec("CREATE TABLE IF NOT EXISTS rank_buckets (ranking_version BIGINT NOT NULL, level INTEGER NOT NULL,"
              " bucket BIGINT NOT NULL, penalty_level BIGINT NOT NULL, n BIGINT NOT NULL,"
              " PRIMARY KEY (ranking_version, level, bucket, penalty_level))");
}

// Creates the tables or brings them up to SCHEMA_VERSION, one server at a
// time: the others wait on the lock and then find the work done.
//   1: the records and the rank buckets
//   2: each record's update stamp from its owner (update_stamp), so that an
//      older update never lands after a newer one
void CreateOrUpgradeSchema(SqlConnection& conn, int target) {
    conn.LockSchema();
    try {
        int version = ReadSchemaVersion(conn);
        // Stops an older server before it writes to tables whose rules it does not know.
        if (version > target) {
            throw std::runtime_error("the database's schema is version " + std::to_string(version) +
                                     ", newer than this server's " + std::to_string(target) +
                                     ": run a newer tocklark-server");
        }
        if (version < 1) {
            // A database of before the version table has the records' table already.
            CreateTables(conn);
        }
        if (version < 2) {
            // Asks the table itself instead of trusting the version number, since adding a column
            // that exists would fail. Only SqlError counts as absence; a lost connection raises
            // StoreUnavailable and ends the upgrade.
            bool present = true;
            try {
                conn.Query("SELECT update_stamp FROM ranking_records LIMIT 1", {});
            } catch (const SqlError&) {
                present = false;
            }
            // A NOT NULL column on a table with rows needs a default. Old records get 0 and keep
            // it until their next upload.
            if (!present) conn.Exec("ALTER TABLE ranking_records ADD COLUMN update_stamp BIGINT NOT NULL DEFAULT 0");
        }
        if (version < target) {
            // Replaces the row, so the table holds a single version after an upgrade. This comes
            // after the steps, so a failed step does not leave the new number behind.
            conn.Exec("DELETE FROM schema_version");
            conn.Query("INSERT INTO schema_version (version) VALUES (?)", {static_cast<long long>(target)});
        }
        conn.UnlockSchema();
    } catch (...) {
        // The lock is given up on failure too, or other servers would go on waiting. An error from
        // the unlocking is swallowed so that the first one reaches the caller.
        try {
            conn.UnlockSchema();
        } catch (...) {
        }
        throw;
    }
}

// The steady clock does not jump when the system time is set, so the retry delay keeps its length.
// The values only mean something compared with each other.
long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The conditions the ranking's own queries use: visible records of one
// version up to a penalty level, optionally from a score up.
struct RankShape {
    long long version = 0;
    // Stands for "no penalty condition": every level passes the comparison, so the queries need no
    // second form.
    long long maxPenalty = LLONG_MAX;
    std::optional<long long> minScore;
};

// Decides whether the bucket table can answer a query. Anything outside the shape, a string value
// or a repeated condition included, gives nullopt, and the caller falls back to ordinary SQL over
// the records, which handles any combination.
std::optional<RankShape> MatchRankShape(const std::vector<RankingCondition>& where) {
    RankShape shape;
    bool hasNg = false, hasVersion = false, hasPenalty = false;
    for (const RankingCondition& c : where) {
        const long long* v = std::get_if<long long>(&c.value);
        if (!v) return std::nullopt;
        if (c.key == K_NG_FLG && c.op == RankingCondition::Op::Eq && *v == 0 && !hasNg) {
            hasNg = true;
        } else if (c.key == K_RANKING_VERSION && c.op == RankingCondition::Op::Eq && !hasVersion) {
            hasVersion = true;
            shape.version = *v;
        } else if (c.key == K_PENALTY_LEVEL && c.op == RankingCondition::Op::Lte && !hasPenalty) {
            hasPenalty = true;
            shape.maxPenalty = *v;
        } else if (c.key == K_SCORE && c.op == RankingCondition::Op::Gte && !shape.minScore) {
            shape.minScore = *v;
        } else {
            return std::nullopt;
        }
    }
    // The buckets hold only visible records and are kept apart by version. A query that does not
    // ask for both conditions would get a wrong count from them.
    if (!hasNg || !hasVersion) return std::nullopt;
    return shape;
}

// Visible records of the shape with a score of at least minScore: one digit
// level after another, the siblings above the score's own prefix.
long long CountAtLeast(SqlConnection& conn, const RankShape& shape, long long minScore) {
    static const std::string sql = [] {
        std::string s = "SELECT COALESCE(SUM(n), 0) FROM (";
        for (int level = 0; level < DIGIT_LEVELS; ++level) {
            // UNION ALL, because a plain UNION drops equal rows and two buckets with the same n
            // would be counted once.
            if (level) s += " UNION ALL ";
            s += "SELECT n FROM rank_buckets WHERE ranking_version = ? AND level = ? AND bucket BETWEEN ? AND ?"
                 " AND penalty_level <= ?";
        }
        return s + ") AS parts";
    }();
    if (minScore < 0) minScore = 0;
    std::vector<SqlParam> params;
    for (int level = 0; level < DIGIT_LEVELS; ++level) {
        long long prefix = minScore / Pow10(level);
        // For 12345 level 0 takes 12345 to 12349, level 1 takes 1235 to 1239 (scores 12350 to
        // 12399), level 2 takes 124 to 129 (12400 to 12999), and so on upward without gap or
        // overlap. Only level 0 includes the prefix itself; higher up, the levels below have
        // covered it already. A prefix ending in 9 makes low greater than high, and BETWEEN then
        // matches nothing.
        long long low = level == 0 ? prefix : prefix + 1;
        long long high = prefix / 10 * 10 + 9;
        // Five values for each level, in the order of the question marks in that level's SELECT.
        params.insert(params.end(), {shape.version, static_cast<long long>(level), low, high, shape.maxPenalty});
    }
    SqlRows rows = conn.Query(sql, params);
    return rows.empty() ? 0 : ToInt(rows[0][0]);
}

// The walk below carries the prefix so far and what is left of the rank in
// one number, prefix * RANK_PACK + left: scores stay below 10^10 < 2^34, so
// this fits 63 bits while the rank is below 2^29.
constexpr long long RANK_PACK = 1LL << 29;

// The walk down the digit levels that finds the score of the record at
// 0-based position k in ranking order, and how many records of that same
// score come before it. At each level: the highest of the (at most ten)
// child buckets of the prefix so far whose records with it and above
// outnumber what is left of k, found by reading the children from the top
// down with a running count, less the records of the children above it. A
// level is a few short range reads of one index, whatever the size of the
// table or the rank. (A window function's running sum reads the same rows
// but costs twice as much in SQLite, and more again over a memory map.)
// As common table expressions, params (v, mp), walk, and start (score,
// skip), which holds one row unless k is past the end; its three
// parameters are the version, the highest penalty level and k.
std::string RankWalkCte() {
    const std::string pack = std::to_string(RANK_PACK);
    // Takes the state apart again. Both operands are whole numbers, so the division drops the
    // remainder and leaves the prefix.
    const std::string prefix = "(w.state / " + pack + ")";
    const std::string left = "(w.state % " + pack + ")";
    // Bounded above only, at the last child of the prefix. Each use below adds its own lower
    // bound: "> x.bucket" for the records above a child, ">= x.bucket" for those with it.
    const std::string siblings = " FROM rank_buckets y WHERE y.ranking_version = p.v AND y.level = w.level - 1"
                                 " AND y.penalty_level <= p.mp AND y.bucket <= " + prefix + " * 10 + 9";
    // With scores 57, 52 and 31 and k = 2, levels 9 to 2 choose bucket 0, which holds all three.
    // At level 1 bucket 5 has 2 records, not more than 2, while buckets 5 and 3 together have 3,
    // so 3 is chosen and 2 - 2 = 0 is left. Level 0 then finds 31, with none of that score before
    // it. A row whose count fell to 0 is never chosen, because it adds nothing to the running
    // count.
    const std::string pick =
        "(SELECT CAST(x.bucket * " + pack + " + " + left + " - (SELECT COALESCE(SUM(y.n), 0)" + siblings +
        " AND y.bucket > x.bucket) AS BIGINT)"
        " FROM rank_buckets x WHERE x.ranking_version = p.v AND x.level = w.level - 1 AND x.penalty_level <= p.mp"
        " AND x.bucket BETWEEN " + prefix + " * 10 AND " + prefix + " * 10 + 9"
        " AND (SELECT SUM(y.n)" + siblings + " AND y.bucket >= x.bucket) > " + left +
        " ORDER BY x.bucket DESC LIMIT 1)";
    // The walk starts above the top level with state k, which reads as prefix 0 with k left. When
    // no child outnumbers what is left, the pick is NULL, the recursion ends, and start stays
    // empty. The casts give the bare parameters a definite type, which PostgreSQL wants to be the
    // same in both halves of a recursive query.
    return "WITH RECURSIVE params (v, mp) AS (SELECT CAST(? AS BIGINT), CAST(? AS BIGINT)),"
           " walk (level, state) AS (SELECT CAST(" + std::to_string(DIGIT_LEVELS) + " AS BIGINT), CAST(? AS BIGINT)"
           " UNION ALL SELECT w.level - 1, " + pick +
           " FROM walk w, params p WHERE w.level > 0 AND w.state IS NOT NULL),"
           " start (score, skip) AS (SELECT state / " + pack + ", state % " + pack +
           " FROM walk WHERE level = 0 AND state IS NOT NULL)";
}

// The 0-based positions k to k + limit - 1 in ranking order, in one
// statement: the walk, then the read from the score at k down, past the
// records of that score before k. Nothing past the end.
SqlRows SelectAround(SqlConnection& conn, const RankShape& shape, long long k, long long limit) {
    // If k is the third record with 500 points, start holds (500, 2): reading begins at score 500
    // and skips two rows. Past the end start is empty, the comparison with NULL matches nothing,
    // and COALESCE keeps the offset a valid number.
    static const std::string sql = RankWalkCte() + " " + SelectRecords() +
                                   " WHERE ranking_version = ? AND ng_flg = 0 AND penalty_level <= ?"
                                   " AND score <= (SELECT score FROM start)" + ORDER_BY_SCORE +
                                   " LIMIT ? OFFSET COALESCE((SELECT skip FROM start), 0)";
    // The first three values fill the walk and the last three the outer SELECT, which is why
    // version and penalty appear twice. The penalty limit must be the same in both, or the skip
    // would not fit the rows that are read.
    return conn.Query(sql, {shape.version, shape.maxPenalty, k, shape.version, shape.maxPenalty, limit});
}

const char* OpText(RankingCondition::Op op) {
    switch (op) {
        case RankingCondition::Op::Lte: return " <= ?";
        case RankingCondition::Op::Gte: return " >= ?";
        default: return " = ?";
    }
}

// Column names come from RANKING_KEYS and the values are bound, so no text of the query enters the
// statement. The parameters are appended in the order of the marks, and the caller adds its own
// afterwards.
void AppendWhere(std::string& sql, std::vector<SqlParam>& params, const std::vector<RankingCondition>& where) {
    for (size_t i = 0; i < where.size(); ++i) {
        sql += i == 0 ? " WHERE " : " AND ";
        sql += RANKING_KEYS[static_cast<size_t>(where[i].key)].name;
        sql += OpText(where[i].op);
        params.push_back(ToParam(where[i].value));
    }
}

}  // namespace

// Holds a pooled connection for the length of a scope, so an exception gives it back as well. If
// Acquire throws, the Lease never existed and there is nothing to return.
class SqlRankingStore::Lease {
public:
    explicit Lease(SqlRankingStore& store) : mStore(store), mConn(store.Acquire()) {}
    ~Lease() { mStore.Release(std::move(mConn)); }
    SqlConnection& operator*() { return *mConn; }
    SqlConnection* operator->() { return mConn.get(); }

private:
    SqlRankingStore& mStore;
    std::unique_ptr<SqlConnection> mConn;
};

// Runs body in a write transaction, rolling back when it throws.
template <typename Body>
static auto InWriteTransaction(SqlConnection& conn, Body body) -> decltype(body()) {
    conn.BeginWrite();
    try {
        // The body must return a value, since it is kept until the commit has succeeded. An early
        // return from the body also ends in a commit, not in a rollback.
        auto result = body();
        conn.Commit();
        return result;
    } catch (...) {
        // A rollback fails too when the connection is gone. That second error is dropped so that
        // the caller sees why the body failed.
        try {
            conn.Rollback();
        } catch (...) {
        }
        throw;
    }
}

SqlRankingStore::SqlRankingStore(ConnectionFactory factory, int poolSize)
    : mFactory(std::move(factory)), mPoolSize(std::max(1, poolSize)) {
    // Connects at once, so a wrong address or a schema that is too new fails here, before any
    // request is taken. This connection goes into the pool and is counted as its first.
    auto conn = mFactory();
    CreateOrUpgradeSchema(*conn, SCHEMA_VERSION);
    mFree.push_back(std::move(conn));
    mOpen = 1;
}

std::unique_ptr<SqlRankingStore> SqlRankingStore::Open(const std::string& dbSpec, int poolSize) {
    // rfind with position 0 only looks at the very beginning, which makes it a test for a prefix.
    if (dbSpec.rfind("sqlite:", 0) == 0) {
        std::string path = dbSpec.substr(7);
        if (path.empty()) throw std::invalid_argument("sqlite: needs a file name");
        // The lambda copies the path because the store calls it again later for further
        // connections, when the caller's string may be gone.
        return std::make_unique<SqlRankingStore>([path] { return std::make_unique<SqliteConnection>(path); },
                                                 poolSize);
    }
    if (dbSpec.rfind("postgresql://", 0) == 0 || dbSpec.rfind("postgres://", 0) == 0) {
        return std::make_unique<SqlRankingStore>([dbSpec] { return std::make_unique<PostgresConnection>(dbSpec); },
                                                 poolSize);
    }
    throw std::invalid_argument("the database must be sqlite:FILE or postgresql://...");
}

// Hands out a free connection, opens another while the pool has room, or waits. The caller owns
// the result and must return it through Release, otherwise mOpen keeps counting it.
std::unique_ptr<SqlConnection> SqlRankingStore::Acquire() {
    // Never wait for a connection on a thread that must not block.
    MemoryOnlyScope::RequireStore();
    std::unique_lock<std::mutex> lock(mMutex);
    // One deadline for the whole call: a thread that wakes and finds the connection already taken
    // does not get another ten seconds.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (!mFree.empty()) {
            auto conn = std::move(mFree.back());
            mFree.pop_back();
            return conn;
        }
        if (mOpen < mPoolSize) {
            // After a failed connection attempt, requests fail at once until the delay is over, so
            // they do not all hang on a database that is down.
            if (SteadyMs() < mRetryAtMs) throw StoreUnavailable("the database is unreachable; retrying");
            // Takes the place in the pool before the lock is let go. Otherwise several threads
            // could see the same room and open more than mPoolSize.
            ++mOpen;
            // Connecting can be slow; without the lock others can return and take connections
            // meanwhile.
            lock.unlock();
            std::unique_ptr<SqlConnection> conn;
            std::string cause;
            try {
                conn = mFactory();
            } catch (const std::exception& e) {
                cause = e.what();
            }
            lock.lock();
            if (!conn) {
                --mOpen;
                // Failures in a row wait 100, 200, 400, 800, 1600 and then 2000 ms each time. A
                // success sets the delay back to 0.
                mBackoffMs = mBackoffMs == 0 ? 100 : std::min<long long>(2000, mBackoffMs * 2);
                mRetryAtMs = SteadyMs() + mBackoffMs;
                // mUp remembers the state last logged, so an outage gives one line when it begins
                // and one when it ends, not one for each request.
                if (mUp) {
                    mUp = false;
                    ServerLog::Write(ServerLog::Level::Error, "database_down", {{"cause", cause}});
                }
                throw StoreUnavailable("the database is unreachable: " + cause);
            }
            if (!mUp) {
                mUp = true;
                ServerLog::Write(ServerLog::Level::Info, "database_up", {});
            }
            mBackoffMs = 0;
            mRetryAtMs = 0;
            return conn;
        }
        // Gives up only if nothing is free and the pool is still full at the deadline. A
        // connection returned at the last moment is taken by another turn of the loop.
        if (mAvailable.wait_until(lock, giveUp) == std::cv_status::timeout && mFree.empty() && mOpen >= mPoolSize)
            throw StoreUnavailable("every database connection stayed busy");
    }
}

void SqlRankingStore::Release(std::unique_ptr<SqlConnection> conn) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (conn->Lost()) {
            // The others in the pool most likely went with it (a restart):
            // drop them too, and make fresh ones as requests come.
            int dropped = 1 + static_cast<int>(mFree.size());
            mOpen -= dropped;
            mFree.clear();
            conn.reset();
            if (mUp) {
                mUp = false;
                ServerLog::Write(ServerLog::Level::Error, "database_down",
                                 {{"cause", "connection lost"}, {"dropped", std::to_string(dropped)}});
            }
        } else {
            mFree.push_back(std::move(conn));
        }
    }
    // Needed after a loss as well: the thread that wakes finds no free connection but room in the
    // pool, and opens a new one.
    mAvailable.notify_one();
}

// False also means that no connection could be had in time, so a pool that is busy throughout
// reads as a database that does not answer.
bool SqlRankingStore::Ping() {
    try {
        Lease conn(*this);
        conn->Query("SELECT 1", {});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int SqlRankingStore::StoredSchemaVersion() {
    Lease conn(*this);
    return ReadSchemaVersion(*conn);
}

CreateOutcome SqlRankingStore::Create(RankingRecord& record, long long nowMs) {
    Lease conn(*this);
    static const std::string sql = [] {
        std::string s = "INSERT INTO ranking_records (object_id, public_id, create_ms, update_ms, update_stamp";
        std::string marks = "?, ?, ?, ?, ?";
        for (const RankingKey& k : RANKING_KEYS) {
            s += std::string(", ") + k.name;
            marks += ", ?";
        }
        return s + ") VALUES (" + marks + ") RETURNING id";
    }();
    // A new record starts visible and without a penalty, whatever the caller put in these two
    // fields.
    record.values[K_NG_FLG] = 0LL;
    record.values[K_PENALTY_LEVEL] = 0LL;
    record.createMs = record.updateMs = nowMs;
    // Attempts run from 0 to 5, so a sixth clash of random ids in a row is passed on as an error.
    for (int attempt = 0;; ++attempt) {
        record.objectId = RandomObjectId();
        record.publicId = RandomPublicId();
        try {
            // The record and its counts are written in one transaction: a failure between them
            // leaves neither.
            return InWriteTransaction(*conn, [&] {
                std::vector<SqlParam> params = {record.objectId, record.publicId, nowMs, nowMs, record.updateStamp};
                for (const KeyValue& v : record.values) params.push_back(ToParam(v));
                SqlRows rows = conn->Query(sql, params);
                record.id = rows.empty() ? 0 : ToInt(rows[0][0]);
                BucketDeltas deltas;
                AddContribution(deltas, record, +1);
                ApplyBuckets(*conn, deltas);
                return CreateOutcome::Created;
            });
        } catch (const SqlError& e) {
            // Uniqueness can fail on the identity pair or on one of the random ids, and the error
            // does not say which. The query below finds out; the transaction has been rolled back
            // by then, so the connection can be used again.
            if (!e.IsUniqueViolation()) throw;
            SqlRows taken = conn->Query("SELECT 1 FROM ranking_records WHERE uuid1 = ? AND uuid2 = ?",
                                        {record.Int(K_UUID1), record.Int(K_UUID2)});
            if (!taken.empty()) return CreateOutcome::PairTaken;
            // A random id met an existing one: draw again.
            if (attempt >= 5) throw;
        }
    }
}

UpdateOutcome SqlRankingStore::Update(const std::string& objectId, long long uuid1, long long uuid2,
                                      RankingRecord& record, long long nowMs) {
    Lease conn(*this);
    static const std::string sql = [] {
        std::string s = "UPDATE ranking_records SET update_ms = ?, update_stamp = ?";
        for (const RankingKey& k : RANKING_KEYS) {
            // Lists the uploaded keys in table order. The loop further down must pass over the
            // same keys in the same order, or values land in the wrong columns.
            if (k.writer == KeyWriter::Upload) s += std::string(", ") + k.name + " = ?";
        }
        return s + " WHERE id = ?";
    }();
    return InWriteTransaction(*conn, [&] {
        // The suffix locks the row where the database needs it, so the stamp compared below cannot
        // change before the write.
        SqlRows rows = conn->Query(SelectRecords() + " WHERE object_id = ?" + conn->RowLockSuffix(), {objectId});
        if (rows.empty()) return UpdateOutcome::NotFound;
        RankingRecord old = ReadRecord(rows[0]);
        // Ownership is tested before visibility, so a wrong pair gets NotOwner for a hidden record
        // as well.
        if (old.Int(K_UUID1) != uuid1 || old.Int(K_UUID2) != uuid2) return UpdateOutcome::NotOwner;
        if (old.Int(K_NG_FLG) != 0) return UpdateOutcome::Hidden;
        // Under the row's lock, so of two uploads racing the later-signed one stays.
        if (record.updateStamp < old.updateStamp) return UpdateOutcome::Stale;
        // Starting from the stored record keeps the ids, the creation time and the operator's
        // fields; only the uploaded keys are replaced.
        RankingRecord next = old;
        next.updateMs = nowMs;
        next.updateStamp = record.updateStamp;
        std::vector<SqlParam> params = {nowMs, record.updateStamp};
        // An equal stamp is not enough: every uploaded value must match too. Equal values under a
        // newer stamp are written, and they move the update time, which decides between equal
        // scores.
        bool same = record.updateStamp == old.updateStamp;
        for (int i = 0; i < KEY_COUNT; ++i) {
            if (RANKING_KEYS[static_cast<size_t>(i)].writer != KeyWriter::Upload) continue;
            if (next.values[static_cast<size_t>(i)] != record.values[static_cast<size_t>(i)]) same = false;
            next.values[static_cast<size_t>(i)] = record.values[static_cast<size_t>(i)];
            params.push_back(ToParam(next.values[static_cast<size_t>(i)]));
        }
        if (same) {
            // The same upload again (a retry, a replay): nothing to change.
            record = old;
            return UpdateOutcome::Updated;
        }
        params.push_back(old.id);
        conn->Query(sql, params);
        BucketDeltas deltas;
        // Both go into one set of changes, so the levels where the scores share a prefix cancel
        // out before anything is sent.
        AddContribution(deltas, old, -1);
        AddContribution(deltas, next, +1);
        ApplyBuckets(*conn, deltas);
        record = next;
        return UpdateOutcome::Updated;
    });
}

std::vector<RankingRecord> SqlRankingStore::Find(const RankingQuery& query) {
    Lease conn(*this);
    std::vector<RankingRecord> out;
    if (query.limit <= 0) return out;
    std::optional<RankShape> shape = MatchRankShape(query.where);
    SqlRows rows;
    // The walk pays only when there is something to skip; the first page comes straight from the
    // index. It cannot take a lower score limit, and a skip of RANK_PACK or more would spill into
    // the prefix half of the packed number.
    if (query.orderByScore && query.skip > 0 && query.skip < RANK_PACK && shape && !shape->minScore) {
        // Jump to the score at the skipped rank, then read on from there.
        rows = SelectAround(*conn, *shape, query.skip, query.limit);
    } else {
        std::string sql = SelectRecords();
        std::vector<SqlParam> params;
        AppendWhere(sql, params, query.where);
        // Without the score order the id still gives a fixed sequence, which LIMIT and OFFSET need
        // to page reliably.
        sql += query.orderByScore ? ORDER_BY_SCORE : " ORDER BY id";
        sql += " LIMIT ? OFFSET ?";
        params.push_back(static_cast<long long>(query.limit));
        params.push_back(query.skip);
        rows = conn->Query(sql, params);
    }
    out.reserve(rows.size());
    for (const SqlRow& row : rows) out.push_back(ReadRecord(row));
    return out;
}

long long SqlRankingStore::Count(const RankingQuery& query) {
    Lease conn(*this);
    if (std::optional<RankShape> shape = MatchRankShape(query.where)) {
        // Without a score condition the limit is 0, which takes in every record, since negative
        // scores are counted as 0.
        return CountAtLeast(*conn, *shape, shape->minScore.value_or(0));
    }
    std::string sql = "SELECT COUNT(*) FROM ranking_records";
    std::vector<SqlParam> params;
    AppendWhere(sql, params, query.where);
    SqlRows rows = conn->Query(sql, params);
    return rows.empty() ? 0 : ToInt(rows[0][0]);
}

// Does not look at ng_flg, so a hidden record is found as well.
std::optional<RankingRecord> SqlRankingStore::Get(const std::string& objectId) {
    Lease conn(*this);
    SqlRows rows = conn->Query(SelectRecords() + " WHERE object_id = ?", {objectId});
    if (rows.empty()) return std::nullopt;
    return ReadRecord(rows[0]);
}

// The shared path of hiding, penalties and deletion. change edits a copy and returns true to keep
// the record or false to delete it; the result is false when there is no such record.
bool SqlRankingStore::ChangeOperatorField(const std::string& objectId,
                                          const std::function<bool(RankingRecord&)>& change) {
    Lease conn(*this);
    return InWriteTransaction(*conn, [&] {
        SqlRows rows = conn->Query(SelectRecords() + " WHERE object_id = ?" + conn->RowLockSuffix(), {objectId});
        if (rows.empty()) return false;
        RankingRecord old = ReadRecord(rows[0]);
        RankingRecord next = old;
        bool keep = change(next);
        BucketDeltas deltas;
        // The old state is subtracted in either case. A deletion stops there, while a kept record
        // is added again under its new fields.
        AddContribution(deltas, old, -1);
        if (keep) {
            // Only these two columns are written back, so an edit of any other field in change
            // would be lost. The update time stays, and with it the record's place among equal
            // scores.
            conn->Query("UPDATE ranking_records SET ng_flg = ?, penalty_level = ? WHERE id = ?",
                        {next.Int(K_NG_FLG), next.Int(K_PENALTY_LEVEL), old.id});
            AddContribution(deltas, next, +1);
        } else {
            conn->Query("DELETE FROM ranking_records WHERE id = ?", {old.id});
        }
        ApplyBuckets(*conn, deltas);
        return true;
    });
}

bool SqlRankingStore::SetHidden(const std::string& objectId, bool hidden) {
    return ChangeOperatorField(objectId, [hidden](RankingRecord& r) {
        // Any value but 0 keeps a record out of the counts, so this change alone moves it out of
        // or back into the buckets.
        r.values[K_NG_FLG] = hidden ? 1LL : 0LL;
        return true;
    });
}

bool SqlRankingStore::SetPenaltyLevel(const std::string& objectId, long long level) {
    return ChangeOperatorField(objectId, [level](RankingRecord& r) {
        // The level is part of the bucket key, so the record's counts move from the rows of the
        // old level to those of the new one.
        r.values[K_PENALTY_LEVEL] = level;
        return true;
    });
}

bool SqlRankingStore::Delete(const std::string& objectId) {
    return ChangeOperatorField(objectId, [](RankingRecord&) { return false; });
}

void SqlRankingStore::Seed(std::vector<RankingRecord>& records, long long nowMs) {
    // Each row binds four values and one for every key, and databases limit the parameters of one
    // statement, so this number cannot be raised freely.
    constexpr size_t ROWS_PER_INSERT = 200;
    // Every batch commits by itself. If a later one fails, the earlier ones stay, each with its
    // counts complete.
    constexpr size_t ROWS_PER_TRANSACTION = 50000;
    Lease conn(*this);
    std::set<long long> publicIds;
    for (size_t begin = 0; begin < records.size(); begin += ROWS_PER_TRANSACTION) {
        size_t end = std::min(records.size(), begin + ROWS_PER_TRANSACTION);
        InWriteTransaction(*conn, [&] {
            // Collected over the whole batch, so records that share a prefix are merged into one
            // statement for each bucket instead of ten for each record.
            BucketDeltas deltas;
            for (size_t at = begin; at < end; at += ROWS_PER_INSERT) {
                size_t stop = std::min(end, at + ROWS_PER_INSERT);
                // update_stamp is not listed and takes its column default of 0.
                std::string sql = "INSERT INTO ranking_records (object_id, public_id, create_ms, update_ms";
                for (const RankingKey& k : RANKING_KEYS) sql += std::string(", ") + k.name;
                sql += ") VALUES ";
                std::vector<SqlParam> params;
                for (size_t i = at; i < stop; ++i) {
                    RankingRecord& r = records[i];
                    r.objectId = RandomObjectId();
                    // Compares with the ids drawn in this call only. A clash with a record already
                    // stored is left to the UNIQUE column, which fails the batch.
                    do {
                        r.publicId = RandomPublicId();
                    } while (!publicIds.insert(r.publicId).second);
                    // A time of 0 counts as not set, so a caller can spread its records over time
                    // or leave them all at nowMs.
                    if (r.createMs == 0) r.createMs = nowMs;
                    if (r.updateMs == 0) r.updateMs = nowMs;
                    sql += i == at ? "(?, ?, ?, ?" : ", (?, ?, ?, ?";
                    params.insert(params.end(), {r.objectId, r.publicId, r.createMs, r.updateMs});
                    for (const KeyValue& v : r.values) {
                        sql += ", ?";
                        params.push_back(ToParam(v));
                    }
                    sql += ")";
                    AddContribution(deltas, r, +1);
                }
                conn->Query(sql, params);
            }
            ApplyBuckets(*conn, deltas);
            return true;
        });
    }
}

}  // namespace tkserver
