// SPDX-License-Identifier: MIT
#pragma once
#include "engine/CancelToken.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutMs = 10000;
};

struct HttpResponse {
    // 0 when no answer came (error says why).
    int status = 0;
    std::string body;
    std::string error;
    // The transport stopped carrying it because nobody waited for the
    // answer any more (error says so too).
    bool givenUp = false;
    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// Sends requests without making the caller wait: the answer reaches the
// completion later, on the main thread, through a MainThreadQueue, unless
// the token was cancelled by then.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, CancelToken token, HttpCompletion done) = 0;
    // Requests of every worker client sent and not yet answered (their
    // answers may still wait in the queue for the frame to deliver them).
    static int InFlight();

protected:
    // For clients that carry requests themselves: one more (or fewer) out.
    static void CountInFlight(int delta);
};

// Asked by a transport, over and over while it carries a request: true once
// nobody waits for the answer, and the transport then stops at once.
using HttpGiveUp = std::function<bool()>;
// Carries one request to its answer, blocking; runs on the worker thread.
using HttpTransport = std::function<HttpResponse(const HttpRequest&, const HttpGiveUp&)>;

// An HttpClient whose requests are carried, one at a time in order, by a
// worker thread of its own through a transport; the answers are posted to a
// queue. A request whose token is cancelled while it is carried is given up.
// Destroying the client gives up the request being carried (it never waits
// for a slow server) and drops the ones not started.
class WorkerHttpClient : public HttpClient {
public:
    WorkerHttpClient(HttpTransport transport, MainThreadQueue& queue);
    ~WorkerHttpClient() override;
    WorkerHttpClient(const WorkerHttpClient&) = delete;
    WorkerHttpClient& operator=(const WorkerHttpClient&) = delete;

    void Send(HttpRequest request, CancelToken token, HttpCompletion done) override;
    // Blocks until every request sent so far is carried and its answer
    // posted (tests and tools; the game never waits).
    void WaitIdle();

private:
    struct Job {
        HttpRequest request;
        CancelToken token;
        HttpCompletion done;
    };
    void Run();

    HttpTransport mTransport;
    MainThreadQueue& mQueue;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<Job> mJobs;
    bool mBusy = false;
    bool mStop = false;
    // Read by the transport while it carries a request: the client is going.
    std::atomic<bool> mGoing{false};
    // Requests given up because the client was going (told once it is gone).
    int mGivenUpGoing = 0;
    std::thread mThread;
};

// The transport over libcurl (http and https). It asks `giveUp` at least
// every GIVE_UP_CHECK_MS while it waits on the network. An answer that ends
// inside its headers is an error, never a success.
constexpr int GIVE_UP_CHECK_MS = 20;
HttpResponse CurlTransport(const HttpRequest& request, const HttpGiveUp& giveUp = {});
// A client that carries its requests with libcurl on a worker thread and
// delivers to the application's main queue.
std::unique_ptr<HttpClient> MakeCurlHttpClient();
// The platform's client, delivering to the application's main queue:
// libcurl's on a worker thread on the desktop, the browser's own
// asynchronous fetch in the web build (engine/web/FetchHttpClient.cpp).
std::unique_ptr<HttpClient> MakeHttpClient();

} // namespace engine
