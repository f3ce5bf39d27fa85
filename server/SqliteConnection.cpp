// SPDX-License-Identifier: MIT
#include "server/SqliteConnection.h"

#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

#include <sqlite3.h>

namespace tkserver {

namespace {

// SQLite counts the memory it holds under one lock of the whole process,
// taken by every allocation; with a connection per worker that lock is
// what the workers wait on (most of a busy server's time went there).
// Nothing here reads the counts. This only takes effect before SQLite's
// first use in the process; later it changes nothing.
void ConfigureSqliteOnce() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    ConfigureSqliteOnce();
    if (sqlite3_open_v2(path.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string msg = mDb ? sqlite3_errmsg(mDb) : "out of memory";
        sqlite3_close(mDb);
        mDb = nullptr;
        throw SqlError("cannot open " + path + ": " + msg, false);
    }
    sqlite3_busy_timeout(mDb, 5000);
    sqlite3_extended_result_codes(mDb, 1);
    // Turning a new file to WAL needs it alone; when another server opens
    // the same new file at that moment, SQLite answers busy at once (no
    // busy wait can help a lock upgrade), so try again for a while.
    for (int attempt = 0;; ++attempt) {
        int rc = sqlite3_exec(mDb, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) break;
        bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        if (!busy || attempt >= 200) {
            std::string msg = sqlite3_errmsg(mDb);
            sqlite3_close(mDb);
            mDb = nullptr;
            throw SqlError("cannot open " + path + " in WAL mode: " + msg, false);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    Exec("PRAGMA synchronous=NORMAL");
    // Reads straight from the file's pages as the system holds them, rather
    // than copies into each connection's own small cache: a read around a
    // random rank touches pages no connection has lately held, and the
    // copies were an eighth of its time. Writes still go through the file.
    Exec("PRAGMA mmap_size=1073741824");
}

SqliteConnection::~SqliteConnection() {
    // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
    // statements.
    for (auto& [sql, stmt] : mStatements) sqlite3_finalize(stmt);
    sqlite3_close(mDb);
}

sqlite3_stmt* SqliteConnection::Prepare(const std::string& sql) {
    auto it = mStatements.find(sql);
    if (it != mStatements.end()) return it->second;
    // Queries are built from a bounded set of shapes; the cap only guards memory.
    if (mStatements.size() >= 512) {
        // This invalidates every statement handed out before, so callers must fetch theirs anew
        // for each query, as Query does.
        for (auto& [text, old] : mStatements) sqlite3_finalize(old);
        mStatements.clear();
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(mDb, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw SqlError(std::string("prepare: ") + sqlite3_errmsg(mDb), false);
    mStatements.emplace(sql, stmt);
    return stmt;
}

SqlRows SqliteConnection::Query(const std::string& sql, const std::vector<SqlParam>& params) {
    sqlite3_stmt* stmt = Prepare(sql);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < params.size(); ++i) {
        int at = static_cast<int>(i) + 1;
        if (const long long* v = std::get_if<long long>(&params[i])) {
            sqlite3_bind_int64(stmt, at, *v);
        } else {
            const std::string& s = std::get<std::string>(params[i]);
            sqlite3_bind_text(stmt, at, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    SqlRows rows;
    for (;;) {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            int ext = sqlite3_extended_errcode(mDb);
            std::string msg = sqlite3_errmsg(mDb);
            sqlite3_reset(stmt);
            throw SqlError(msg, ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY);
        }
        int n = sqlite3_column_count(stmt);
        SqlRow row(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            int type = sqlite3_column_type(stmt, c);
            if (type == SQLITE_NULL) continue;
            if (type == SQLITE_INTEGER) {
                // Most cells are numbers: written here, without SQLite's
                // own conversion into a copy of the cell.
                char digits[24];
                auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(stmt, c)).ptr;
                row[static_cast<size_t>(c)] = std::string(digits, end);
                continue;
            }
            const unsigned char* text = sqlite3_column_text(stmt, c);
            row[static_cast<size_t>(c)] = std::string(reinterpret_cast<const char*>(text),
                                                      static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
}

}  // namespace tkserver
