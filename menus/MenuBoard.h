#pragma once
#include "engine/Component.h"

class ConfirmBoard;

// The menu board over the world. This small form keeps the open state and
// the pause rule (during a quest an open board pauses play) that the world
// and the back key use; its pages come with the menus.
class MenuBoard : public engine::Component {
    ENGINE_COMPONENT(MenuBoard)
public:
    ConfirmBoard* CONFIRM_BOARD = nullptr;

    void RemapReferences(const engine::CloneMap& map) override { CONFIRM_BOARD = map.Map(CONFIRM_BOARD); }
    void OpenMenuBoard(bool instant);
    void CloseMenuBoard(bool instant);
    bool IsOpenMenuBoard() const { return mOpenFlg; }
    void SetPauseFlg(bool flg) { mPauseFlg = flg; }
    bool IsPausing() const { return mPauseFlg && mOpenFlg; }
    void BtnOpenCloseMenuBoard();
    ConfirmBoard* GetConfirmBoard() const { return CONFIRM_BOARD; }

private:
    bool mOpenFlg = false;
    bool mPauseFlg = false;
};
