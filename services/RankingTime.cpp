// SPDX-License-Identifier: MIT
#include "services/RankingTime.h"

#include "engine/Clock.h"

#include <cstdio>

// Both read the engine's clock, so tests that fix the time fix these too.

std::string RankingTime::NowUtcStamp() {
    const engine::DateTime t = engine::Clock::UtcNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string RankingTime::LocalDate() {
    const engine::DateTime t = engine::Clock::LocalNow();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.year, t.month, t.day);
    return buf;
}
