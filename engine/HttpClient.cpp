// SPDX-License-Identifier: MIT
#include "engine/HttpClient.h"

#include <atomic>

#include "engine/DebugLog.h"
#include "engine/MainThreadQueue.h"

namespace engine {

// Starts a thread that takes jobs queued by Send, carries each through the transport and posts its
// completion to the queue. The mutex guards the job list and the busy and stop flags. The thread
// member is declared last, so all that Run uses is built before it starts.
WorkerHttpClient::WorkerHttpClient(HttpTransport transport, MainThreadQueue& queue)
    : mTransport(std::move(transport)), mQueue(queue), mThread([this] { Run(); }) {}

namespace {
std::atomic<int> gInFlight{0};
} // namespace

int HttpClient::InFlight() { return gInFlight.load(); }
void HttpClient::CountInFlight(int delta) { gInFlight += delta; }

WorkerHttpClient::~WorkerHttpClient() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
        // Jobs dropped here never reach the decrement in Run, so they leave the count now.
        gInFlight -= static_cast<int>(mJobs.size());
        mJobs.clear();
    }
    // The request being carried stops now rather than when the server
    // answers or its time limit ends.
    mGoing = true;
    mWake.notify_all();
    mThread.join();
    // Read after the join, so the worker can no longer be changing it.
    if (mGivenUpGoing > 0)
        DebugLog::Write("http: a request was given up on closing (" + std::to_string(mGivenUpGoing) +
                        "); its answer is not awaited");
}

void WorkerHttpClient::Send(HttpRequest request, CancelToken token, HttpCompletion done) {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs.push_back({std::move(request), std::move(token), std::move(done)});
        // Counted under the lock, before the worker can take the job and count it down.
        ++gInFlight;
    }
    mWake.notify_one();
}

void WorkerHttpClient::WaitIdle() {
    std::unique_lock<std::mutex> lock(mMutex);
    // A job being carried has already left the list, so an empty list alone does not mean idle.
    mIdle.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

void WorkerHttpClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mWake.wait(lock, [this] { return mStop || !mJobs.empty(); });
            if (mStop) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
            // Set under the same lock as the pop, so WaitIdle never sees an empty list and no work
            // in between.
            mBusy = true;
        }
        // A request cancelled while it waited is not sent at all.
        if (!job.token.IsCancelled()) {
            const CancelToken& token = job.token;
            HttpResponse response =
                mTransport(job.request, [this, &token] { return mGoing.load() || token.IsCancelled(); });
            if (response.givenUp && mGoing) {
                // Told by the destructor, on the thread that owns the log.
                ++mGivenUpGoing;
            } else if (response.givenUp) {
                mQueue.Post({}, [] { DebugLog::Write("http: a request was given up; its answer is not awaited"); });
            } else {
                HttpCompletion done = std::move(job.done);
                // The token travels with the completion, so cancelling after the answer came still
                // stops the handler in Deliver.
                mQueue.Post(job.token, [done = std::move(done), response = std::move(response)] {
                    if (done) done(response);
                });
            }
        }
        --gInFlight;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // Cleared after the posting, so WaitIdle returns with the answers already in the
            // queue.
            mBusy = false;
        }
        mIdle.notify_all();
    }
}

} // namespace engine
