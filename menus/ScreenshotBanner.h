// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UiText;
}
class ScreenBinder;

// The caption strip for making store pictures: each tap shows the next
// caption, the fifth an empty one, then it starts over.
class ScreenshotBanner : public engine::Component {
    ENGINE_COMPONENT(ScreenshotBanner)
public:
    static constexpr int CAPTION_NUM = 4;
    engine::UiText* TXT_MSG = nullptr;
    int mTapNum = 0;

    template <class V> void References(V& v) {
        v(ENGINE_REF(TXT_MSG), "TxtMsg");
    }
    // Parts by path from the banner's object: "TxtMsg" (the banner itself is
    // the button).
    void BindScreen(const ScreenBinder& b);
    void OpenScreenshotBanner(const std::string& msg);
    void CloseScreenshotBanner();
    bool IsOpen() const;
    void TapAction();
    static const char* Caption(int index);
};
