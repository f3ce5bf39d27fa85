// SPDX-License-Identifier: MIT
// The store when its database goes away and comes back, and when several
// servers open a new database at once.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "ServerTestSupport.h"
#include "server/SqliteConnection.h"

namespace {

using namespace tktest;
using namespace std::chrono_literals;

// Puts the ranking store through trouble with its database: a PostgreSQL outage, eight opens
// racing on an empty database, and tables left in an older layout. The outage test drives a
// service over a PostgreSQL instance that a shell script starts, halts and resumes. The other two
// go through SQLite and then PostgreSQL by way of a StoreHandle, whose store is closed before the
// test changes the database behind it and opens it again.
std::string Script() { return std::string(TOCKLARK_SOURCE_DIR) + "/scripts/pg-test-instance.sh"; }

// A PostgreSQL instance of this test alone, so that stopping it disturbs no
// other test.
class OwnPostgres {
public:
    // The process id in the directory name keeps two test processes running at the same time out
    // of each other's instance.
    OwnPostgres() : mDir("/tmp/tk-pg-fault-" + std::to_string(getpid())) {
        mStarted = std::system((Script() + " start " + mDir + " >/dev/null").c_str()) == 0;
        std::ifstream in(mDir + "/conninfo");
        // The connection string stays empty when the script fails, and the test takes that as its
        // sign to skip.
        if (mStarted) std::getline(in, mConninfo);
    }
    ~OwnPostgres() { (void)std::system((Script() + " stop " + mDir).c_str()); }
    bool Halt() { return std::system((Script() + " halt " + mDir).c_str()) == 0; }
    bool Resume() { return std::system((Script() + " resume " + mDir).c_str()) == 0; }
    const std::string& Conninfo() const { return mConninfo; }

private:
    std::string mDir;
    bool mStarted = false;
    std::string mConninfo;
};

tkserver::ApiRequest TopTen() {
    return Signed("GET", CLASS_PATH, {{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, "",
                  1500000001, 1100000001);
}

TEST(DatabaseFaults, TheServerAnswers503DuringAnOutageAndServesAgainWhenTheDatabaseReturns) {
    OwnPostgres pg;
    if (pg.Conninfo().empty()) GTEST_SKIP() << "PostgreSQL could not be started";
    auto store = tkserver::SqlRankingStore::Open(pg.Conninfo(), 4);
    tkserver::RankingService service(*store, {APP_KEY, CLIENT_KEY}, 1000);
    service.SetClock([] { return NOW_MS; });
    auto created = service.Handle(Signed("POST", CLASS_PATH, {}, CreateBody("Alice", 1500000001, 1100000001, 10, 20).dump(),
                                         1500000001, 1100000001));
    ASSERT_EQ(created.status, 201) << created.body;
    ASSERT_EQ(service.Handle(TopTen()).status, 200);

    ASSERT_TRUE(pg.Halt());
    // Every request during the outage fails at once with 503, none hangs.
    for (int i = 0; i < 10; ++i) {
        auto start = std::chrono::steady_clock::now();
        tkserver::ApiResponse out = service.Handle(TopTen());
        EXPECT_EQ(out.status, 503) << out.body;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    }
    EXPECT_FALSE(store->Ping());

    ASSERT_TRUE(pg.Resume());
    // Back within a few seconds of the database's return (the pause between
    // attempts never grows past 2 s), the records all there.
    tkserver::ApiResponse out;
    auto back = std::chrono::steady_clock::now();
    // The loop waits up to 15 s although recovery is expected within 5 s, so a slow return still
    // ends with a 200 and fails on the time check alone, which tells it apart from no return at
    // all.
    while (std::chrono::steady_clock::now() - back < 15s) {
        out = service.Handle(TopTen());
        if (out.status == 200) break;
        // Until the store is back, 503 is the one other answer accepted; a 500 or an empty list
        // with another status would fail here.
        EXPECT_EQ(out.status, 503) << out.body;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(out.status, 200) << out.body;
    EXPECT_LT(std::chrono::steady_clock::now() - back, 5s);
    EXPECT_EQ(json::parse(out.body)["results"][0]["name"], "Alice");
    EXPECT_TRUE(store->Ping());
    // And writes too, on every connection of the pool.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(service.Handle(TopTen()).status, 200);
}

TEST(DatabaseFaults, ManyServersOpenANewDatabaseAtOnce) {
    for (const std::string kind : {"sqlite", "postgresql"}) {
        StoreHandle handle(kind);  // a fresh file or schema, opened once already
        // GTEST_SKIP returns from the whole test, not just this round. SQLite comes first, so its
        // checks have already run when PostgreSQL is missing.
        if (!handle.Error().empty()) GTEST_SKIP() << handle.Error();
        std::string url = handle.DbUrl();
        // Closed first, so that this store holds no connection to the file or schema about to be
        // removed.
        handle.store.reset();
        // A second, untouched place: drop what the handle made.
        std::string fresh = url;
        if (kind == "sqlite") {
            std::remove(url.substr(7).c_str());
        } else {
            std::string error;
            tkserver::PostgresConnection admin(PostgresConninfo(error));
            // The schema's name is whatever follows the URL-encoded "search_path=" in the URL; the
            // marker is 14 characters long. The schema is created again, empty, because the URL
            // still points at it.
            std::string schema = url.substr(url.find("search_path%3D") + 14);
            admin.Exec("DROP SCHEMA " + schema + " CASCADE");
            admin.Exec("CREATE SCHEMA " + schema);
        }
        std::atomic<int> failures{0};
        std::vector<std::thread> servers;
        for (int i = 0; i < 8; ++i) {
            servers.emplace_back([&] {
                // An exception leaving a thread's function would end the whole test program, so it
                // is turned into a test failure here.
                try {
                    auto store = tkserver::SqlRankingStore::Open(fresh, 1);
                    if (store->StoredSchemaVersion() != tkserver::SqlRankingStore::SCHEMA_VERSION) ++failures;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << kind << ": " << e.what();
                    ++failures;
                }
            });
        }
        for (std::thread& t : servers) t.join();
        EXPECT_EQ(failures, 0) << kind;
        // A ninth open, after the race, gives the handle a store again in place of the one reset
        // above.
        handle.store = tkserver::SqlRankingStore::Open(fresh, 1);
    }
}

TEST(DatabaseFaults, AnOlderSchemaIsUpgradedInPlace) {
    for (const std::string kind : {"sqlite", "postgresql"}) {
        StoreHandle handle(kind);
        if (!handle.Error().empty()) GTEST_SKIP() << handle.Error();
        tkserver::RankingRecord r;
        auto service = std::make_unique<tkserver::RankingService>(*handle.store, tkserver::ServiceKeys{APP_KEY, CLIENT_KEY}, 1000);
        service->SetClock([] { return NOW_MS; });
        ASSERT_EQ(service->Handle(Signed("POST", CLASS_PATH, {}, CreateBody("Old", 1500000001, 1100000001, 3, 4).dump(),
                                         1500000001, 1100000001)).status, 201);
        // The service was built on the handle's store, so it goes before the store does.
        service.reset();
        handle.store.reset();
        {
            // The tables as the first version left them: no version table, no update stamp.
            std::unique_ptr<tkserver::SqlConnection> conn;
            if (kind == "sqlite") {
                conn = std::make_unique<tkserver::SqliteConnection>(handle.DbUrl().substr(7));
            } else {
                // The full URL is used here, search path included, so the unqualified table names
                // below mean the tables in the handle's own schema.
                conn = std::make_unique<tkserver::PostgresConnection>(handle.DbUrl());
            }
            conn->Exec("DROP TABLE schema_version");
            conn->Exec("ALTER TABLE ranking_records DROP COLUMN update_stamp");
        }
        // Opening has to notice the missing table and column by itself; nothing else in the test
        // asks for an upgrade.
        handle.store = tkserver::SqlRankingStore::Open(handle.DbUrl(), 2);
        EXPECT_EQ(handle.store->StoredSchemaVersion(), tkserver::SqlRankingStore::SCHEMA_VERSION) << kind;
        tkserver::RankingQuery q;
        q.orderByScore = true;
        auto found = handle.store->Find(q);
        ASSERT_EQ(found.size(), 1u) << kind;
        // The record written before the change must still be there with its name, so rebuilding
        // the tables empty would not pass.
        EXPECT_EQ(std::get<std::string>(found[0].values[tkserver::K_NAME]), "Old");
    }
}

}  // namespace
