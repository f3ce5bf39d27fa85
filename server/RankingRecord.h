// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <variant>

namespace tkserver {

// The one object class the ranking serves.
inline constexpr const char* RANKING_DATA_CLASS = "RankingDataClassVer1";

enum class KeyType { Int, Bool, String };

// Who may write a key: set once when the record is created, on every upload,
// or only by the operators.
enum class KeyWriter { Creation, Upload, Operator };

struct RankingKey {
    const char* name;  // the JSON key, also the column's name
    KeyType type;
    KeyWriter writer;
};

inline constexpr std::array<RankingKey, 23> RANKING_KEYS = {{
    {"uuid1", KeyType::Int, KeyWriter::Creation},
    {"uuid2", KeyType::Int, KeyWriter::Creation},
    {"ng_flg", KeyType::Bool, KeyWriter::Operator},
    {"penalty_level", KeyType::Int, KeyWriter::Operator},
    {"ranking_version", KeyType::Int, KeyWriter::Upload},
    {"eng_flg", KeyType::Bool, KeyWriter::Upload},
    {"upd_date", KeyType::String, KeyWriter::Upload},
    {"version_code", KeyType::Int, KeyWriter::Upload},
    {"total_play_time", KeyType::Int, KeyWriter::Upload},
    {"name", KeyType::String, KeyWriter::Upload},
    {"score", KeyType::Int, KeyWriter::Upload},
    {"equip_info_1", KeyType::Int, KeyWriter::Upload},
    {"equip_info_2", KeyType::Int, KeyWriter::Upload},
    {"equip_colosseum_1", KeyType::Int, KeyWriter::Upload},
    {"equip_colosseum_2", KeyType::Int, KeyWriter::Upload},
    {"colosseum_time_combo", KeyType::Int, KeyWriter::Upload},
    {"coin_num_upper", KeyType::Int, KeyWriter::Upload},
    {"coin_num_lower", KeyType::Int, KeyWriter::Upload},
    {"material_num", KeyType::Int, KeyWriter::Upload},
    {"quest_num", KeyType::Int, KeyWriter::Upload},
    {"kill_num", KeyType::Int, KeyWriter::Upload},
    {"check_data_1", KeyType::Int, KeyWriter::Upload},
    {"check_data_2", KeyType::Int, KeyWriter::Upload},
}};

enum KeyIndex : int {
    K_UUID1 = 0,
    K_UUID2 = 1,
    K_NG_FLG = 2,
    K_PENALTY_LEVEL = 3,
    K_RANKING_VERSION = 4,
    K_NAME = 9,
    K_SCORE = 10,
    K_EQUIP_INFO_1 = 11,
    K_EQUIP_INFO_2 = 12,
};

constexpr int KEY_COUNT = static_cast<int>(RANKING_KEYS.size());

// The index of a key by its name, or -1.
int FindRankingKey(const std::string& name);

// Ints and bools (0/1) as numbers, texts as strings.
using KeyValue = std::variant<long long, std::string>;

struct RankingRecord {
    long long id = 0;        // the row's number, never sent
    std::string objectId;    // the owner's handle for updates
    long long publicId = 0;  // what other players see in place of the pair
    long long createMs = 0;
    long long updateMs = 0;
    // The owner's signed time (seconds) of the upload that wrote the record
    // last: an upload signed earlier than that is older and never lands.
    long long updateStamp = 0;
    std::array<KeyValue, KEY_COUNT> values{};

    long long Int(int key) const { return std::get<long long>(values[static_cast<size_t>(key)]); }
};

// A record with every key at its empty value (0, false, "").
RankingRecord EmptyRankingRecord();

// "2026-12-26T03:04:05.123Z" for a time in milliseconds since 1970.
std::string FormatStampMs(long long ms);

}  // namespace tkserver
