// SPDX-License-Identifier: MIT
#include "engine/MainThreadQueue.h"

#include "engine/DebugLog.h"

#include <exception>

namespace engine {

// Gives the one shared queue, made on first use. Post adds under the mutex from any thread, and
// Deliver takes the whole list and runs it.
MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(CancelToken token, std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mMutex);
    mItems.push_back({std::move(token), std::move(fn)});
}

int MainThreadQueue::Deliver() {
    std::vector<Item> items;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Taken under the lock but run without it, so a handler can call Post without deadlock;
        // its item lands in the emptied list for the next call.
        items.swap(mItems);
    }
    int run = 0;
    for (Item& item : items) {
        if (item.token.IsCancelled() || !item.fn) continue;
        // A failing handler must not take the frame (or the other handlers)
        // down with it.
        try {
            item.fn();
        } catch (const std::exception& e) {
            DebugLog::Write(std::string("queue: a completion failed: ") + e.what());
        }
        // A completion that threw counts as run; a skipped one does not.
        ++run;
    }
    return run;
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mItems.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard<std::mutex> lock(mMutex);
    mItems.clear();
}

} // namespace engine
