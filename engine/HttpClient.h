#pragma once
#include "engine/CancelToken.h"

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
};

// Carries one request to its answer, blocking; runs on the worker thread.
using HttpTransport = std::function<HttpResponse(const HttpRequest&)>;

// An HttpClient whose requests are carried, one at a time in order, by a
// worker thread of its own through a transport; the answers are posted to a
// queue. Destroying it waits for the request being carried and drops the
// ones not started.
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
    std::thread mThread;
};

// The transport over libcurl (http and https).
HttpResponse CurlTransport(const HttpRequest& request);
// A client that carries its requests with libcurl on a worker thread and
// delivers to the application's main queue.
std::unique_ptr<HttpClient> MakeCurlHttpClient();

} // namespace engine
