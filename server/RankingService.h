// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/GuessLimiter.h"
#include "server/RankingStore.h"

namespace tkserver {

struct ServiceKeys {
    std::string appKey;
    std::string clientKey;
};

// One request as it arrived: header names in lower case, the path and the
// query exactly as sent.
struct ApiRequest {
    std::string method;
    std::string path;
    std::string rawQuery;
    std::map<std::string, std::string> headers;
    std::string body;
    std::string remoteAddr;
};

struct ApiResponse {
    int status = 200;
    std::string body;
};

// The object store's HTTP protocol, apart from the sockets: checks the
// signature and the requester's identity, validates everything a client
// sends and answers from the store.
class RankingService {
public:
    static constexpr long long MAX_CLOCK_SKEW_SECONDS = 15 * 60;
    static constexpr size_t MAX_BODY_BYTES = 16 * 1024;
    static constexpr int MAX_LIMIT = 100;
    static constexpr long long MAX_SKIP = 10000000;
    static constexpr int MAX_CONDITIONS = 8;
    static constexpr int MAX_NAME_CHARS = 16;

    RankingService(RankingStore& store, ServiceKeys keys, int guessesPerMinute);

    ApiResponse Handle(const ApiRequest& request);

    // The clock (milliseconds since 1970); tests set their own.
    void SetClock(std::function<long long()> nowMs) { mNowMs = std::move(nowMs); }

private:
    ApiResponse HandleCreate(const ApiRequest& request, long long uuid1, long long uuid2, long long stampSeconds);
    ApiResponse HandleUpdate(const ApiRequest& request, const std::string& objectId, long long uuid1, long long uuid2,
                             long long stampSeconds);
    ApiResponse HandleFind(const ApiRequest& request, long long uuid1, long long uuid2);

    RankingStore& mStore;
    ServiceKeys mKeys;
    GuessLimiter mGuesses;
    std::function<long long()> mNowMs;
};

// Plain text of at most 16 characters: valid UTF-8, no control or
// direction-changing characters, none of the quote, markup and statement
// characters " ' ` < > ; \ { } and no comment openers -- or /*.
bool IsPlainName(const std::string& name);

}  // namespace tkserver
