// SPDX-License-Identifier: MIT
#pragma once
#include "engine/CancelToken.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Completions of work done off the main thread wait here until the frame
// delivers them (App::RunFrame, after the input and before any component
// starts or updates), so handlers run on the main thread, one after the
// other, at one known point of the frame. Post may be called from any
// thread; Deliver only from the main thread.
class MainThreadQueue {
public:
    // The queue that the application's frame delivers.
    static MainThreadQueue& Main();

    void Post(CancelToken token, std::function<void()> fn);
    // Runs what was posted before this call, in order, skipping completions
    // whose token is cancelled (also one cancelled by an earlier completion
    // of the same delivery). What those completions post waits for the next
    // call. Returns the number run.
    int Deliver();
    size_t Pending() const;
    // Drops everything waiting (a test's clean slate).
    void Clear();

private:
    struct Item {
        CancelToken token;
        std::function<void()> fn;
    };
    mutable std::mutex mMutex;
    std::vector<Item> mItems;
};

} // namespace engine
