// SPDX-License-Identifier: MIT
#include "server/RankingSeeder.h"

#include <random>

#include "server/RankingScoreCheck.h"

namespace tkserver {

// Builds count records from one random generator, so the draws follow from the seed. Each record
// starts empty, gets random stars, a colosseum score and two packed equipment numbers, and then a
// score whose last digit comes from RankingCheckDigit, so that it passes
// RankingScoreMatchesEquipment. Keys that are not set here keep their empty value.
std::vector<RankingRecord> MakeSeedRecords(long long count, unsigned seed, long long nowMs) {
    std::mt19937_64 rng(seed);
    // The parameter is a rate, so 1/150 means an average of 150 stars.
    std::exponential_distribution<double> starsDist(1.0 / 150.0);
    std::exponential_distribution<double> colosseumDist(1.0 / 800.0);
    std::uniform_int_distribution<int> part(1, 50);
    std::uniform_int_distribution<long long> age(0, 30LL * 24 * 3600 * 1000);
    std::vector<RankingRecord> out;
    // count must not be negative, since the cast would turn it into an enormous size.
    out.reserve(static_cast<size_t>(count));
    for (long long i = 0; i < count; ++i) {
        RankingRecord r = EmptyRankingRecord();
        // The caps keep each part within its digits of the score: 12 stars and 345 points give
        // 1012003450 plus the check digit.
        long long stars = std::min(999LL, static_cast<long long>(starsDist(rng)));
        long long colosseum = std::min(99999LL, static_cast<long long>(colosseumDist(rng)));
        long long info1 = 1000000000LL + part(rng) * 1000000LL + part(rng) * 1000LL + part(rng);
        long long info2 = 1000000000LL + part(rng) * 1000000LL + part(rng) * 1000LL + part(rng);
        // The key must exist in RANKING_KEYS, because the -1 for an unknown name would index
        // outside the array.
        auto set = [&r](const char* key, KeyValue v) { r.values[static_cast<size_t>(FindRankingKey(key))] = v; };
        set("uuid1", 1000000000LL + i);
        set("uuid2", 1000000000LL + static_cast<long long>(rng() % 1000000000ULL));
        set("ranking_version", 3LL);
        set("eng_flg", static_cast<long long>(i % 2));
        set("upd_date", std::string("2026/12/01"));
        set("version_code", 13LL);
        set("total_play_time", static_cast<long long>(rng() % 500000));
        set("name", "player " + std::to_string(i));
        set("score", 1000000000LL + stars * 1000000LL + colosseum * 10LL + RankingCheckDigit(info1, info2));
        set("equip_info_1", info1);
        set("equip_info_2", info2);
        set("equip_colosseum_1", info1);
        set("equip_colosseum_2", info2);
        set("colosseum_time_combo", 1000000000LL + (colosseum * 2 % 100000) * 10000LL + colosseum % 10000);
        set("coin_num_lower", static_cast<long long>(rng() % 1000000));
        set("material_num", static_cast<long long>(rng() % 10000));
        set("quest_num", static_cast<long long>(rng() % 3000));
        set("kill_num", static_cast<long long>(rng() % 100000));
        set("check_data_1", 1000000000LL);
        set("check_data_2", 100000000LL);
        // Both times are equal, as for a record never updated since its creation, and lie up to 30
        // days before nowMs.
        r.createMs = r.updateMs = nowMs - age(rng);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace tkserver
