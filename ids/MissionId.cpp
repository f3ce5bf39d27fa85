// SPDX-License-Identifier: MIT
#include "ids/MissionId.h"

// Supplies the text of a mission kind and tells how its first argument is to be read. The two
// switches must agree: a kind whose text contains {0} needs an argument type that suits what {0}
// stands for. The placeholders are returned unfilled, so the caller has to replace them.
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

MissionArgTypeId::ID MissionId::GetMissionArgTypeId(int id) {
    switch (id) {
    case LOW_DMG:
    case HIGH_HP_RATIO:
    case KILL_NUM:
    // The texts of these four kinds show only {1}, so argument 1 does not appear in them.
    case MAX_COMBO: return MissionArgTypeId::VALUE;
    case LOW_HP: return MissionArgTypeId::VALUE_100;
    case LOW_ATK: return MissionArgTypeId::VALUE_10;
    case KILL_MNS:
    case SAVE_MNS:
    // NO_KILL is the reverse case: its text has {0}, the monster, and no {1}.
    case NO_KILL: return MissionArgTypeId::MONSTER_ID;
    case GET_MAT: return MissionArgTypeId::MATERIAL_ID;
    case USE_WEAPON: return MissionArgTypeId::WEAPON_TYPE_ID;
    // Reached by MissionId::ZERO as well as by unknown values.
    default: return MissionArgTypeId::ZERO;
    }
}
