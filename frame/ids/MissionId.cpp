/*
 * Words and judges stage missions, each given as a kind and two integer arguments.
 * CreateConditionStr fills the template from GetFormat, while IsClear tests the same arguments
 * against a quest's result. The scale of argument 1 (hundreds for LOW_HP, tens for LOW_ATK) is
 * written out in both and named by GetMissionArgTypeId, so the three must change together.
 */
#include "frame/ids/MissionId.h"

#include "equipment/MaterialParamMaster.h"
#include "frame/ids/WeaponTypeId.h"
#include "monsters/MonsterParamMaster.h"
#include "quests/QuestResultData.h"

std::string MissionId::GetFormat(int id, bool eng) {
    switch (id) {
    case ZERO: return "－";
    case LOW_DMG: return eng ? "Total damage ≦ {1}" : "被ダメージを{1}以下に抑える";
    case HIGH_HP_RATIO: return eng ? "Remaining HP ≧ {1}" : "ＨＰを{1}%以上残す";
    case KILL_NUM: return eng ? "Kill num ≧ {1}" : "敵を{1}体倒す";
    case LOW_HP: return eng ? "Equip HP ≦ {0}, Kill num ≧ {1}" : "最大HP{0}以下の装備で{1}体倒す";
    case LOW_ATK: return eng ? "Equip Atk ≦ {0}, Kill num ≧ {1}" : "攻撃力{0}以下の装備で{1}体倒す";
    case KILL_MNS: return eng ? "Kill {0} num ≧ {1}" : "{0}を{1}体倒す";
    case SAVE_MNS: return eng ? "Kill {0} num ≦ {1}" : "{0}の討伐数を{1}体以下に抑える";
    case GET_MAT: return eng ? "Get {0} num ≧ {1}" : "{0}を{1}個拾得する";
    case USE_WEAPON: return eng ? "Use {0}, Kill num ≧ {1}" : "{0}を使用して{1}体倒す";
    case MAX_COMBO: return eng ? "Max combo ≧ {1}" : "最大コンボ{1}回を達成する";
    case NO_KILL: return eng ? "Don't kill {0}" : "{0}を倒さない";
    default: return "???";
    }
}

// LOW_DMG, HIGH_HP_RATIO, KILL_NUM and MAX_COMBO answer VALUE, yet their texts have no {0} and
// IsClear reads only argument 2 for them.
MissionArgTypeId::ID MissionId::GetMissionArgTypeId(int id) {
    switch (id) {
    case LOW_DMG:
    case HIGH_HP_RATIO:
    case KILL_NUM:
    case MAX_COMBO: return MissionArgTypeId::VALUE;
    case LOW_HP: return MissionArgTypeId::VALUE_100;
    case LOW_ATK: return MissionArgTypeId::VALUE_10;
    case KILL_MNS:
    case SAVE_MNS:
    case NO_KILL: return MissionArgTypeId::MONSTER_ID;
    case GET_MAT: return MissionArgTypeId::MATERIAL_ID;
    case USE_WEAPON: return MissionArgTypeId::WEAPON_TYPE_ID;
    default: return MissionArgTypeId::ZERO;
    }
}

namespace {

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the mark cannot loop
    // forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::string MissionId::CreateConditionStr(int id, int arg1, int arg2, bool eng) {
    std::string text = GetFormat(id, eng);
    // ZERO and unknown kinds keep their bare text and leave before argument 1 is used for a name
    // look-up.
    if (id < LOW_DMG || id > NO_KILL) return text;
    std::string first;
    switch (id) {
    case LOW_HP: first = std::to_string(arg1 * 100); break;
    case LOW_ATK: first = std::to_string(arg1 * 10); break;
    case KILL_MNS:
    case SAVE_MNS:
    case NO_KILL: first = MonsterParamMaster::GetParam(arg1).GetName(eng); break;
    case GET_MAT: first = MaterialParamMaster::GetParam(arg1).GetName(eng); break;
    case USE_WEAPON: first = WeaponTypeId::GetName(arg1, eng); break;
    default: first = std::to_string(arg1); break;
    }
    // The second argument first: a name put in for {0} never holds "{1}".
    ReplaceAll(text, "{1}", std::to_string(arg2));
    ReplaceAll(text, "{0}", first);
    return text;
}

// Limits are inclusive, and kinds with two conditions need both.
bool MissionId::IsClear(int id, int arg1, int arg2, const QuestResultData& q) {
    const int kills = q.CalcAllKillNum();
    switch (id) {
    case LOW_DMG: return q.mTotalDamage <= arg2;
    // Argument 2 is a percentage: 50 asks for a ratio of at least 0.5.
    case HIGH_HP_RATIO: return q.CalcHpRatio() >= static_cast<float>(arg2) * 0.01f;
    case KILL_NUM: return kills >= arg2;
    // With argument 1 at 3 the limit is 300: a maximum HP of 300 passes, 301 fails.
    case LOW_HP: return arg1 * 100 >= q.mMaxHp && kills >= arg2;
    case LOW_ATK: return arg1 * 10 >= q.mAttackPower && kills >= arg2;
    case KILL_MNS: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) >= arg2;
    // No kills at all also passes, as long as argument 2 is not negative.
    case SAVE_MNS: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) <= arg2;
    case GET_MAT: return q.GetGetMaterialNum(static_cast<MaterialId::ID>(arg1)) >= arg2;
    case USE_WEAPON: return q.mWeaponTypeId == arg1 && kills >= arg2;
    case MAX_COMBO: return q.mMaxComboNum >= arg2;
    case NO_KILL: return q.GetKillMonsterNum(static_cast<MonsterId::ID>(arg1)) == 0;
    default: return false;
    }
}
