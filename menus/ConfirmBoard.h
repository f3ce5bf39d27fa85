#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

#include <functional>

// The yes/no confirmation board. This is the small form the menus start
// from: it opens with a callback, OK runs it, cancel closes.
class ConfirmBoard : public engine::Component {
    ENGINE_COMPONENT(ConfirmBoard)
public:
    using BtnOkAction = std::function<void()>;

    void OpenConfirmBoard(BtnOkAction action) {
        mCallbackFunc = std::move(action);
        mOpenFlg = true;
        GetObject()->SetActive(true);
    }
    void CloseConfirmBoard();
    bool IsOpen() const { return mOpenFlg; }
    void BtnOk();
    void BtnCancel();

private:
    BtnOkAction mCallbackFunc;
    bool mOpenFlg = false;
};
