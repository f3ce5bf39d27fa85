// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class SceneObject;
class UiText;
} // namespace engine
class ScreenBinder;

// A tip at the foot of the screen when a world is set up: the tips come in
// order, one a set-up, until every one has been shown; after that a random
// one comes with a button to read the next.
class TipsBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(TipsBoard)
public:
    engine::UiText* TXT_INFO = nullptr;
    engine::SceneObject* BTN_NEXT = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(TXT_INFO), "Board/Info");
        v(ENGINE_REF(BTN_NEXT), "Board/BtnNext");
    }
    void BindScreen(const ScreenBinder& b);

    // tipsIndex < 0: the automatic tip of a set-up; else that tip (tip 0
    // past the last).
    void OpenTipsBoard(int tipsIndex);
    void CloseTipsBoard();
    void BtnNext();
    int GetTipsIndex() const { return mTipsIndex; }

private:
    int mTipsIndex = 0;
};
