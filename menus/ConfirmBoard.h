// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class ScreenBinder;

// The modal yes/no board over everything: it grows from its centre when it
// opens (0.1 s) and folds up vertically when it closes (0.1 s), over a
// dimmer that catches every touch. OK runs the stored action; Cancel only
// closes. A press on a board that is already closing just hides it.
class ConfirmBoard : public engine::Component, public BackKeyCard, public UsesScreenContext {
    ENGINE_COMPONENT(ConfirmBoard)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsOpen(); }
    void CloseCardByBackKey() override {
        BtnCancel();
    }
    using BtnOkAction = std::function<void()>;
    static constexpr float OPEN_CLOSE_TIME = 0.1f;
    static constexpr float BACK_OPACITY = 0.65f;

    engine::UiImage* IMG_BACK = nullptr;
    engine::SceneObject* BOARD = nullptr;
    engine::UiText* TXT_MSG = nullptr;
    engine::UiText* TXT_OK = nullptr;
    engine::UiText* TXT_CANCEL = nullptr;

    ConfirmBoard() { SetTicked(true); }
    // Parts by path from the board's root: "ImgBack", "Board", "Board/TxtMsg",
    // "Board/BtnOk", "Board/BtnCancel".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_BACK), "ImgBack");
        v(ENGINE_REF(BOARD), "Board");
        v(ENGINE_REF(TXT_MSG), "Board/TxtMsg");
        v(ENGINE_REF(TXT_OK), "Board/BtnOk/LabelGroup/TxtLabel");
        v(ENGINE_REF(TXT_CANCEL), "Board/BtnCancel/LabelGroup/TxtLabel");
    }
    void Update(float deltaTime) override;

    void OpenConfirmBoard(const std::string& msg, BtnOkAction action);
    // Without a message (older callers).
    void OpenConfirmBoard(BtnOkAction action) { OpenConfirmBoard("", std::move(action)); }
    void CloseConfirmBoard();
    bool IsOpenConfirmBoard() const { return mOpenFlg; }
    bool IsOpen() const { return mOpenFlg; }
    void BtnOk();
    void BtnCancel();
    float GetOpenCloseCount() const { return mOpenCloseCount; }

private:
    void StartClosing();
    void ApplyAnimation();
    void HideNow();

    BtnOkAction mCallbackFunc;
    bool mOpenFlg = false;
    float mOpenCloseCount = 0.0f;
};
