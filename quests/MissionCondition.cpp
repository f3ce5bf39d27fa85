// SPDX-License-Identifier: MIT
#include "quests/MissionCondition.h"

#include "equipment/MaterialParamMaster.h"
#include "ids/MissionId.h"
#include "ids/WeaponTypeId.h"
#include "bestiary/MonsterParamMaster.h"
#include "quests/QuestResultData.h"

namespace {

// Turns a mission kind and its two arguments into readable text and tests the same triple against
// a finished quest. The text starts from the format of the mission kind, whose marks {0} and {1}
// are replaced by numbers or by names looked up in the monster, material and weapon tables. The
// test reads the counters and hero values of QuestResultData, so these must be filled in first.
// Both sides scale the first argument alike for LOW_HP and LOW_ATK, and a change to one must be
// made to the other.
void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // replaced again. The mark must not be empty, or the loop would never end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::string MissionCondition::CreateConditionStr(int id, int arg1, int arg2, bool eng) {
    std::string text = MissionId::GetFormat(id, eng);
    // Kinds outside this range have no arguments to fill in, so their format is returned as it is.
    if (id < MissionId::LOW_DMG || id > MissionId::NO_KILL) return text;
    std::string first;
    switch (id) {
    // Stored in hundreds to fit the packed digits: an argument of 5 shows as 500.
    case MissionId::LOW_HP: first = std::to_string(arg1 * 100); break;
    case MissionId::LOW_ATK: first = std::to_string(arg1 * 10); break;
    case MissionId::KILL_MNS:
    case MissionId::SAVE_MNS:
    case MissionId::NO_KILL: first = MonsterParamMaster::GetParam(arg1).GetName(eng); break;
    case MissionId::GET_MAT: first = MaterialParamMaster::GetParam(arg1).GetName(eng); break;
    case MissionId::USE_WEAPON: first = WeaponTypeId::GetName(arg1, eng); break;
    default: first = std::to_string(arg1); break;
    }
    // The second argument first: a name put in for {0} never holds "{1}".
    ReplaceAll(text, "{1}", std::to_string(arg2));
    ReplaceAll(text, "{0}", first);
    return text;
}

bool MissionCondition::IsClear(int id, int arg1, int arg2, const QuestResultData& q) {
    const int kills = q.CalcAllKillNum();
    switch (id) {
    case MissionId::LOW_DMG: return q.mTotalDamage <= arg2;
    // The second argument is a percentage: 50 asks for a ratio of at least 0.5.
    case MissionId::HIGH_HP_RATIO: return q.CalcHpRatio() >= static_cast<float>(arg2) * 0.01f;
    case MissionId::KILL_NUM: return kills >= arg2;
    // Compares the maximum HP, not what is left at the end. With arguments 5 and 10, a hero of up
    // to 500 maximum HP needs 10 kills or more.
    case MissionId::LOW_HP: return arg1 * 100 >= q.mMaxHp && kills >= arg2;
    case MissionId::LOW_ATK: return arg1 * 10 >= q.mAttackPower && kills >= arg2;
    case MissionId::KILL_MNS: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) >= arg2;
    // An upper limit, unlike KILL_MNS: up to arg2 kills of this kind are still allowed.
    case MissionId::SAVE_MNS: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) <= arg2;
    case MissionId::GET_MAT: return q.GetGetMaterialNum(static_cast<MaterialId::ID>(arg1)) >= arg2;
    case MissionId::USE_WEAPON: return q.mWeaponTypeId == arg1 && kills >= arg2;
    case MissionId::MAX_COMBO: return q.mMaxComboNum >= arg2;
    case MissionId::NO_KILL: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) == 0;
    default: return false;
    }
}
