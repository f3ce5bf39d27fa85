// SPDX-License-Identifier: MIT
#pragma once

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tkserver {

// Limits failed ownership guesses (a pair lookup for another's pair, an
// update of another's record or of no record, a create on a taken pair):
// each address and each installation pair has a bucket of perMinute tries
// that refills evenly over a minute, and a guess takes one from both. Valid
// requests never draw on it. IPv6 addresses count by their /64 network, which
// one host holds whole.
//
// The table holds at most `capacity` buckets. A bucket that has refilled is
// worth nothing and goes first; past that the least recently used one goes,
// so flushing someone's empty bucket takes `capacity` fresh keys within the
// minute that bucket needs to refill anyway.
class GuessLimiter {
public:
    explicit GuessLimiter(int perMinute, size_t capacity = 200000)
        : mPerMinute(perMinute), mCapacity(capacity < 2 ? 2 : capacity) {}

    // Takes one try from the address and one from the pair at time nowMs;
    // false, taking none, when either has none left.
    bool TryTake(const std::string& address, const std::string& pair, long long nowMs);
    // True while both have a try left (takes none).
    bool HasTries(const std::string& address, const std::string& pair, long long nowMs);

    size_t Size();

    // The key an address counts under.
    static std::string AddressKey(const std::string& address);

private:
    struct Bucket {
        std::string key;
        double tokens = 0;
        long long lastMs = 0;
    };
    using Order = std::list<Bucket>;  // most recently used first
    Bucket& Touch(const std::string& key, long long nowMs);
    void Evict(long long nowMs);

    int mPerMinute;
    size_t mCapacity;
    std::mutex mMutex;
    Order mOrder;
    std::unordered_map<std::string, Order::iterator> mIndex;
};

}  // namespace tkserver
