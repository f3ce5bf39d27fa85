// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/RequestSignature.h"
#include "server/PostgresConnection.h"
#include "server/RankingScoreCheck.h"
#include "server/RankingService.h"
#include "server/SqlRankingStore.h"

namespace tktest {

using nlohmann::json;

// Gives the server tests their common ground: fixed keys and a fixed time, stores in a place of
// their own, JSON bodies and signed requests. A StoreHandle makes a new SQLite file or PostgreSQL
// schema, asking PostgresConninfo for the instance, and removes it when destroyed. The body
// helpers compute a score whose check digit fits the equipment, and Signed wraps a body into a
// request whose default stamp is the same moment as NOW_MS.
inline const std::string APP_KEY = "test-app-key";
inline const std::string CLIENT_KEY = "test-client-key";
// 2026-12-26T03:04:05Z
inline constexpr long long NOW_MS = 1798254245000LL;

// The connection URI of the private PostgreSQL instance: the one the test
// run started (TOCKLARK_TEST_PG_DIR), else one this process starts and
// stops. Empty, with the reason in error, when none can be had.
inline std::string PostgresConninfo(std::string& error) {
    // Worked out once per process and kept, failure included, so later calls neither start a
    // second instance nor wait again for one that could not be had.
    static std::string info;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string dir;
        if (const char* d = std::getenv("TOCKLARK_TEST_PG_DIR")) dir = d;
        // A directory without a readable conninfo file counts as no instance, and the script is
        // then asked to start one.
        if (dir.empty() || !std::ifstream(dir + "/conninfo")) {
            static std::string own = "/tmp/tk-server-test-pg-" + std::to_string(getpid());
            std::string script = std::string(TOCKLARK_SOURCE_DIR) + "/scripts/pg-test-instance.sh";
            if (std::system((script + " start " + own).c_str()) == 0) {
                dir = own;
                // Registered only when this process started the instance, so one provided by the
                // test run is left running for others. The handler can name own without a capture
                // because it is static, and atexit takes only a plain function.
                std::atexit([] {
                    std::string stop = std::string(TOCKLARK_SOURCE_DIR) + "/scripts/pg-test-instance.sh stop " + own;
                    (void)std::system(stop.c_str());
                });
            }
        }
        std::ifstream in(dir + "/conninfo");
        if (!in || !std::getline(in, info) || info.empty()) {
            failure = "PostgreSQL could not be started (scripts/pg-test-instance.sh; is Debian's postgresql installed?)";
            info.clear();
        }
    }
    // Written on success too, where it empties whatever the caller's string held.
    error = failure;
    return info;
}

// A store of one kind in a place of its own: a fresh SQLite file, or a fresh
// schema in the private PostgreSQL instance.
class StoreHandle {
public:
    // Every kind other than "sqlite" is taken as PostgreSQL. When no instance can be had, store
    // stays null and Error() holds the reason, so check it before using the store.
    explicit StoreHandle(const std::string& kind) : mKind(kind) {
        static int counter = 0;
        // The process id separates test processes and the counter separates handles within one:
        // the second handle of process 4711 gets 4711_2.
        std::string tag = std::to_string(getpid()) + "_" + std::to_string(++counter);
        if (kind == "sqlite") {
            mFile = ::testing::TempDir() + "tk_rank_" + tag + ".db";
            std::remove(mFile.c_str());
            mDbUrl = "sqlite:" + mFile;
        } else {
            std::string error;
            std::string base = PostgresConninfo(error);
            if (base.empty()) {
                mError = error;
                return;
            }
            mSchema = "tk_t" + tag;
            tkserver::PostgresConnection admin(base);
            admin.Exec("CREATE SCHEMA " + mSchema);
            mBase = base;
            // The options parameter sets search_path on each connection made from this URI, so
            // unqualified names resolve in the new schema. It is added with an ampersand, so the
            // base URI must already have a query part.
            mDbUrl = base + "&options=-csearch_path%3D" + mSchema;
        }
        store = tkserver::SqlRankingStore::Open(mDbUrl, 4);
    }
    ~StoreHandle() {
        // The store is destroyed first, before its files are deleted or its schema is dropped.
        store.reset();
        if (!mFile.empty()) {
            std::remove(mFile.c_str());
            // SQLite keeps these two files beside a database in write-ahead mode; when they are
            // absent the failed remove does no harm.
            std::remove((mFile + "-wal").c_str());
            std::remove((mFile + "-shm").c_str());
        }
        if (!mSchema.empty()) {
            // An exception leaving a destructor would end the whole test process, so a failed drop
            // only leaves a schema behind.
            try {
                tkserver::PostgresConnection admin(mBase);
                admin.Exec("DROP SCHEMA " + mSchema + " CASCADE");
            } catch (...) {
            }
        }
    }
    const std::string& Error() const { return mError; }
    const std::string& DbUrl() const { return mDbUrl; }

