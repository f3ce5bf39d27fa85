// SPDX-License-Identifier: MIT
#include "server/RankingRecord.h"

#include <cstdio>
#include <ctime>

namespace tkserver {

// Searches the key table by name, builds blank records and formats times.
int FindRankingKey(const std::string& name) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (name == RANKING_KEYS[static_cast<size_t>(i)].name) return i;
    }
    return -1;
}

RankingRecord EmptyRankingRecord() {
    RankingRecord r;
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (RANKING_KEYS[static_cast<size_t>(i)].type == KeyType::String) {
            // The variant must hold a string here, or a later std::get<std::string> on a text key
            // would throw.
            r.values[static_cast<size_t>(i)] = std::string();
        } else {
            r.values[static_cast<size_t>(i)] = 0LL;
        }
    }
    return r;
}

// Splits ms into whole seconds for the UTC calendar and a three-digit rest: 1500 gives
// "1970-01-01T00:00:01.500Z".
std::string FormatStampMs(long long ms) {
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
    return buf;
}

}  // namespace tkserver
