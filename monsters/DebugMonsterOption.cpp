// SPDX-License-Identifier: MIT
#include "monsters/DebugMonsterOption.h"

#include "bestiary/MonsterParamMaster.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {
// These three values are shared by the whole program, and SetMonster writes them together. Until
// it is called, no monster is set and the level is 1.
bool gHas = false;
MonsterId::ID gId = MonsterId::ZERO;
int gLevel = 1;

// Accepts a number only when it takes up the whole text: "12" passes, "12a" and an empty text
// fail. On failure the output keeps its old value.
bool ParseInt(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end) return false;
    out = v;
    return true;
}

// Upper case without spaces and underscores, so that "Slime king",
// "slime_king" and "SLIMEKING" meet.
std::string Folded(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (c != ' ' && c != '_') out += static_cast<char>(std::toupper(c));
    return out;
}
} // namespace

void DebugMonsterOption::SetMonster(MonsterId::ID id, int level) {
    // The ZERO id means no monster, which is how Reset clears the setting.
    gHas = id != MonsterId::ZERO;
    gId = id;
    gLevel = level;
}
bool DebugMonsterOption::HasMonster() { return gHas; }
MonsterId::ID DebugMonsterOption::GetMonsterId() { return gId; }
int DebugMonsterOption::GetMonsterLevel() { return gLevel; }
void DebugMonsterOption::Reset() { SetMonster(MonsterId::ZERO, 1); }

bool DebugMonsterOption::Parse(const std::string& text, MonsterId::ID& id, int& level, std::string& error) {
    std::string name = text, levelText;
    if (auto colon = text.find(':'); colon != std::string::npos) {
        name = text.substr(0, colon);
        levelText = text.substr(colon + 1);
    }
    long found = -1;
    const auto& map = MonsterParamMaster::GetParamMap();
    // A number is tried first, then the folded English name, and last the name as typed through
    // SearchParam.
    if (!ParseInt(name, found)) {
        const std::string want = Folded(name);
        for (const auto& [key, row] : map)
            if (!want.empty() && key != MonsterId::ZERO && Folded(row.mNameEng) == want) found = key;
        if (found < 0 && !name.empty()) {
            const MonsterParamData& p = MonsterParamMaster::SearchParam(name);
            if (p.GetMonsterId() != MonsterId::ZERO) found = p.GetMonsterId();
        }
    }
    // The range is checked on the long value before the cast to int for the map lookup. The -1 of
    // a failed search ends here too.
    if (found <= 0 || found >= MonsterId::NUM || !map.ContainsKey(static_cast<int>(found))) {
        error = "--monster takes ID[:LEVEL] with ID a monster of the catalog (1 to " +
                std::to_string(MonsterId::NUM - 1) + " or its name, e.g. SLIME), not '" + text + "'";
        return false;
    }
    long lv = 1;
    // The colon is looked for again so that "5:" is an error while plain "5" gets level 1.
    if (text.find(':') != std::string::npos && (!ParseInt(levelText, lv) || lv < 0 || lv > MAX_LEVEL)) {
        error = "--monster: the level after ':' is a whole number from 0 to " + std::to_string(MAX_LEVEL) +
                ", not '" + levelText + "'";
        return false;
    }
    // The outputs are written only after both parts have passed, so a failed call leaves them
    // unchanged.
    id = static_cast<MonsterId::ID>(found);
    level = static_cast<int>(lv);
    return true;
}
