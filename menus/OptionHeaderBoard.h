// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <string>

namespace engine {
class UiTextInput;
}
class HeroDoll;
class ScreenBinder;

// The option popup's header board: the player's name in a one-line input
// (every change goes into the system record, kept to the name rules) and the
// dressed hero facing it.
class OptionHeaderBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(OptionHeaderBoard)
public:
    static constexpr float SPEAK_SPEED = 0.1f;
    static constexpr float HERO_DOLL_X = 96.0f;
    static constexpr float HERO_DOLL_Y = 10.0f;

    HeroDoll* HERO_DOLL = nullptr;
    engine::UiTextInput* INPUT_FIELD = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(INPUT_FIELD), "InputName");
    }
    // Parts by path from the board's object: "HeroDoll", "InputName".
    void BindScreen(const ScreenBinder& b);
    void InitOptionHeaderBoard();
    void OnValueChangedPlayerName(const std::string& str);
};
