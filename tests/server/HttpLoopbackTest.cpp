// SPDX-License-Identifier: MIT
// The real sockets on 127.0.0.1: the server binary answers a signed request,
// refuses an unsigned one and an oversized body, and stops on SIGTERM.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <httplib.h>

#include "ServerProcess.h"
#include "ServerTestSupport.h"

namespace {

using namespace tktest;

// Runs the real server program against a fresh SQLite file and talks to it through an HTTP client,
// where other tests call the service in process. Requests are signed here from the same method,
// path, query and body that are then sent, since a difference in any of them would break the
// signature. The file is removed before the server starts and again after it has ended.
httplib::Headers SignedHeaders(const std::string& method, const std::string& path, const std::string& query,
                               const std::string& body = "") {
    // Taken once, because the header and the signature must carry the same stamp.
    std::string stamp = CurrentRequestTimestamp();
    const std::string installation = "1500000001:1100000001";
    return {{"X-Tocklark-Application-Key", APP_KEY},
            {"X-Tocklark-Timestamp", stamp},
            {"X-Tocklark-Signature", SignRequest(CLIENT_KEY, method, path, query, stamp, installation, BodySha256(body))},
            {"X-Tocklark-Installation", installation}};
}

TEST(HttpLoopback, TheServerBinaryAnswersOnLoopback) {
    std::string db = ::testing::TempDir() + "tk_http_" + std::to_string(getpid()) + ".db";
    std::remove(db.c_str());
    ServerProcess server("sqlite:" + db);
    ASSERT_GT(server.Port(), 0) << "tocklark-server did not report its port";
    httplib::Client client("127.0.0.1", server.Port());
    // Limits the wait, so a server that hangs fails the test instead of stalling it.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);

    json body = CreateBody("Alice", 1500000001, 1100000001, 10, 20);
    auto created =
        client.Post(CLASS_PATH.c_str(), SignedHeaders("POST", CLASS_PATH, "", body.dump()), body.dump(), "application/json");
    // The result is empty when no answer came at all, so this is checked before the status is
    // read.
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 201) << created->body;

    std::string query = CanonicalQuery({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}, {"count", "1"}});
    auto found = client.Get((CLASS_PATH + "?" + query).c_str(), SignedHeaders("GET", CLASS_PATH, query));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->status, 200) << found->body;
    json list = json::parse(found->body);
    EXPECT_EQ(list["count"], 1);
    EXPECT_EQ(list["results"][0]["name"], "Alice");

    auto unsigned_ = client.Get(CLASS_PATH.c_str());
    ASSERT_TRUE(unsigned_);
    EXPECT_EQ(unsigned_->status, 401);
    EXPECT_TRUE(json::parse(unsigned_->body).contains("code"));

    // Far beyond the body limit: refused before it is read whole.
    std::string huge(2 * 1024 * 1024, 'x');
    // The signature is made for an empty body and does not fit this one. Getting 413 and not 401
    // shows that the size is judged before the signature.
    auto tooBig = client.Post(CLASS_PATH.c_str(), SignedHeaders("POST", CLASS_PATH, ""), huge, "application/json");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);

    // Zero means that the program ended in good order on the signal and was not killed by it.
    EXPECT_EQ(server.Terminate(), 0);
    std::remove(db.c_str());
}

}  // namespace
