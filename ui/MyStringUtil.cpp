// SPDX-License-Identifier: MIT
#include "ui/MyStringUtil.h"

#include "engine/Ui.h"
#include "equipment/EquipmentParamData.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/SkillParamMaster.h"
#include "equipment/WeaponParamData.h"
#include "ids/ElementId.h"
#include "ids/EquipPartId.h"
#include "ids/RingId.h"
#include "bestiary/MonsterParamData.h"
#include "quests/StageParamMaster.h"

#include <ctime>

namespace {
const char* const IDEO_SPACE = "\u3000";
const char* const GAP = "\u3000\u3000";

// The weight comes in tenths of a kilogram and must not be negative: 125 gives "12.5", 7 gives
// "0.7".
std::string Weight(int w) { return std::to_string(w / 10) + "." + std::to_string(w % 10); }
} // namespace

// The sign is set aside while padding, so it does not count as a digit: -5 gives "-05", 5 gives
// "05", and 123 stays "123".
std::string MyStringUtil::D2(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits = "0" + digits;
    return v < 0 ? "-" + digits : digits;
}

// Needs bunbo above 0, since it divides by it; CreateIntRatioStr checks that before calling.
int MyStringUtil::CreateIntRatio(int bunsi, int bunbo) {
    // Whole-number arithmetic: a ratio like 7/100 must give 7, which
    // rounding up a floating product can turn into 8.
    int64_t num = static_cast<int64_t>(bunsi) * 100;
    int64_t den = bunbo;
    // Integer division drops the fraction, so den - 1 is added first to round up: 1/3 gives (100 +
    // 2) / 3 = 34. For a negative ratio dropping the fraction already rounds up: -1/3 gives -33.
    int64_t v = num >= 0 ? (num + den - 1) / den : -((-num) / den);
    // Rounding up would show an unfinished ratio as complete: 999/1000 gives 100 here and is held
    // at 99.
    if (v >= 100 && bunsi < bunbo) v = 99;
    return static_cast<int>(v);
}

// 3725 seconds split into 1, 2 and 5: "1:02:05" in English, "1時間02分05秒" in Japanese. English shows
// the hours even when they are 0.
std::string MyStringUtil::CreateTimeStr(int sec, bool eng) {
    const int h = sec / 3600;
    const int m = sec / 60 % 60;
    const int s = sec % 60;
    if (eng) return std::to_string(h) + ":" + D2(m) + ":" + D2(s);
    std::string out;
    // From one hour on the minutes stay even when they are 0, so 3600 gives "1時間00分00秒". Below
    // that they are left out at 0: 65 gives "01分05秒", 59 gives "59秒".
    if (sec >= 3600) out = std::to_string(h) + "時間" + D2(m) + "分";
    else if (m > 0) out = D2(m) + "分";
    return out + D2(s) + "秒";
}

