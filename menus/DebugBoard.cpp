// SPDX-License-Identifier: MIT
#include "menus/DebugBoard.h"

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "menus/ScreenshotBanner.h"
#include "save/PlayerRecords.h"
#include "services/AdMobManager.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

namespace {
// Handles the developer board's buttons, most of which play a sound and pass the work on to the
// player records, the advertisement manager or the caption banner. BindScreen ties each button
// path to its handler and must run before the board is opened, as opening paints the flag button.
// The board's open state is nothing more than the active flag of its own object.
void Ok() { AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK); }
} // namespace

void DebugBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Board/BtnDebugFlg", this, &DebugBoard::BtnDebugFlg);
    b.Button("Board/BtnSwitchLang", this, &DebugBoard::BtnSwitchLang);
    b.Button("Board/BtnPreparePicture", this, &DebugBoard::BtnPreparePicture);
    b.Button("Board/BtnPrepareMovie", this, &DebugBoard::BtnPrepareMovie);
    b.Button("Board/BtnTest", this, &DebugBoard::BtnTest);
    b.Button("Board/BtnHideBanner", this, &DebugBoard::BtnHideBanner);
    b.Button("Board/BtnDeleteSaveData", this, &DebugBoard::BtnDeleteSaveData);
    b.Button("Board/BtnScreenshotBanner", this, &DebugBoard::BtnScreenshotBanner);
    b.Button("Board/BtnCloseDebugBoard", this, &DebugBoard::BtnCloseDebugBoard);
}

bool DebugBoard::IsOpenDebugBoard() const { return GetObject()->IsActiveSelf(); }

// Colours the button from the stored flag, so it has to be called again after each change of that
// flag.
void DebugBoard::PaintDebugFlg() {
    BTN_DEBUG_FLG->SetColor(CONTEXT->Records().IsDebug() ? GameConst::BTN_COLOR_SELECT_ON
                                                         : GameConst::BTN_COLOR_SELECT_OFF);
}

// Painted before it is shown, because the flag may have changed while the board was closed.
void DebugBoard::OpenDebugBoard() {
    PaintDebugFlg();
    GetObject()->SetActive(true);
}

void DebugBoard::CloseDebugBoard() { GetObject()->SetActive(false); }

void DebugBoard::BtnDebugFlg() {
    Ok();
    PlayerRecords& g = CONTEXT->Records();
    g.SetDebug(!g.IsDebug());
    PaintDebugFlg();
}

void DebugBoard::BtnSwitchLang() {
    Ok();
    // Kept, so the next start shows the same language.
    CONTEXT->Records().SwitchLanguage();
    // RESTART wins when set. With neither RESTART nor a current app, the language is switched but
    // no scene is loaded.
    if (RESTART) RESTART();
    else if (engine::App* app = engine::App::Current()) app->LoadScene("PreTitleScene");
}

void DebugBoard::BtnPreparePicture() {
    Ok();
    CONTEXT->Records().PreparePicture();
}

void DebugBoard::BtnPrepareMovie() {
    Ok();
    CONTEXT->Records().PrepareMovie();
}

void DebugBoard::BtnTest() { CONTEXT->Records().RandomStarsForTest(); }

void DebugBoard::BtnHideBanner() {
    Ok();
    AdMobManager::Instance().HideBanner();
}

void DebugBoard::BtnDeleteSaveData() { Ok(); }

// Works as a toggle: an open banner is closed, a closed one is opened with an empty text.
void DebugBoard::BtnScreenshotBanner() {
    Ok();
    if (SCREENSHOT_BANNER->IsOpen()) SCREENSHOT_BANNER->CloseScreenshotBanner();
    else SCREENSHOT_BANNER->OpenScreenshotBanner("");
}

// Also reached from the back key through CloseCardByBackKey, so both ways out play the cancel
// sound.
void DebugBoard::BtnCloseDebugBoard() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseDebugBoard();
}
