// SPDX-License-Identifier: MIT
#include "menus/ReviewBoard.h"

#include "engine/Browser.h"
#include "engine/SceneObject.h"
#include "ids/GameConst.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Shows a small board that asks one question and hides itself again. The yes and no handlers first
// mark the question as answered in the player's records, while cancel, which the back key also
// takes, leaves the records alone. Each handler plays its sound before it hides the board.
void ReviewBoard::BindScreen(const ScreenBinder& b) {
    b.Button("Board/BtnReviewYes", this, &ReviewBoard::BtnReviewYes);
    b.Button("Board/BtnReviewNo", this, &ReviewBoard::BtnReviewNo);
    b.Button("Board/BtnReviewCancel", this, &ReviewBoard::BtnReviewCancel);
}

void ReviewBoard::OpenReviewBoard() { GetObject()->SetActive(true); }

bool ReviewBoard::IsOpen() const { return GetObject()->IsActiveSelf(); }

void ReviewBoard::BtnReviewYes() {
    CONTEXT->Records().SetReviewAnswered();
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    // A handler set in OPEN_URL replaces the browser call, so one press never opens the page
    // twice.
    if (OPEN_URL) OPEN_URL(GameConst::APP_URL);
    else engine::Browser::OpenUrl(GameConst::APP_URL);
    GetObject()->SetActive(false);
}

void ReviewBoard::BtnReviewNo() {
    CONTEXT->Records().SetReviewAnswered();
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    GetObject()->SetActive(false);
}

void ReviewBoard::BtnReviewCancel() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    GetObject()->SetActive(false);
}