std::string MyStringUtil::CreateEquipmentStatusStr(const EquipmentStatusData& piece, bool eng) {
    const EquipmentParamData& param = piece.GetParam();
    const int w = param.GetWeight();
    switch (param.GetPartId()) {
    case EquipPartId::WEAPON: {
        std::string extra;
        // Without weapon data the line still shows attack and weight, only without the bracket.
        if (const WeaponParamData* weapon = piece.GetWeaponParam()) {
            // The bracket has room for one value and the element comes first: a weapon with an
            // element does not show its critical value here.
            if (weapon->GetElementId() != ElementId::NORMAL)
                extra = " (" + ElementId::GetName(weapon->GetElementId(), eng) + ":" +
                        std::to_string(piece.CalcElementPower()) + ")";
            else if (weapon->GetCriticalValue() > 0)
                extra = std::string(" (") + (eng ? "Critical" : "会心率") + ":" +
                        std::to_string(weapon->GetCriticalValue()) + "%)";
        }
        return std::string(eng ? "Dmg " : "攻撃力 ") + std::to_string(piece.CalcAttackPower()) + extra + GAP +
               (eng ? "Weight " : "重量 ") + Weight(w) + "kg";
    }
    case EquipPartId::BOOTS:
        // Friction is a whole number, and the ".0" is plain text: 3 is shown as "3.0".
        return std::string(eng ? "HP " : "ＨＰ ") + std::to_string(piece.CalcHpPower()) + GAP +
               (eng ? "Friction " : "摩擦 ") + std::to_string(param.GetFrictionPower()) + ".0" + GAP +
               (eng ? "Weight " : "重量 ") + Weight(w) + "kg";
    case EquipPartId::RING: {
        std::string out = RingId::CreateInfoStr(param.GetRingId(), param.GetRingCapability(), eng);
        // A ring's weight is shown only above 0, unlike the other parts, which print it even as
        // "0.0kg".
        if (w > 0) out += std::string(GAP) + Weight(w) + "kg";
        return out;
    }
    case EquipPartId::HELMET:
    case EquipPartId::ARMOR:
    case EquipPartId::SHIELD:
        return std::string(eng ? "HP " : "ＨＰ ") + std::to_string(piece.CalcHpPower()) + GAP +
               (eng ? "Weight " : "重量 ") + Weight(w) + "kg";
    default: return "???";
    }
}

std::string MyStringUtil::CreateEquipmentSkillPointsStr(const EquipmentStatusData& piece, bool eng,
                                                        const std::string& splitStr) {
    // Forwards to the overload below, with the piece's own option skill and a name lookup in the
    // skill catalog.
    return CreateEquipmentSkillPointsStr(piece.GetParam(), piece.GetOptSkillId(), piece.GetOptSkillPoint(), eng,
                                         splitStr, [](SkillId::ID id, bool e) {
                                             return SkillParamMaster::GetParam(id).GetName(e);
                                         });
}

std::string MyStringUtil::CreateMonsterParamStr(const MonsterParamData& param, bool eng) {
    const ElementId::ID weak = param.GetWeakElementId();
    // NORMAL as the weak element stands for no weakness and prints a dash, full-width in Japanese.
    std::string weakName = weak == ElementId::NORMAL ? (eng ? "-" : "－") : ElementId::GetName(weak, eng);
    if (eng)
        return "HP " + std::to_string(param.GetHp()) + GAP + "Atk " + std::to_string(param.GetAtk()) + GAP + "Weak " +
               weakName;
    return "基本ＨＰ " + std::to_string(param.GetHp()) + GAP + "基本攻撃力 " + std::to_string(param.GetAtk()) + GAP +
           "弱点 " + weakName;
}

// Takes the names through a function, so this overload does not itself touch the skill catalog.
std::string MyStringUtil::CreateEquipmentSkillPointsStr(const EquipmentParamData& param, SkillId::ID optSkillId,
                                                        int optSkillPoint, bool eng, const std::string& splitStr,
                                                        const SkillNameFunc& skillName) {
    std::string out;
    bool first = true;
    // The separator goes before each entry except the first, so none is left at the end. English
    // adds a space after it: with "," two entries read "A(2pt), B(1pt)".
    auto add = [&](SkillId::ID id, int points) {
        if (!first) {
            out += splitStr;
            if (eng) out += " ";
        }
        first = false;
        // Calling an empty std::function throws, so without one the entry keeps its points and has
        // no name.
        out += (skillName ? skillName(id, eng) : std::string()) + "(" + std::to_string(points) + "pt)";
    };
    for (int slot = 0; slot < 3; ++slot) {
        SkillId::ID id = param.GetSkillId(slot);
        // An empty slot is skipped before add is called, so it leaves no stray separator.
        if (id != SkillId::ZERO) add(id, param.GetSkillPoint(slot));
    }
    if (optSkillId != SkillId::ZERO && optSkillPoint >= 1) add(optSkillId, optSkillPoint);
    if (out.empty()) return eng ? "-" : "なし";
    return out;
}

