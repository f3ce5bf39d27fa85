// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Time stamps of the ranking service.
struct RankingTime {
    // UTC now as "2026-12-26T03:04:05Z" (the request signature's stamp).
    static std::string NowUtcStamp();
    // The device's local date as "yyyy/MM/dd" (a record's shown date).
    static std::string LocalDate();
};
