#include "menus/ConfirmBoard.h"

#include "engine/SceneObject.h"
#include "ui/AudioManager.h"

void ConfirmBoard::CloseConfirmBoard() {
    mCallbackFunc = nullptr;
    mOpenFlg = false;
    GetObject()->SetActive(false);
}

void ConfirmBoard::BtnOk() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    BtnOkAction action = mCallbackFunc;
    CloseConfirmBoard();
    if (action) action();
}

void ConfirmBoard::BtnCancel() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseConfirmBoard();
}
