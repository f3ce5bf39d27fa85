// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <functional>
#include <string>

namespace engine {
class UiText;
}
class HeroDoll;
class ScreenBinder;

// The credits' header board: the version and date, the privacy policy, the
// store page and the share button (bound by the scene controller).
class CreditHeaderBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(CreditHeaderBoard)
public:
    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_VERSION = nullptr;
    // How pages are opened (the browser; tests look instead).
    std::function<void(const std::string&)> OPEN_URL;

    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(TXT_VERSION), "TxtVersion");
    }
    // Parts by path from the board's object: "HeroDoll", "TxtVersion",
    // "BtnPrivacyPolicy", "BtnCheckUpdate", "BtnTweet".
    void BindScreen(const ScreenBinder& b);
    void InitCreditHeaderBoard();
    void BtnPrivacyPolicy();
    void BtnCheckUpdate();

    static std::string CreateVersionStr(bool eng);

private:
    void Open(const std::string& url);
};
