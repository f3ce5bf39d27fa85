// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// A calendar date and time of day, as the device's clock reports it.
struct DateTime {
    int year = 1970;
    int month = 1;       // 1 .. 12
    int day = 1;         // 1 .. 31
    int hour = 0;        // 0 .. 23
    int minute = 0;      // 0 .. 59
    int second = 0;      // 0 .. 59
    int millisecond = 0; // 0 .. 999
    int dayOfYear = 1;   // 1 .. 366
    int dayOfWeek = 0;   // 0 = Sunday
    int64_t unixSeconds = 0;
};

// The device clock. Tests may replace the source of "now" with a fixed or
// stepping value; SetClockSource(nullptr) restores the real clock.
class Clock {
public:
    static DateTime LocalNow();
    static DateTime UtcNow();
    // Seconds since the epoch, from the current source.
    static int64_t UnixNow();
    // A replacement source of the current time in Unix seconds (UTC). The
    // local time is derived from it with the process's time zone.
    static void SetClockSource(std::function<int64_t()> source);
    static DateTime FromUnix(int64_t unixSeconds, bool utc);
};

} // namespace engine
