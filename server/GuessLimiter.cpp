// SPDX-License-Identifier: MIT
#include "server/GuessLimiter.h"

#include <algorithm>

namespace tkserver {

// Limits tries with token buckets, one for the client address and one for the installation pair.
// TryTake and HasTries go through Touch, which finds or makes a bucket, refills it for the time
// gone by and moves it to the front of mOrder; mIndex maps each key to its place in that list.
// Touch has Evict make room before it adds a bucket. Touch and Evict take no lock themselves, so
// their callers must hold mMutex.
std::string GuessLimiter::AddressKey(const std::string& address) {
    if (address.find(':') == std::string::npos) return "a:" + address;
    // The seven characters of the prefix are cut off, so an IPv4 client counts under one key in
    // either notation.
    if (address.rfind("::ffff:", 0) == 0 && address.find('.') != std::string::npos) return "a:" + address.substr(7);
    // Expand "::" and keep the first four groups.
    std::string head = address, tail;
    size_t gap = address.find("::");
    if (gap != std::string::npos) {
        head = address.substr(0, gap);
        tail = address.substr(gap + 2);
    }
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (!s.empty() && start <= s.size()) {
            size_t end = s.find(':', start);
            if (end == std::string::npos) end = s.size();
            parts.push_back(s.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    };
    std::vector<std::string> groups = split(head);
    std::vector<std::string> back = split(tail);
    // The gap is filled with zeros up to eight groups: "1:2::3" becomes 1, 2, five zeros and 3,
    // and its key is "n:1:2:0:0::/64".
    if (gap != std::string::npos) {
        while (groups.size() + back.size() < 8) groups.push_back("0");
        groups.insert(groups.end(), back.begin(), back.end());
    }
    std::string key = "n:";
    for (size_t i = 0; i < 4 && i < groups.size(); ++i) {
        std::string g = groups[i];
        for (char& c : g) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Drops leading zeros but leaves one digit, so "00a0" gives "a0" and "0000" gives "0".
        // Different spellings of one network then share a bucket.
        g.erase(0, std::min(g.find_first_not_of('0'), g.size() - 1));
        key += (i ? ":" : "") + g;
    }
    return key + "::/64";
}

void GuessLimiter::Evict(long long nowMs) {
    // A full bucket is as good as none: drop those first, from the oldest.
    for (auto it = mOrder.end(); it != mOrder.begin() && mIndex.size() >= mCapacity;) {
        --it;
        if (nowMs - it->lastMs < 60000) break;  // the rest were used within the minute
        // The index entry goes first, because its key is read from the list node freed next.
        mIndex.erase(it->key);
        it = mOrder.erase(it);
    }
    while (mIndex.size() >= mCapacity && !mOrder.empty()) {
        mIndex.erase(mOrder.back().key);
        mOrder.pop_back();
    }
}

GuessLimiter::Bucket& GuessLimiter::Touch(const std::string& key, long long nowMs) {
    auto found = mIndex.find(key);
    if (found == mIndex.end()) {
        Evict(nowMs);
        mOrder.push_front(Bucket{key, static_cast<double>(mPerMinute), nowMs});
        found = mIndex.emplace(key, mOrder.begin()).first;
    } else {
        // Splicing moves the node without copying it, so the iterators held in mIndex stay valid.
        mOrder.splice(mOrder.begin(), mOrder, found->second);
    }
    Bucket& b = *found->second;
    long long elapsed = std::max(0LL, nowMs - b.lastMs);
    // At 30 a minute a bucket gains 0.0005 tokens per millisecond, so one try comes back every
    // 2000 ms, and never more than 30 are held.
    b.tokens = std::min(static_cast<double>(mPerMinute), b.tokens + elapsed * (mPerMinute / 60000.0));
    // A caller with an earlier time must not move the mark back, or the same stretch would be
    // refilled twice.
    b.lastMs = std::max(b.lastMs, nowMs);
    return b;
}

bool GuessLimiter::TryTake(const std::string& address, const std::string& pair, long long nowMs) {
    std::lock_guard<std::mutex> lock(mMutex);
    Bucket& a = Touch(AddressKey(address), nowMs);
    // Leaves before the pair is touched, so an address that has run out adds no pair buckets to
    // the table.
    if (a.tokens < 1.0) return false;
    // The address's bucket is the newest now, so touching the pair never evicts it.
    Bucket& p = Touch("p:" + pair, nowMs);
    if (p.tokens < 1.0) return false;
    a.tokens -= 1.0;
    p.tokens -= 1.0;
    return true;
}

bool GuessLimiter::HasTries(const std::string& address, const std::string& pair, long long nowMs) {
    std::lock_guard<std::mutex> lock(mMutex);
    // The lock is released on return, so a later TryTake may still fail if another thread took the
    // last try.
    if (Touch(AddressKey(address), nowMs).tokens < 1.0) return false;
    return Touch("p:" + pair, nowMs).tokens >= 1.0;
}

size_t GuessLimiter::Size() {
    std::lock_guard<std::mutex> lock(mMutex);
    return mIndex.size();
}

}  // namespace tkserver
