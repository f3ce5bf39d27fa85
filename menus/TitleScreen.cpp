// SPDX-License-Identifier: MIT
#include "menus/TitleScreen.h"

#include "battle/PowerRing.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/MenuBoard.h"
#include "ui/ScreenBinder.h"

#include <cmath>

void TitleScreen::RemapReferences(const engine::CloneMap& map) {
    POWER_RING = map.Map(POWER_RING);
    MENU_BOARD = map.Map(MENU_BOARD);
    HUD_GROUP = map.Map(HUD_GROUP);
    LOGO_GROUP = map.Map(LOGO_GROUP);
    TXT_LOGO = map.Map(TXT_LOGO);
    TXT_LOGO_SUB = map.Map(TXT_LOGO_SUB);
    IMG_SWIPE_BAR = map.Map(IMG_SWIPE_BAR);
    TXT_SWIPE_MSG = map.Map(TXT_SWIPE_MSG);
    IMG_FINGER = map.Map(IMG_FINGER);
}

void TitleScreen::BindScreen(const ScreenBinder& b) {
    b.Bind(LOGO_GROUP, "LogoGroup");
    b.Bind(TXT_LOGO, "LogoGroup/Logo");
    b.Bind(TXT_LOGO_SUB, "LogoGroup/Sub");
    b.Bind(IMG_SWIPE_BAR, "SwipeBar");
    b.Bind(TXT_SWIPE_MSG, "SwipeBar/Msg");
    b.Bind(IMG_FINGER, "Finger");
}

void TitleScreen::OpenTitleScreen() {
    mOpenFlg = true;
    mCloseTimeNow = 0.0f;
    SetOpacity(1.0f);
    LOGO_GROUP->SetActive(true);
    GetObject()->SetActive(true);
    if (HUD_GROUP) HUD_GROUP->SetActive(false);
}

void TitleScreen::CloseTitleScreen(bool instant) { StartFade(instant ? FADE_TIME_INSTANT : FADE_TIME); }

void TitleScreen::StartFade(float time) {
    if (mCloseTimeNow > 0.0f || !mOpenFlg) return;
    mCloseTimeMax = time;
    mCloseTimeNow = time;
}

void TitleScreen::SetOpacity(float ratio) {
    auto fade = [ratio](engine::Color c, float base) {
        c.a = base * ratio;
        return c;
    };
    TXT_LOGO->SetColor(fade(TXT_LOGO->GetColor(), 1.0f));
    TXT_LOGO_SUB->SetColor(fade(TXT_LOGO_SUB->GetColor(), 1.0f));
    TXT_SWIPE_MSG->SetColor(fade(TXT_SWIPE_MSG->GetColor(), 1.0f));
    IMG_FINGER->SetColor(fade(IMG_FINGER->GetColor(), 1.0f));
    IMG_SWIPE_BAR->SetColor(fade(IMG_SWIPE_BAR->GetColor(), SWIPE_BAR_OPACITY));
}

void TitleScreen::Update(float deltaTime) {
    if (!mOpenFlg) return;
    if (mCloseTimeNow > 0.0f) {
        mCloseTimeNow -= deltaTime;
        if (mCloseTimeNow <= 0.0f) {
            mCloseTimeNow = 0.0f;
            mOpenFlg = false;
            GetObject()->SetActive(false);
            if (HUD_GROUP) HUD_GROUP->SetActive(true);
            // The title only ever gives way to the town's menu: a quest started
            // while it faded must not come up paused.
            if (!MENU_BOARD->IsOpenMenuBoard() && !MENU_BOARD->IsQuestMode()) MENU_BOARD->OpenMenuBoard(false);
        }
        SetOpacity(mCloseTimeNow / mCloseTimeMax);
        return;
    }
    mActionCount -= deltaTime;
    if (mActionCount < 0.0f) mActionCount = ACTION_INTERVAL;
    const auto& p = IMG_FINGER->GetObject()->GetLocalPosition();
    float x = FINGER_SWING * std::sin(mActionCount / ACTION_INTERVAL * 2.0f * 3.14159265f);
    IMG_FINGER->GetObject()->SetLocalPosition(x, p.y, p.z);

    if (MENU_BOARD->IsOpenMenuBoard()) StartFade(FADE_TIME_INSTANT);
    else if (POWER_RING && POWER_RING->GetInputPower() > CHARGE_TO_CLOSE) StartFade(FADE_TIME);
}
