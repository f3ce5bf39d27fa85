#pragma once
#include "menus/BasePopup.h"

// The result, information and credit popup: lines of labels and values.
class PopupResultDetail : public BasePopup {
    ENGINE_COMPONENT(PopupResultDetail)
public:
    enum TYPE { ZERO = 0, INFORMATION = 1, QUEST_RESULT = 2, EQUIP_INFO = 3, CREDIT = 4 };
    static constexpr float LINE_DIFF_Y = 10.0f;

    TYPE TMP_TYPE = ZERO;

    TYPE GetCurrentType() const { return mCurrentType; }

protected:
    void SubInitProcess() override { mCurrentType = TMP_TYPE; }

private:
    TYPE mCurrentType = ZERO;
};
