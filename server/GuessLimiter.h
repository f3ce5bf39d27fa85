#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace tkserver {

// Limits how often one address may try identity pairs or object ids that are
// not its own (a pair lookup for another pair, an update of another's record,
// a create on a taken pair): a bucket of perMinute tries per address that
// refills evenly over a minute.
class GuessLimiter {
public:
    explicit GuessLimiter(int perMinute) : mPerMinute(perMinute) {}

    // Takes one try for the address at time nowMs; false when none is left.
    bool TryTake(const std::string& address, long long nowMs);
    // True while the address has at least one try left (takes none).
    bool HasTries(const std::string& address, long long nowMs);

private:
    struct Bucket {
        double tokens = 0;
        long long lastMs = 0;
    };
    Bucket& Refill(const std::string& address, long long nowMs);

    int mPerMinute;
    std::mutex mMutex;
    std::unordered_map<std::string, Bucket> mBuckets;
};

}  // namespace tkserver
