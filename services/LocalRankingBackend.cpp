// SPDX-License-Identifier: MIT
#include "services/LocalRankingBackend.h"

#include "engine/DebugLog.h"
#include "engine/MainThreadQueue.h"
#include "net/PlayerName.h"
#include "services/RankingTime.h"

#include <sqlite3.h>

#include <random>
#include <sstream>

using nlohmann::json;

namespace {

// Keys become JSON paths; only plain names are allowed, so no key can
// reach into the query text.
bool IsPlainKey(const std::string& key) {
    // Column pastes the key into the SQL text, where it cannot be bound as a value, so this check
    // must come before it. A key such as "a.b" or one with a quote is refused.
    if (key.empty() || key.size() > 64) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A key's value in the stored text, or one of the stamped columns.
std::string Column(const std::string& key) {
    // The dates map to the integer counters that StoreObject raises with each write, so two saves
    // with the same time stamp still sort in the order they were made.
    if (key == "updateDate") return "update_seq";
    if (key == "createDate") return "create_seq";
    // For "score" this gives the same expression as the objects_score index. SQLite uses an index
    // on an expression only when the query writes it the same way, so change both together.
    return "json_extract(body, '$." + key + "')";
}

// Finalizes the statement on every way out of a method, early returns included. A statement still
// open would keep sqlite3_close from closing the database.
struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

void Bind(sqlite3_stmt* st, int index, const json& v) {
    // Booleans are bound as 1 or 0 because json_extract returns JSON true and false that way.
    // Integers are tested before is_number, which accepts them too and would send them through a
    // double.
    if (v.is_boolean()) sqlite3_bind_int(st, index, v.get<bool>() ? 1 : 0);
    else if (v.is_number_integer()) sqlite3_bind_int64(st, index, v.get<int64_t>());
    else if (v.is_number()) sqlite3_bind_double(st, index, v.get<double>());
    else if (v.is_string()) sqlite3_bind_text(st, index, v.get_ref<const std::string&>().c_str(), -1, SQLITE_TRANSIENT);
    else sqlite3_bind_null(st, index);
}

// The WHERE and ORDER BY parts of a query, with its values to bind; false
// for a key or a condition that the store does not know.
bool BuildClauses(const RankingQuery& q, std::string& sql, std::vector<json>& values, bool withOrder) {
    // Each "?" added to the text must be matched by one value pushed in the same order, since the
    // callers bind values purely by position.
    sql += " WHERE class = ?";
    values.push_back(q.className);
    if (!q.where.is_object()) return false;
    for (const auto& [key, cond] : q.where.items()) {
        if (!IsPlainKey(key)) return false;
        // An object holds comparisons, joined by AND: {"score":{"$gte":100}} adds
        // json_extract(body, '$.score') >= ? and the value 100. Anything else means equality.
        if (cond.is_object()) {
            for (const auto& [op, v] : cond.items()) {
                if (op == "$lte") sql += " AND " + Column(key) + " <= ?";
                else if (op == "$gte") sql += " AND " + Column(key) + " >= ?";
                else return false;
                values.push_back(v);
            }
        } else {
            sql += " AND " + Column(key) + " = ?";
            values.push_back(cond);
        }
    }
    if (!withOrder) return true;
    std::string order;
    std::stringstream keys(q.order);
    std::string part;
    // "-score,updateDate" becomes json_extract(body, '$.score') DESC, update_seq ASC. An empty
    // part, as in "a,,b", fails the key check and with it the query.
    while (std::getline(keys, part, ',')) {
        bool desc = !part.empty() && part[0] == '-';
        std::string key = desc ? part.substr(1) : part;
        if (!IsPlainKey(key)) return false;
        order += (order.empty() ? "" : ", ") + Column(key) + (desc ? " DESC" : " ASC");
    }
    if (!order.empty()) sql += " ORDER BY " + order;
    sql += " LIMIT ? OFFSET ?";
    // SQLite reads a negative LIMIT as no limit at all, so a limit of -1 is raised to 0 and
    // returns no rows.
    values.push_back(std::max(0, q.limit));
    values.push_back(std::max(0, q.skip));
    return true;
}

std::string NewObjectId() {
    // Seeded once and kept between calls. Each id is 16 characters drawn from 36; should one ever
    // repeat, the primary key makes the insert fail instead of replacing an object.
    static std::mt19937_64 gen{std::random_device{}()};
    static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id;
    for (int i = 0; i < 16; ++i) id += digits[gen() % 36];
    return id;
}

} // namespace

LocalRankingBackend::LocalRankingBackend(const std::string& path, engine::MainThreadQueue& queue)
    : mPath(path), mQueue(queue) {}

bool LocalRankingBackend::Open() {
    // The database is opened at first use, and later calls return here. After a failure mDb is
    // null again, so the next call makes a fresh attempt.
    if (mDb) return true;
    if (sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        engine::DebugLog::Write("ranking: cannot open the local store " + mPath + ": " +
                                (mDb ? sqlite3_errmsg(mDb) : "no memory"));
        // SQLite usually hands back a handle even when opening fails, and that handle must still
        // be closed.
        sqlite3_close(mDb);
        mDb = nullptr;
        return false;
    }
    // Waits up to 200 ms for a lock held by another connection before giving up with a busy error.
    sqlite3_busy_timeout(mDb, 200);
    // Runs at each opening, so every statement must be harmless on a store that already exists.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS objects("
        " object_id TEXT PRIMARY KEY, class TEXT NOT NULL, body TEXT NOT NULL,"
        " create_seq INTEGER NOT NULL, update_seq INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS objects_score ON objects(class, json_extract(body, '$.score'), update_seq);";
    char* err = nullptr;
    if (sqlite3_exec(mDb, schema, nullptr, nullptr, &err) != SQLITE_OK) {
        engine::DebugLog::Write(std::string("ranking: cannot prepare the local store: ") + (err ? err : ""));
        sqlite3_free(err);
        sqlite3_close(mDb);
        mDb = nullptr;
        return false;
    }
    return true;
}

LocalRankingBackend::~LocalRankingBackend() {
    mToken.Cancel();
    sqlite3_close(mDb);
}

// Builds the query through BuildClauses, then turns each row back into an object, adding the id
// from its own column because the stored body does not hold it.
bool LocalRankingBackend::RunFind(const RankingQuery& q, std::vector<json>& out) {
    if (!Open()) return false;
    std::string sql = "SELECT object_id, body FROM objects";
    std::vector<json> values;
    if (!BuildClauses(q, sql, values, true)) return false;
    Statement s;
    if (sqlite3_prepare_v2(mDb, sql.c_str(), -1, &s.st, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < values.size(); ++i) Bind(s.st, static_cast<int>(i + 1), values[i]);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        json body = json::parse(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)), nullptr, false);
        // A row whose body is not a JSON object is left out without failing the find.
        if (!body.is_object()) continue;
        body[OBJECT_ID] = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0));
        out.push_back(std::move(body));
    }
    // Only SQLITE_DONE means all rows were read; a busy or failing step also ends the loop.
    return rc == SQLITE_DONE;
}

