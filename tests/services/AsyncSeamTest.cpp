// SPDX-License-Identifier: MIT
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "net/RequestSignature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The queue reads a token when it delivers, not when the work is posted, so cancelling between the
// two still drops the completion. Here 1 and 3 run, 2 and 4 are dropped, and 5 waits for a second
// delivery.
TEST(MainThreadQueue, CompletionsRunOnlyWhenDeliveredAndCancelledOnesNever) {
    engine::MainThreadQueue q;
    engine::CancelToken live, gone;
    std::vector<int> ran;
    q.Post(live, [&] { ran.push_back(1); });
    q.Post(gone, [&] { ran.push_back(2); });
    // A completion that cancels a later one of the same delivery.
    engine::CancelToken later;
    q.Post(live, [&] {
        ran.push_back(3);
        later.Cancel();
        q.Post(live, [&] { ran.push_back(5); });
    });
    q.Post(later, [&] { ran.push_back(4); });
    // Cancelled after its Post, so a check made only at posting time would let 2 through.
    gone.Cancel();
    EXPECT_TRUE(ran.empty());
    // Deliver returns how many completions ran: 1 and 3 count, the two cancelled ones do not.
    EXPECT_EQ(q.Deliver(), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // What a completion posts waits for the next delivery.
    EXPECT_EQ(q.Pending(), 1u);
    q.Deliver();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
}

TEST(MainThreadQueue, AThrowingCompletionDoesNotStopTheOthers) {
    engine::MainThreadQueue q;
    int ran = 0;
    // The throwing completion goes in first; posted last, it could not show that delivery carries
    // on past it.
    q.Post({}, [] { throw std::runtime_error("bad record"); });
    q.Post({}, [&] { ++ran; });
    q.Deliver();
    EXPECT_EQ(ran, 1);
}

TEST(WorkerHttpClient, RequestsRunOffTheCallersThreadAndAnswerOnlyThroughTheQueue) {
    engine::MainThreadQueue q;
    std::atomic<bool> release{false};
    // A plain variable written by the worker, so it is read only after WaitIdle.
    std::thread::id carrier;
    engine::WorkerHttpClient http(
        [&](const engine::HttpRequest& r, const engine::HttpGiveUp&) {
            carrier = std::this_thread::get_id();
            while (!release) std::this_thread::yield();
            // The URL comes back as the body, so the answer shows which request it belongs to.
            return engine::HttpResponse{200, r.url, ""};
        },
        q);
    std::string answer;
    engine::CancelToken token, cancelled;
    http.Send({"GET", "http://127.0.0.1/a", {}, "", 1000}, token, [&](const engine::HttpResponse& r) { answer.assign(r.body.data(), r.body.size()); });
    http.Send({"GET", "http://127.0.0.1/b", {}, "", 1000}, cancelled, [&](const engine::HttpResponse&) { answer.assign(1, 'b'); });
    // Send returned while the transport is still held.
    EXPECT_EQ(q.Deliver(), 0);
    cancelled.Cancel();
    // Must come before WaitIdle: the transport spins until release is set, and the wait would not
    // end.
    release = true;
    http.WaitIdle();
    EXPECT_NE(carrier, std::this_thread::get_id());
    // The transport has finished, yet the callback has not run, because its completion sits in the
    // queue until Deliver.
    EXPECT_TRUE(answer.empty());
    q.Deliver();
    EXPECT_EQ(answer, "http://127.0.0.1/a");
}

TEST(CurlTransport, NoServerIsAnErrorNotAThrow) {
    // A loopback port that nothing listens on (port 1 needs root to bind).
    engine::HttpResponse r = engine::CurlTransport({"GET", "http://127.0.0.1:1/x", {}, "", 2000});
    // Status 0 stands for no HTTP answer at all; the reason is in error.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.IsSuccess());
}

TEST(RequestSignature, SignsMethodPathSortedQueryStampInstallationAndBody) {
    // Given as where, limit and returned as limit, where: the keys are sorted and the braces
    // percent-encoded in upper-case hex.
    std::string query = CanonicalQuery({{"where", "{}"}, {"limit", "10"}});
    EXPECT_EQ(query, "limit=10&where=%7B%7D");
    EXPECT_EQ(CanonicalQuery({}), "");
    const std::string empty = BodySha256("");
    EXPECT_EQ(empty, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // A fixed expected value pins the signed layout, so client and server cannot drift together
    // unnoticed.
    EXPECT_EQ(SignRequest("client-key", "GET", "/1/classes/RankingDataClassVer1", query, "2026-12-26T03:04:05Z", "1:2",
                          empty),
              "8O6lm9P0w+96zWnklqyM9Iz2vCcRnVaRM76jEbsKPAk=");
    // Only the key differs between these two calls, so equal results would mean it is left out of
    // the signature.
    EXPECT_NE(SignRequest("other-key", "GET", "/1/classes/RankingDataClassVer1", query, "2026-12-26T03:04:05Z", "1:2",
                          empty),
              SignRequest("client-key", "GET", "/1/classes/RankingDataClassVer1", query, "2026-12-26T03:04:05Z", "1:2",
                          empty));
}
