// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "server/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tkserver {

// A connection to one SQLite file in WAL mode; prepared statements are kept.
class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqlRows Query(const std::string& sql, const std::vector<SqlParam>& params) override;
    void BeginWrite() override { Exec("BEGIN IMMEDIATE"); }
    std::string AutoIdColumn() const override { return "INTEGER PRIMARY KEY"; }
    std::string RowLockSuffix() const override { return ""; }
    // One writer at a time holds the file: the schema's changes are one transaction.
    void LockSchema() override { Exec("BEGIN IMMEDIATE"); }
    void UnlockSchema() override { Exec("COMMIT"); }

private:
    sqlite3_stmt* Prepare(const std::string& sql);

    sqlite3* mDb = nullptr;
    std::map<std::string, sqlite3_stmt*> mStatements;
};

}  // namespace tkserver
