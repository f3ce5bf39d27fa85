// SPDX-License-Identifier: MIT
#include "ids/AttackActionId.h"

#include <array>

namespace {
// Indexed by the action's integer value, so the labels must keep the order of the enum. Too many
// labels fail to compile, but too few leave null pointers at the end, which GetEditLabel would
// turn into a string.
const std::array<const char*, AttackActionId::NUM> kEditLabels = {
    "",
    "突き上げ",
    "突進",
    "滑空",
    "ｽﾗｲﾃﾞｨﾝｸﾞ",
    "回転ｼﾞｬﾝﾌﾟ",
    "前ｽﾃｯﾌﾟ",
    "後ろｽﾃｯﾌﾟ",
    "下突きﾎｯﾋﾟﾝｸﾞ",
    "ｼﾞｬﾝﾌﾟ斬り下げ",
    "ｼﾞｬﾝﾌﾟ斬り上げ",
    "ﾀﾞｯｼｭ斬り下げ",
    "ﾀﾞｯｼｭ斬り上げ",
    "発弾(矢)",
    "発弾(ｽｲﾝｸﾞ)",
    "幅広押切（ﾌｫｱ）",
    "幅広押切（ﾊﾞｯｸ）",
    "幅広突進",
    "兜割り",
    "発弾（突き）",
    "突進魔法",
    "突き上げ魔法",
    "回転ｼﾞｬﾝﾌﾟ魔法",
    "滑空魔法",
    "ｽﾗｲﾃﾞｨﾝｸﾞ魔法",
    "ﾎｯﾋﾟﾝｸﾞ魔法",
    "ｼﾞｬﾝﾌﾟ斬下魔法",
    "ｼﾞｬﾝﾌﾟ斬上魔法",
    "ﾀﾞｯｼｭ斬下魔法",
    "ﾀﾞｯｼｭ斬上魔法",
};
} // namespace

std::string AttackActionId::GetEditLabel(int id) {
    // Tested before the cast, since a negative id would become a huge index.
    if (id < 0 || id >= NUM) return "???";
    return kEditLabels[static_cast<size_t>(id)];
}

// Example for HOPPING, pattern 1223445566: the option 3201540 splits into 3, 20, 15 and 40, that
// is reach 3, rush 20, jump 15 and bounce 40%. A 0 in a pattern marks a digit without a meaning
// for that action.
std::string AttackActionId::GetOptionInfo(int id) {
    // 1 = guard digit, 2 = action id (two digits), then the option digits
    // d6 .. d0 with the same number on the digits of one group.
    switch (id) {
    case PUSH_UP:
    case GLIDING:
    case FRONT_STEP:
    case BACK_STEP:
        return "1223455667 : 3=reach 4=wobble 5=rush 6=jump 7=-";
    case RUSH: return "1223455000 : 3=reach 4=wobble 5=rush";
    // The unused digit d5 keeps the rush on d4 and d3, the same place as in RUSH.
    case SLIDING: return "1223055000 : 3=reach 5=rush";
    case ROLLING_JUMP:
    case HOPPING:
        return "1223445566 : 3=reach 4=rush 5=jump 6=bounce(%)";
    case JUMP_SLASH_DOWN:
    case JUMP_SLASH_UP:
    case HEAD_BREAK:
        return "1223445500 : 3=reach 4=rush 5=jump";
    case DASH_SLASH_DOWN:
    case DASH_SLASH_UP:
        return "1223445567 : 3=reach 4=rush 5=bullet 6=bulletX 7=bulletY";
    case SHOOT_ARROW: return "1223440000 : 3=reach 4=recoil(x0.1)";
    case SHOOT_BULLET_SWING:
    case SHOOT_BULLET_THRUST:
        return "1223445567 : 3=reach 4=recoil(50=none) 5=bullet 6=bulletX 7=bulletY";
    case WIDE_FOREHAND:
    case WIDE_BACKHAND:
        return "1223455566 : 3=startDeg 4=weaponX 5=weaponY 5=rush 6=jump";
    case WIDE_RUSH: return "1223455500 : 3=startDeg 4=weaponX 5=weaponY 5=rush";
    case RUSH_MAGIC:
    case SLIDING_MAGIC:
    case DASH_SLASH_DOWN_MAGIC:
    case DASH_SLASH_UP_MAGIC:
        return "1223445500 : 3=reach 4=hitBullet 5=rush";
    case PUSH_UP_MAGIC:
    case ROLLING_JUMP_MAGIC:
    case GLIDING_MAGIC:
    case HOPPING_MAGIC:
    case JUMP_SLASH_DOWN_MAGIC:
    case JUMP_SLASH_UP_MAGIC:
        return "1223445566 : 3=reach 4=hitBullet 5=rush 6=jump";
    case ZERO: return "";
    default: return "???";
    }
}

// A multiplier: at 0.5 an attack power of 100 counts as 50. Identifiers not listed, even those
// outside the set, get the full 1.0.
float AttackActionId::GetMotionRatio(int id) {
    switch (id) {
    case SLIDING:
    case ROLLING_JUMP:
    case ROLLING_JUMP_MAGIC:
    case SLIDING_MAGIC:
        return 0.5f;
    default: return 1.0f;
    }
}

// The id plays no part, so each action gives the same sound.
SoundId::ID AttackActionId::GetActionSoundId(int id) { return SoundId::SE_SWING; }
