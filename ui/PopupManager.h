#pragma once
#include "engine/Component.h"

// Shows the one popup body over the world. This small form has no popups of
// its own yet: it reports whether one is open and takes the back key.
class PopupManager : public engine::Component {
    ENGINE_COMPONENT(PopupManager)
public:
    bool IsOpenPopup() const { return mOpenFlg; }
    void BtnBack();
    void ClosePopup() { mOpenFlg = false; }
    // The result popup after a quest; counted so that the end of a quest can
    // be checked until the result screens exist.
    void OpenPopupResult();
    int GetResultOpenCount() const { return mResultOpenCount; }

private:
    bool mOpenFlg = false;
    int mResultOpenCount = 0;
};
