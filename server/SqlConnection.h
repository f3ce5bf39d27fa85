// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tkserver {

// A bound statement parameter: every value reaches the database this way,
// never spliced into the statement's text.
using SqlParam = std::variant<long long, std::string>;
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& what, bool uniqueViolation)
        : std::runtime_error(what), mUniqueViolation(uniqueViolation) {}
    bool IsUniqueViolation() const { return mUniqueViolation; }

private:
    bool mUniqueViolation;
};

// The database cannot be reached (down, restarting, the connection lost):
// the request may be tried again shortly.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One connection to one database. Statements use '?' placeholders; results
// come back as text. Not shared between threads.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual SqlRows Query(const std::string& sql, const std::vector<SqlParam>& params) = 0;
    void Exec(const std::string& sql) { Query(sql, {}); }

    // A write transaction: SQLite takes its write lock at once, so two writers
    // never deadlock on an upgrade.
    virtual void BeginWrite() = 0;
    void Commit() { Exec("COMMIT"); }
    void Rollback() { Exec("ROLLBACK"); }

    // The column type of an auto-numbered primary key.
    virtual std::string AutoIdColumn() const = 0;
    // What a SELECT appends to lock the rows it reads for this transaction.
    virtual std::string RowLockSuffix() const = 0;

    // Holds the database-wide lock under which the schema is created or
    // upgraded, so that servers starting together on a new database take
    // turns; Unlock lets the next one in.
    virtual void LockSchema() = 0;
    virtual void UnlockSchema() = 0;

    // True once the connection is lost for good (it is then dropped).
    virtual bool Lost() const { return false; }
};

}  // namespace tkserver
