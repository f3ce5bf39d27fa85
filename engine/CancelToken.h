// SPDX-License-Identifier: MIT
#pragma once
#include <atomic>
#include <memory>

namespace engine {

// Shared between whoever started some work and the work's completion: once
// cancelled, the completion is dropped instead of called. Copies share one
// flag; a default token is never cancelled.
class CancelToken {
public:
    CancelToken() : mFlag(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { mFlag->store(true); }
    bool IsCancelled() const { return mFlag->load(); }

private:
    std::shared_ptr<std::atomic<bool>> mFlag;
};

} // namespace engine