// Always bunbo places long: 2 of 3, wide and with empty stars, gives "★ ★ ☆". A bunshi above bunbo
// is cut to bunbo stars, and a bunbo of 0 or less gives an empty text.
std::string MyStringUtil::CreateStarStr(int bunshi, int bunbo, bool wideFlg, bool emptyStarFlg) {
    std::string out;
    for (int i = 0; i < bunbo; ++i) {
        if (i > 0 && wideFlg) out += " ";
        if (i < bunshi) out += "★";
        else out += emptyStarFlg ? "☆" : IDEO_SPACE;
    }
    return out;
}

std::string MyStringUtil::CreateStarStr(int starNum) {
    std::string out;
    for (int i = 0; i < starNum; ++i) out += "★";
    return out;
}

void MyStringUtil::SetOpacity(engine::UiText* text, float opacity) {
    if (!text) return;
    engine::Color c = text->GetColor();
    c.a = opacity;
    text->SetColor(c);
}

std::string MyStringUtil::CreateTimestampStr(const std::string& fmt, bool isUtc) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
#if defined(_WIN32)
    // The Windows functions take the result first, the POSIX ones the time first. Both fill the
    // local tm rather than a shared static buffer.
    if (isUtc) gmtime_s(&tm, &now);
    else localtime_s(&tm, &now);
#else
    if (isUtc) gmtime_r(&now, &tm);
    else localtime_r(&now, &tm);
#endif
    std::string out;
    for (size_t i = 0; i < fmt.size();) {
        // Compares at position i without running past the end: a cut-off token such as a final
        // "yy" does not match and is copied as it stands. Case matters, as MM is the month and mm
        // the minute.
        auto token = [&](const char* t) { return fmt.compare(i, std::char_traits<char>::length(t), t) == 0; };
        // tm_year counts from 1900 and tm_mon from 0, hence the additions here and for MM.
        if (token("yyyy")) { out += std::to_string(tm.tm_year + 1900); i += 4; }
        else if (token("MM")) { out += D2(tm.tm_mon + 1); i += 2; }
        else if (token("dd")) { out += D2(tm.tm_mday); i += 2; }
        else if (token("HH")) { out += D2(tm.tm_hour); i += 2; }
        else if (token("mm")) { out += D2(tm.tm_min); i += 2; }
        else if (token("ss")) { out += D2(tm.tm_sec); i += 2; }
        else { out += fmt[i]; ++i; }
    }
    return out;
}

std::string MyStringUtil::CreateCoinNumStr(int upperNum, int lowerNum) {
    if (upperNum <= 0) return std::to_string(lowerNum) + "G";
    // upperNum counts whole billions: 3 and 5 give "3000000005G". The product needs 64 bits, as 3
    // billion is already beyond a 32-bit int.
    return std::to_string(static_cast<int64_t>(upperNum) * 1000000000LL + lowerNum) + "G";
}

std::string MyStringUtil::CreateIntRatioStr(int bunsi, int bunbo) {
    // Keeps a zero total from reaching the division.
    if (bunbo <= 0) return "0%";
    return std::to_string(CreateIntRatio(bunsi, bunbo)) + "%";
}

std::string MyStringUtil::CreateCountStr(int64_t num, const std::string& one, const std::string& many) {
    return std::to_string(num) + " " + (num == 1 ? one : many);
}

std::string MyStringUtil::CreateRankingScoreStr(int starNum, int colosseumScore, bool eng) {
    // "★MAX" appears only when the count equals the total of all stages exactly.
    std::string star = starNum == StageParamMaster::CountAllStarNum() ? "★MAX" : "★" + std::to_string(starNum);
    // Without a colosseum score the stars stand alone, followed by a space: 12 stars give "★12 ".
    if (colosseumScore <= 0) return star + " ";
    if (eng) return star + " (" + CreateCountStr(colosseumScore, "kill", "kills") + ")";
    return star + "（" + std::to_string(colosseumScore) + "体討伐）";
}
