// SPDX-License-Identifier: MIT
#include "menus/ConfirmBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

// Runs a yes/no board with a short opening and closing animation. mOpenFlg tells the direction and
// mOpenCloseCount the time left, which Update counts down and ApplyAnimation turns into scale and
// dimming. The object stays active while it folds up and is switched off when the count reaches 0.
// The action is stored on opening and is run at most once, by OK.
void ConfirmBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Board/BtnOk", this, &ConfirmBoard::BtnOk);
    b.Button("Board/BtnCancel", this, &ConfirmBoard::BtnCancel);
}

void ConfirmBoard::OpenConfirmBoard(const std::string& msg, BtnOkAction action) {
    const bool eng = CONTEXT->Eng();
    TXT_MSG->SetText(msg);
    TXT_OK->SetText("OK");
    TXT_CANCEL->SetText(eng ? "Cancel" : "キャンセル");
    mCallbackFunc = std::move(action);
    GetObject()->SetActive(true);
    mOpenFlg = true;
    mOpenCloseCount = OPEN_CLOSE_TIME;
    // Draws the first frame at scale 0 at once, so the board does not flash at full size before
    // the next Update.
    ApplyAnimation();
}

void ConfirmBoard::CloseConfirmBoard() {
    // Dropping the action also releases whatever it captured.
    mCallbackFunc = nullptr;
    StartClosing();
}

void ConfirmBoard::StartClosing() {
    mOpenFlg = false;
    mOpenCloseCount = OPEN_CLOSE_TIME;
    ApplyAnimation();
}

void ConfirmBoard::HideNow() {
    mCallbackFunc = nullptr;
    mOpenFlg = false;
    mOpenCloseCount = 0.0f;
    GetObject()->SetActive(false);
}

void ConfirmBoard::BtnOk() {
    if (!mOpenFlg) {
        HideNow();
        return;
    }
    // The action plays its own sound. It is taken out first, so that an action
    // which opens the board again keeps its new one.
    BtnOkAction action = std::move(mCallbackFunc);
    mCallbackFunc = nullptr;
    // Has to come before the action: afterwards it would fold up a board the action had just
    // opened again.
    StartClosing();
    if (action) action();
}

void ConfirmBoard::BtnCancel() {
    if (!mOpenFlg) {
        HideNow();
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseConfirmBoard();
}

void ConfirmBoard::Update(float deltaTime) {
    // At rest, open or hidden, there is nothing to animate.
    if (mOpenCloseCount <= 0.0f) return;
    mOpenCloseCount = std::max(0.0f, mOpenCloseCount - deltaTime);
    ApplyAnimation();
    if (mOpenCloseCount <= 0.0f && !mOpenFlg) GetObject()->SetActive(false);
}

// The screen's builder binds all parts or fails at start-up.
void ConfirmBoard::ApplyAnimation() {
    const float r = mOpenCloseCount / OPEN_CLOSE_TIME;
    // With 0.025 s left r is 0.25: an opening board is at scale 0.75, a closing one at 0.25. The
    // dimmer follows the same value, 0.65 * 0.75 = 0.4875 while opening.
    const float s = mOpenFlg ? 1.0f - r : r;
    engine::Color c = IMG_BACK->GetColor();
    c.a = BACK_OPACITY * s;
    IMG_BACK->SetColor(c);
    if (mOpenFlg) BOARD->SetLocalScale(s, s);
    else BOARD->SetLocalScale(1.0f, s);
}
