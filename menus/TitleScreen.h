// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class MenuBoard;
class PowerRing;
class ScreenBinder;

// The title over the town: the logo and a swipe hint with a finger moving
// to and fro. A charged sling or the opened menu fades it out; once faded
// it opens the menu board.
class TitleScreen : public engine::Component {
    ENGINE_COMPONENT(TitleScreen)
public:
    TitleScreen() { SetTicked(true); }
    static constexpr float SWIPE_BAR_OPACITY = 0.5f;
    static constexpr float ACTION_INTERVAL = 5.0f;
    static constexpr float FINGER_SWING = 64.0f;
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float FADE_TIME_INSTANT = 0.25f;
    static constexpr float CHARGE_TO_CLOSE = 0.5f;

    PowerRing* POWER_RING = nullptr;
    MenuBoard* MENU_BOARD = nullptr;
    // The quest display (name, life, clock): hidden while the title shows.
    engine::SceneObject* HUD_GROUP = nullptr;
    // The logo is an interface group of texts (big name with an outline and a
    // gradient, the Japanese name under it) rather than a world sprite.
    engine::SceneObject* LOGO_GROUP = nullptr;
    engine::UiText* TXT_LOGO = nullptr;
    engine::UiText* TXT_LOGO_SUB = nullptr;
    engine::UiImage* IMG_SWIPE_BAR = nullptr;
    engine::UiText* TXT_SWIPE_MSG = nullptr;
    engine::UiImage* IMG_FINGER = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(POWER_RING));
        v(ENGINE_REF(MENU_BOARD));
        v(ENGINE_REF(HUD_GROUP));
        v(ENGINE_REF(LOGO_GROUP), "LogoGroup");
        v(ENGINE_REF(TXT_LOGO), "LogoGroup/Logo");
        v(ENGINE_REF(TXT_LOGO_SUB), "LogoGroup/Sub");
        v(ENGINE_REF(IMG_SWIPE_BAR), "SwipeBar");
        v(ENGINE_REF(TXT_SWIPE_MSG), "SwipeBar/Msg");
        v(ENGINE_REF(IMG_FINGER), "Finger");
    }
    void BindScreen(const ScreenBinder& b);
    void Update(float deltaTime) override;

    void OpenTitleScreen();
    void CloseTitleScreen(bool instant);
    bool IsOpen() const { return mOpenFlg; }
    bool IsFading() const { return mCloseTimeNow > 0.0f; }
    float GetCloseTimeMax() const { return mCloseTimeMax; }
    float GetCloseTimeNow() const { return mCloseTimeNow; }
    float GetActionCount() const { return mActionCount; }

private:
    void StartFade(float time);
    void SetOpacity(float ratio);

    bool mOpenFlg = false;
    float mCloseTimeMax = 1.0f;
    float mCloseTimeNow = 0.0f;
    float mActionCount = ACTION_INTERVAL;
};