    std::unique_ptr<tkserver::SqlRankingStore> store;

private:
    std::string mKind, mFile, mDbUrl, mSchema, mBase, mError;
};

// Each value must lie in 0 to 999, or it carries into the digits to its left. Packed(5, 3, 2) is
// 1005003002.
inline long long Packed(long long a, long long b, long long c) { return 1000000000LL + a * 1000000 + b * 1000 + c; }

// A well-formed upload of the given stars and colosseum score.
inline json UploadBody(const std::string& name, long long stars, long long colosseum, long long info1 = Packed(5, 3, 2),
                       long long info2 = Packed(4, 1, 7)) {
    // With 12 stars and a colosseum score of 345 this is 1012003450 plus the digit. A colosseum
    // score of 100000 or more would carry into the stars.
    long long score = 1000000000LL + stars * 1000000 + colosseum * 10 + tkserver::RankingCheckDigit(info1, info2);
    return json{{"ranking_version", 3},     {"eng_flg", true},          {"upd_date", "2026/12/26"},
                {"version_code", 13},       {"total_play_time", 4000},  {"name", name},
                {"score", score},           {"equip_info_1", info1},    {"equip_info_2", info2},
                {"equip_colosseum_1", info1}, {"equip_colosseum_2", info2}, {"colosseum_time_combo", 1000100005},
                {"coin_num_upper", 0},      {"coin_num_lower", 1234},   {"material_num", 50},
                {"quest_num", 12},          {"kill_num", 300},          {"check_data_1", 1012003040},
                {"check_data_2", 123456789}};
}

inline json CreateBody(const std::string& name, long long uuid1, long long uuid2, long long stars, long long colosseum) {
    // The equipment stays at the defaults. The fields added below pass the filter of RankWhere for
    // a maxPenalty of 0 or more.
    json body = UploadBody(name, stars, colosseum);
    body["uuid1"] = uuid1;
    body["uuid2"] = uuid2;
    body["ng_flg"] = false;
    body["penalty_level"] = 0;
    return body;
}

// A request signed the way the game signs it; query pairs are encoded with
// CanonicalQuery, so the query as sent is the canonical one.
inline tkserver::ApiRequest Signed(const std::string& method, const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& query,
                                   const std::string& body, long long uuid1, long long uuid2,
                                   const std::string& stamp = "2026-12-26T03:04:05Z") {
    tkserver::ApiRequest r;
    r.method = method;
    r.path = path;
    r.rawQuery = CanonicalQuery(query);
    r.body = body;
    r.remoteAddr = "127.0.0.1";
    r.headers["x-tocklark-application-key"] = APP_KEY;
    r.headers["x-tocklark-timestamp"] = stamp;
    r.headers["x-tocklark-installation"] = std::to_string(uuid1) + ":" + std::to_string(uuid2);
    r.headers["x-tocklark-body-sha256"] = BodySha256(body);
    // Set last, because it covers the stamp, installation and body hash stored above. A test that
    // alters one of them afterwards holds a request whose signature no longer fits.
    r.headers["x-tocklark-signature"] =
        SignRequest(CLIENT_KEY, method, path, r.rawQuery, stamp, r.headers["x-tocklark-installation"], BodySha256(body));
    return r;
}

inline const std::string CLASS_PATH = "/1/classes/RankingDataClassVer1";

// The where of the ranking's own list queries.
inline std::string RankWhere(long long maxPenalty, long long minScore = -1) {
    json w = {{"ng_flg", false}, {"ranking_version", 3}, {"penalty_level", {{"$lte", maxPenalty}}}};
    // A negative minScore leaves the condition out, while 0 is a real bound and is sent.
    if (minScore >= 0) w["score"] = {{"$gte", minScore}};
    return w.dump();
}

}  // namespace tktest
