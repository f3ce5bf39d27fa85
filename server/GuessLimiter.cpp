/*
 * Keeps a token bucket per address. Both public calls lock the mutex, top the bucket up through
 * Refill and look for a whole token, which only TryTake removes. Refill takes no lock itself, so
 * its caller must hold it.
 */
#include "server/GuessLimiter.h"

#include <algorithm>

namespace tkserver {

namespace {
constexpr size_t MAX_ADDRESSES = 100000;
}

GuessLimiter::Bucket& GuessLimiter::Refill(const std::string& address, long long nowMs) {
    auto it = mBuckets.find(address);
    if (it == mBuckets.end()) {
        // Memory stays bounded: past the cap the table starts over, which
        // only ever gives addresses back their full allowance.
        if (mBuckets.size() >= MAX_ADDRESSES) mBuckets.clear();
        it = mBuckets.emplace(address, Bucket{static_cast<double>(mPerMinute), nowMs}).first;
    }
    Bucket& b = it->second;
    // A clock that steps back adds nothing. At 30 a minute, 2000 ms add 2000 * (30 / 60000.0) = 1
    // token.
    long long elapsed = std::max(0LL, nowMs - b.lastMs);
    b.tokens = std::min(static_cast<double>(mPerMinute), b.tokens + elapsed * (mPerMinute / 60000.0));
    b.lastMs = std::max(b.lastMs, nowMs);
    return b;
}

bool GuessLimiter::TryTake(const std::string& address, long long nowMs) {
    std::lock_guard<std::mutex> lock(mMutex);
    Bucket& b = Refill(address, nowMs);
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

bool GuessLimiter::HasTries(const std::string& address, long long nowMs) {
    std::lock_guard<std::mutex> lock(mMutex);
    return Refill(address, nowMs).tokens >= 1.0;
}

}  // namespace tkserver
