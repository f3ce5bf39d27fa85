// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "server/SqlConnection.h"

struct pg_conn;

namespace tkserver {

// A connection to a PostgreSQL database through libpq. Statements are
// prepared once per connection; '?' placeholders become $1, $2, ....
class PostgresConnection : public SqlConnection {
public:
    // conninfo: a postgresql:// URI or libpq keyword=value settings (a
    // connect_timeout of 3 s unless it names its own). Throws
    // StoreUnavailable when the database cannot be reached.
    explicit PostgresConnection(const std::string& conninfo);
    ~PostgresConnection() override;
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    SqlRows Query(const std::string& sql, const std::vector<SqlParam>& params) override;
    void BeginWrite() override { Exec("BEGIN"); }
    std::string AutoIdColumn() const override { return "BIGSERIAL PRIMARY KEY"; }
    std::string RowLockSuffix() const override { return " FOR UPDATE"; }
    void LockSchema() override;
    void UnlockSchema() override;
    bool Lost() const override;

private:
    pg_conn* mConn = nullptr;
    std::map<std::string, std::string> mPrepared;  // statement text -> prepared name
    int mNextName = 0;
};

}  // namespace tkserver
