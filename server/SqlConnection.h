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
};

}  // namespace tkserver
