// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <string>

namespace engine {
class UiText;
}
class HeroDoll;
class ScreenBinder;
class UnitMob;

// The header board in which the king speaks: his line appears one character
// every 0.1 s with a voice blip while his mouth moves; the dressed hero
// stands beside him.
class KingsSerifBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(KingsSerifBoard)
public:
    static constexpr float SPEAK_SPEED = 0.1f;
    static constexpr float HERO_DOLL_X = 45.0f;
    static constexpr float HERO_DOLL_Y = 15.0f;

    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_SERIF = nullptr;
    UnitMob* MOB_KING = nullptr;

    KingsSerifBoard() { SetTicked(true); }
    // Parts by path from the board's object: "HeroDoll", "TxtSerif", "MobKing".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(TXT_SERIF), "TxtSerif");
        v(ENGINE_REF(MOB_KING), "MobKing");
    }
    void Update(float deltaTime) override;

    void InitKingsSerifBoard(const std::string& serifStr);
    // The characters still to come.
    const std::string& GetRestSerif() const { return mSerifStr; }

private:
    float mSpeakCount = 0.0f;
    std::string mSerifStr;
};
