// SPDX-License-Identifier: MIT
#include "ids/MonsterActionTypeId.h"

// Classifies behaviours and describes their options, both by plain value. A new flying behaviour
// must be added to this list by hand, since any value not named here counts as not flying.
bool MonsterActionTypeId::IsFly(int id) {
    return id == BAT || id == BEE || id == EYEBALL || id == AHRIMAN || id == BLUEGILL;
}

// Returns string literals, which live as long as the program and must not be freed. ZERO and
// unknown values get the text that marks all four options as unused.
const char* MonsterActionTypeId::GetOptionInfo(int id) {
    switch (id) {
    case SLIME: return "むにむに度合(~9*0.2),定期跳躍(~9.9s),ﾀｯｸﾙ時間(~9.9s),ﾀｯｸﾙSpd(~99%)";
    case RABBY: return "行動タイプ(1),待機カウント(2),待機跳躍力(2),汎用カウント(2)";
    case BAT: return "アクション間隔(1),目標地点OffsetY~99px(2),加速倍率~9.9倍(2),弾ID(2)";
    case BEE: return "上下Spd~9割(1),高さMin px(2),高さMax px(2),突進速度 %(2)";
    case EYEBALL: return "上下Spd~9割(1),距離px*2(2),弾ID(2),発射間隔cnt(2)";
    case AHRIMAN: return "未使用(1),待機cnt(2),移動cnt(2),未使用(2)";
    case GOLEM: return "ホップmin(1),ホップmax(2),前進時跳躍倍率x9.9(2),回転速度x9.9(2)";
    case VOLGANUS: return "むにむに度合(~9*0.2)(1),突進範囲px*2(2),突進時移動倍率 (2),突進中の摩擦(2)";
    case BLUEGILL: return "むにむに度合(~9*0.2)(1),高さMin px(2),高さMax px(2),速度揺らぎ±99%(2)";
    case OSTRICH: return "むにむに度合(~9*0.2)(1),突進min範囲px*2(2),突進max範囲px*2(2),定期跳躍cnt(~99)(2)";
    default: return "未使用(1),未使用(2),未使用(2),未使用(2)";
    }
}
