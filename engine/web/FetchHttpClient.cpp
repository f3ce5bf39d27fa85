// SPDX-License-Identifier: MIT
// The web build's HTTP client: the browser's own asynchronous requests
// (Emscripten's fetch), so no worker thread. Their answers come back on the
// main thread between frames and are posted to the application's queue,
// which the frame delivers at its fixed point, as the desktop's are.
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

// Shared with the requests still out, so that a request answered after its
// client went away is given up rather than delivered.
struct ClientLife {
    bool alive = true;
};

struct FetchJob {
    std::shared_ptr<ClientLife> life;
    CancelToken token;
    HttpCompletion done;
    HttpRequest request; // keeps the method, headers and body alive while the browser sends them
    std::vector<const char*> headerList;
};

class FetchHttpClient : public HttpClient {
public:
    ~FetchHttpClient() override { mLife->alive = false; }

    void Send(HttpRequest request, CancelToken token, HttpCompletion done) override {
        // A request cancelled before it goes is not sent at all.
        if (token.IsCancelled()) return;
        auto* job = new FetchJob{mLife, std::move(token), std::move(done), std::move(request), {}};
        for (const auto& [name, value] : job->request.headers) {
            job->headerList.push_back(name.c_str());
            job->headerList.push_back(value.c_str());
        }
        job->headerList.push_back(nullptr);

        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strncpy(attr.requestMethod, job->request.method.c_str(), sizeof attr.requestMethod - 1);
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = job->request.timeoutMs > 0 ? static_cast<unsigned long>(job->request.timeoutMs) : 0;
        attr.requestHeaders = job->headerList.data();
        if (!job->request.body.empty()) {
            attr.requestData = job->request.body.data();
            attr.requestDataSize = job->request.body.size();
        }
        attr.userData = job;
        attr.onsuccess = &Finished;
        attr.onerror = &Finished;
        CountInFlight(1);
        emscripten_fetch(&attr, job->request.url.c_str());
    }

private:
    static void Finished(emscripten_fetch_t* fetch) {
        std::unique_ptr<FetchJob> job(static_cast<FetchJob*>(fetch->userData));
        HttpResponse response;
        response.status = fetch->status;
        if (fetch->data && fetch->numBytes > 0)
            response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        if (fetch->status == 0)
            response.error = std::string("no answer from ") + job->request.url + " (" + fetch->statusText + ")";
        emscripten_fetch_close(fetch);
        CountInFlight(-1);
        if (!job->life->alive) return; // nobody waits for it any more
        HttpCompletion done = std::move(job->done);
        MainThreadQueue::Main().Post(job->token, [done = std::move(done), response = std::move(response)] {
            if (done) done(response);
        });
    }

    std::shared_ptr<ClientLife> mLife = std::make_shared<ClientLife>();
};

} // namespace

std::unique_ptr<HttpClient> MakeHttpClient() { return std::make_unique<FetchHttpClient>(); }

} // namespace engine
