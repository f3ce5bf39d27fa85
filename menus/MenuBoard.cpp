#include "menus/MenuBoard.h"

#include "ui/AudioManager.h"

void MenuBoard::OpenMenuBoard(bool instant) { mOpenFlg = true; }

void MenuBoard::CloseMenuBoard(bool instant) { mOpenFlg = false; }

void MenuBoard::BtnOpenCloseMenuBoard() {
    if (mOpenFlg) {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
        CloseMenuBoard(false);
    } else {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
        OpenMenuBoard(false);
    }
}
