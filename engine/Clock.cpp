// SPDX-License-Identifier: MIT
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<int64_t()>& Source() {
    static std::function<int64_t()> source;
    return source;
}
} // namespace

void Clock::SetClockSource(std::function<int64_t()> source) { Source() = std::move(source); }

int64_t Clock::UnixNow() {
    if (Source()) return Source()();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

DateTime Clock::FromUnix(int64_t unixSeconds, bool utc) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // The _r forms fill the caller's tm rather than a shared static one.
    if (utc) gmtime_r(&t, &tm);
    else localtime_r(&t, &tm);
    DateTime d;
    // tm counts years from 1900, and months and days of the year from 0, so 124, 0 and 0 become
    // 2024, 1 and 1; tm_wday already has Sunday as 0.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    d.unixSeconds = unixSeconds;
    return d;
}

// A replaced source gives whole seconds, so millisecond stays 0. Otherwise both parts come from
// one reading and cannot straddle a second: 1700000000123 ms splits into 1700000000 s and 123 ms.
static DateTime NowWithMillis(bool utc) {
    if (Source()) return Clock::FromUnix(Source()(), utc);
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    DateTime d = Clock::FromUnix(ms / 1000, utc);
    d.millisecond = static_cast<int>(ms % 1000);
    return d;
}

DateTime Clock::LocalNow() { return NowWithMillis(false); }
DateTime Clock::UtcNow() { return NowWithMillis(true); }

} // namespace engine
