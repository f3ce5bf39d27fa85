// SPDX-License-Identifier: MIT
#include "server/PostgresConnection.h"

#include <cstring>
#include <libpq-fe.h>

namespace tkserver {

namespace {

// Runs SQL on one libpq connection and turns results into rows or exceptions. Query sends a
// statement without parameters as plain text; one with parameters is rewritten by Numbered,
// prepared on first use and found again by its original text in mPrepared. A failure becomes
// StoreUnavailable when Lost says the connection is gone, and otherwise the SqlError that
// ResultError builds. Numbered turns each '?' into the next number, even inside a quoted literal,
// so "a = ? AND b = ?" becomes "a = $1 AND b = $2".
std::string Numbered(const std::string& sql) {
    std::string out;
    int n = 0;
    for (char c : sql) {
        if (c == '?') {
            out += '$' + std::to_string(++n);
        } else {
            out += c;
        }
    }
    return out;
}

// Copies the message out, so the caller may clear res afterwards. A null res has no error fields,
// so the text then comes from the connection. SQLSTATE 23505 is PostgreSQL's unique_violation.
SqlError ResultError(PGresult* res, pg_conn* conn) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    std::string msg = res ? PQresultErrorMessage(res) : PQerrorMessage(conn);
    bool unique = state && std::strcmp(state, "23505") == 0;
    return SqlError(msg, unique);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& conninfo) {
    // A database that does not answer fails the attempt in bounded time;
    // the connection string's own connect_timeout, when it has one, wins.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"3", conninfo.c_str(), nullptr};
    // The final 1 lets libpq expand dbname as a whole connection string; settings that come later
    // in the arrays override earlier ones.
    mConn = PQconnectdbParams(keys, values, 1);
    if (!mConn || PQstatus(mConn) != CONNECTION_OK) {
        std::string msg = mConn ? PQerrorMessage(mConn) : "out of memory";
        // The destructor does not run when a constructor throws, so the handle is released here,
        // after its message was copied.
        PQfinish(mConn);
        mConn = nullptr;
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        throw StoreUnavailable("cannot connect to PostgreSQL: " + msg);
    }
    PQclear(PQexec(mConn, "SET client_min_messages = warning"));
    // Every statement here is short; compiling one (the rank walk's estimate
    // is large enough to ask for it) costs some 200 ms for nothing.
    PQclear(PQexec(mConn, "SET jit = off"));
}

PostgresConnection::~PostgresConnection() { PQfinish(mConn); }

SqlRows PostgresConnection::Query(const std::string& sql, const std::vector<SqlParam>& params) {
    // Sized once up front: values keeps pointers into these strings, and a reallocation would
    // leave them dangling.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        if (const long long* v = std::get_if<long long>(&params[i])) {
            texts[i] = std::to_string(*v);
        } else {
            texts[i] = std::get<std::string>(params[i]);
        }
        values[i] = texts[i].c_str();
    }
    PGresult* res = nullptr;
    if (params.empty()) {
        // Plain commands (transactions, schema) are not prepared.
        res = PQexec(mConn, sql.c_str());
    } else {
        auto it = mPrepared.find(sql);
        if (it == mPrepared.end() && mPrepared.size() >= 512) {
            // Queries are built from a bounded set of shapes; the cap only guards memory.
            PQclear(PQexec(mConn, "DEALLOCATE ALL"));
            mPrepared.clear();
            // The new number keeps names unique even if DEALLOCATE ALL did not take effect: after
            // tk0_0 to tk0_511 comes tk1_0.
            mNextName += 1;
        }
        if (it == mPrepared.end()) {
            std::string name = "tk" + std::to_string(mNextName) + "_" + std::to_string(mPrepared.size());
            PGresult* prep = PQprepare(mConn, name.c_str(), Numbered(sql).c_str(), 0, nullptr);
            if (!prep || PQresultStatus(prep) != PGRES_COMMAND_OK) {
                SqlError err = ResultError(prep, mConn);
                PQclear(prep);
                if (Lost()) throw StoreUnavailable(std::string("the connection to PostgreSQL was lost: ") + err.what());
                throw err;
            }
            PQclear(prep);
            // Remembered only once the server has accepted it, so a failed statement is prepared
            // afresh next time.
            it = mPrepared.emplace(sql, name).first;
        }
        res = PQexecPrepared(mConn, it->second.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                             nullptr, 0);
    }
    ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    // Commands that return no rows also succeed and yield an empty result.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        SqlError err = ResultError(res, mConn);
        PQclear(res);
        if (Lost()) throw StoreUnavailable(std::string("the connection to PostgreSQL was lost: ") + err.what());
        throw err;
    }
    SqlRows rows;
    int nRows = PQntuples(res);
    int nCols = PQnfields(res);
    rows.reserve(static_cast<size_t>(nRows));
    for (int r = 0; r < nRows; ++r) {
        SqlRow row(static_cast<size_t>(nCols));
        for (int c = 0; c < nCols; ++c) {
            // A NULL column leaves its cell as SqlRow constructed it.
            if (PQgetisnull(res, r, c)) continue;
            row[static_cast<size_t>(c)] = std::string(PQgetvalue(res, r, c), static_cast<size_t>(PQgetlength(res, r, c)));
        }
        rows.push_back(std::move(row));
    }
    PQclear(res);
    return rows;
}

// Reports the state libpq last noticed and sends nothing, so a dropped link shows only after a
// call has failed.
bool PostgresConnection::Lost() const { return !mConn || PQstatus(mConn) == CONNECTION_BAD; }

// One fixed key for the ranking's schema among the database's advisory locks.
static constexpr const char* SCHEMA_LOCK_KEY = "7460113257091";

// Waits until the lock is free. The session holds it, so UnlockSchema must run on this same
// connection.
void PostgresConnection::LockSchema() { Exec(std::string("SELECT pg_advisory_lock(") + SCHEMA_LOCK_KEY + ")"); }

void PostgresConnection::UnlockSchema() { Exec(std::string("SELECT pg_advisory_unlock(") + SCHEMA_LOCK_KEY + ")"); }

}  // namespace tkserver