bool LocalRankingBackend::RunCount(const RankingQuery& q, int& out) {
    if (!Open()) return false;
    std::string sql = "SELECT COUNT(*) FROM objects";
    std::vector<json> values;
    if (!BuildClauses(q, sql, values, false)) return false;
    Statement s;
    if (sqlite3_prepare_v2(mDb, sql.c_str(), -1, &s.st, nullptr) != SQLITE_OK) return false;
    for (size_t i = 0; i < values.size(); ++i) Bind(s.st, static_cast<int>(i + 1), values[i]);
    if (sqlite3_step(s.st) != SQLITE_ROW) return false;
    out = sqlite3_column_int(s.st, 0);
    return true;
}

// Expects Open to have succeeded already. An unknown id and a body that is not an object both give
// false.
bool LocalRankingBackend::LoadObject(const std::string& objectId, json& out) {
    Statement s;
    if (sqlite3_prepare_v2(mDb, "SELECT body FROM objects WHERE object_id = ?", -1, &s.st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(s.st, 1, objectId.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.st) != SQLITE_ROW) return false;
    out = json::parse(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)), nullptr, false);
    return out.is_object();
}

bool LocalRankingBackend::StoreObject(const std::string& className, const std::string& objectId, const json& body,
                                      bool create) {
    // Both statements use parameters 1 to 3 for id, class and body, so one set of binds serves
    // either. With a highest update_seq of 7, a create stores 8 in both counters, while an update
    // changes only update_seq; an empty table starts at 1.
    const char* sql = create ? "INSERT INTO objects(object_id, class, body, create_seq, update_seq) VALUES(?, ?, ?, "
                               "(SELECT COALESCE(MAX(update_seq), 0) + 1 FROM objects), "
                               "(SELECT COALESCE(MAX(update_seq), 0) + 1 FROM objects))"
                             : "UPDATE objects SET body = ?3, update_seq = "
                               "(SELECT COALESCE(MAX(update_seq), 0) + 1 FROM objects) "
                               "WHERE object_id = ?1 AND class = ?2";
    Statement s;
    if (sqlite3_prepare_v2(mDb, sql, -1, &s.st, nullptr) != SQLITE_OK) return false;
    std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
    sqlite3_bind_text(s.st, 1, objectId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s.st, 2, className.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s.st, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    // An update that matches no row still ends with SQLITE_DONE, so the change count is what
    // reveals an unknown id or a different class.
    return sqlite3_step(s.st) == SQLITE_DONE && sqlite3_changes(mDb) == 1;
}

// Without an id the object is created; with one, its keys are merged into the stored body. The
// name is checked first in both cases, and an object without a name passes.
bool LocalRankingBackend::RunSave(const std::string& className, const json& object, json& saved) {
    if (!object.is_object() || !Open()) return false;
    // The server's name rule: values are bound, so any plain text is a name;
    // control and invisible characters and long names are refused.
    if (auto name = object.find("name");
        name != object.end() && !(name->is_string() && tknet::IsPlainName(name->get_ref<const std::string&>()))) {
        engine::DebugLog::Write("ranking: the local store refuses a name that is not plain text of at most 16 characters");
        return false;
    }
    std::string stamp = RankingTime::NowUtcStamp();
    auto id = object.find(OBJECT_ID);
    if (id == object.end()) {
        json body = object;
        // Replaces any dates the caller put in.
        body["createDate"] = stamp;
        body["updateDate"] = stamp;
        std::string newId = NewObjectId();
        if (!StoreObject(className, newId, body, true)) return false;
        saved = body;
        saved[OBJECT_ID] = newId;
        return true;
    }
    if (!id->is_string()) return false;
    std::string objectId = id->get<std::string>();
    json body;
    if (!LoadObject(objectId, body)) return false;
    // Keys not given keep their stored values, and a key given as null is stored as null, not
    // removed. The dates are skipped so that a caller cannot change createDate.
    for (const auto& [key, value] : object.items())
        if (key != OBJECT_ID && key != "createDate" && key != "updateDate") body[key] = value;
    body["updateDate"] = stamp;
    if (!StoreObject(className, objectId, body, false)) return false;
    saved = body;
    saved[OBJECT_ID] = objectId;
    return true;
}

// The query runs right here in the caller's thread; only the result goes through the queue, so
// done is not called directly from Find. Count and Save work the same way.
void LocalRankingBackend::Find(const RankingQuery& query, const RankingInstallation&, FindDone done) {
    std::vector<json> objects;
    bool ok = RunFind(query, objects);
    if (!ok) engine::DebugLog::Write("ranking: the local store could not answer a find");
    mQueue.Post(mToken, [done = std::move(done), ok, objects = std::move(objects)] { done(ok, objects); });
}

void LocalRankingBackend::Count(const RankingQuery& query, const RankingInstallation&, CountDone done) {
    int count = 0;
    bool ok = RunCount(query, count);
    if (!ok) engine::DebugLog::Write("ranking: the local store could not answer a count");
    mQueue.Post(mToken, [done = std::move(done), ok, count] { done(ok, count); });
}

void LocalRankingBackend::Save(const std::string& className, const json& object, const RankingInstallation&,
                               SaveDone done) {
    json saved;
    bool ok = RunSave(className, object, saved);
    if (!ok) engine::DebugLog::Write("ranking: the local store could not save an object");
    mQueue.Post(mToken, [done = std::move(done), ok, saved = std::move(saved)] { done(ok, saved); });
}

// True only when a row was really removed, so deleting the same id twice gives false the second
// time.
bool LocalRankingBackend::DeleteObject(const std::string& objectId) {
    if (!Open()) return false;
    Statement s;
    if (sqlite3_prepare_v2(mDb, "DELETE FROM objects WHERE object_id = ?", -1, &s.st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(s.st, 1, objectId.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.st) == SQLITE_DONE && sqlite3_changes(mDb) == 1;
}

// Merges keys straight into the stored body, without the name check, a new stamp or a new
// update_seq. The object therefore keeps its place in an order by updateDate, unlike after
// RunSave.
bool LocalRankingBackend::SetKeys(const std::string& objectId, const json& keys) {
    if (!Open()) return false;
    json body;
    if (!LoadObject(objectId, body)) return false;
    for (const auto& [key, value] : keys.items()) body[key] = value;
    Statement s;
    if (sqlite3_prepare_v2(mDb, "UPDATE objects SET body = ? WHERE object_id = ?", -1, &s.st, nullptr) != SQLITE_OK)
        return false;
    std::string text = body.dump();
    sqlite3_bind_text(s.st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s.st, 2, objectId.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.st) == SQLITE_DONE;
}
