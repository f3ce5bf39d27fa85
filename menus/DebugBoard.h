// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"

#include <functional>

namespace engine {
class UiImage;
}
class ScreenBinder;
class ScreenshotBanner;

// The developer board, over the option popup: the debug flag, the language
// switch, prepared progress for store pictures and movies, a test button,
// the banner advertisement and the caption banner. It is built only where
// the developer menu is allowed (a debug build, or --debug).
class DebugBoard : public engine::Component, public BackKeyCard, public UsesScreenContext {
    ENGINE_COMPONENT(DebugBoard)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsOpenDebugBoard(); }
    void CloseCardByBackKey() override {
        BtnCloseDebugBoard();
    }
    engine::UiImage* BTN_DEBUG_FLG = nullptr;
    ScreenshotBanner* SCREENSHOT_BANNER = nullptr;
    // Reloads the game from the boot scene (the app; tests look instead).
    std::function<void()> RESTART;

    template <class V> void References(V& v) {
        v(ENGINE_REF(BTN_DEBUG_FLG), "Board/BtnDebugFlg");
        v(ENGINE_REF(SCREENSHOT_BANNER));
    }
    // Parts by path from the board's object: "Board/BtnDebugFlg",
    // "Board/BtnSwitchLang", "Board/BtnPreparePicture", "Board/BtnPrepareMovie",
    // "Board/BtnTest", "Board/BtnHideBanner", "Board/BtnDeleteSaveData",
    // "Board/BtnScreenshotBanner", "Board/BtnCloseDebugBoard".
    void BindScreen(const ScreenBinder& b);
    bool IsOpenDebugBoard() const;
    void OpenDebugBoard();
    void CloseDebugBoard();
    void BtnDebugFlg();
    void BtnSwitchLang();
    void BtnPreparePicture();
    void BtnPrepareMovie();
    void BtnTest();
    void BtnHideBanner();
    void BtnDeleteSaveData();
    void BtnScreenshotBanner();
    void BtnCloseDebugBoard();

private:
    void PaintDebugFlg();
};
