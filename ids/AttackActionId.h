// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/SoundId.h"

// The attack actions a weapon can map a fling to.
// Stored in save files and tables as the integer value, so the order is fixed.
struct AttackActionId {
    enum ID : int {
        ZERO, // 0
        PUSH_UP, // 1
        RUSH, // 2
        GLIDING, // 3
        SLIDING, // 4
        ROLLING_JUMP, // 5
        FRONT_STEP, // 6
        BACK_STEP, // 7
        HOPPING, // 8
        JUMP_SLASH_DOWN, // 9
        JUMP_SLASH_UP, // 10
        DASH_SLASH_DOWN, // 11
        DASH_SLASH_UP, // 12
        SHOOT_ARROW, // 13
        SHOOT_BULLET_SWING, // 14
        WIDE_FOREHAND, // 15
        WIDE_BACKHAND, // 16
        WIDE_RUSH, // 17
        HEAD_BREAK, // 18
        SHOOT_BULLET_THRUST, // 19
        RUSH_MAGIC, // 20
        PUSH_UP_MAGIC, // 21
        ROLLING_JUMP_MAGIC, // 22
        GLIDING_MAGIC, // 23
        SLIDING_MAGIC, // 24
        HOPPING_MAGIC, // 25
        JUMP_SLASH_DOWN_MAGIC, // 26
        JUMP_SLASH_UP_MAGIC, // 27
        DASH_SLASH_DOWN_MAGIC, // 28
        DASH_SLASH_UP_MAGIC, // 29
        NUM
    };

    // Label of the action for data editing; "" for ZERO, "???" beyond the set.
    static std::string GetEditLabel(int id);
    // How the action reads its 7-digit option, as a digit pattern over the
    // whole 10-digit field and the meaning of each group.
    static std::string GetOptionInfo(int id);
    // Share of the attack power the motion deals.
    static float GetMotionRatio(int id);
    // The sound of the swing.
    static SoundId::ID GetActionSoundId(int id);
};

static_assert(AttackActionId::DASH_SLASH_UP_MAGIC == 29);
static_assert(AttackActionId::NUM == 30);
