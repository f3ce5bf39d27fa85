// SPDX-License-Identifier: MIT
#pragma once
#include "ids/SkillId.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class UiText;
}
class EquipmentParamData;
class EquipmentStatusData;
class MonsterParamData;

// The texts that the screens show: times, stars, ratios, coins, ranking
// scores, monster and equipment lines. "eng" selects English, else Japanese.
class MyStringUtil {
public:
    // The name of a skill in one language.
    using SkillNameFunc = std::function<std::string(SkillId::ID, bool eng)>;

    static std::string CreateTimeStr(int sec, bool eng);
    // The status line of an owned piece, by its part: attack (with its
    // element or critical value) or life at the piece's level, friction for
    // boots, the ring's effect, and the weight.
    static std::string CreateEquipmentStatusStr(const EquipmentStatusData& piece, bool eng);
    static std::string CreateMonsterParamStr(const MonsterParamData& param, bool eng);
    // The skill points of a piece: its three catalog slots, then its option
    // skill when that has at least 1 point.
    // The same for an owned piece, with the skills' names from the skill catalog.
    static std::string CreateEquipmentSkillPointsStr(const EquipmentStatusData& piece, bool eng,
                                                     const std::string& splitStr);
    static std::string CreateEquipmentSkillPointsStr(const EquipmentParamData& param, SkillId::ID optSkillId,
                                                     int optSkillPoint, bool eng, const std::string& splitStr,
                                                     const SkillNameFunc& skillName);
    static std::string CreateStarStr(int bunshi, int bunbo, bool wideFlg, bool emptyStarFlg);
    static std::string CreateStarStr(int starNum);
    static void SetOpacity(engine::UiText* text, float opacity);
    // The current date and time in a date format of the tokens yyyy, MM, dd,
    // HH, mm and ss (other characters stand as they are).
    static std::string CreateTimestampStr(const std::string& fmt, bool isUtc);
    static std::string CreateCoinNumStr(int upperNum, int lowerNum);
    static std::string CreateIntRatioStr(int bunsi, int bunbo);
    static std::string CreateRankingScoreStr(int starNum, int colosseumScore, bool eng);
    // An English count with its noun: "1 star", "5 stars", "0 kills".
    static std::string CreateCountStr(int64_t num, const std::string& one, const std::string& many);

    // "{0:D2}": at least two digits.
    static std::string D2(int64_t v);
    // A ratio in whole percent rounded up; 99 while it is not complete.
    static int CreateIntRatio(int bunsi, int bunbo);
};
