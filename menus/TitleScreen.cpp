// SPDX-License-Identifier: MIT
#include "menus/TitleScreen.h"

#include "battle/PowerRing.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/MenuBoard.h"
#include "ui/ScreenBinder.h"

#include <cmath>

// Drives a title that covers the game until a fade takes it away. Update animates the swipe hint
// and watches the menu and the sling; either one starts a countdown, which then sets the opacity
// of the title's parts. When it runs out, the title hides, the quest display returns and the menu
// may open.
void TitleScreen::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
}

void TitleScreen::OpenTitleScreen() {
    mOpenFlg = true;
    // Drops a fade still running, which would otherwise go on and close the reopened title.
    mCloseTimeNow = 0.0f;
    SetOpacity(1.0f);
    LOGO_GROUP->SetActive(true);
    GetObject()->SetActive(true);
    HUD_GROUP->SetActive(false);
}

void TitleScreen::CloseTitleScreen(bool instant) { StartFade(instant ? FADE_TIME_INSTANT : FADE_TIME); }

void TitleScreen::StartFade(float time) {
    // A running fade is never restarted or shortened, and a closed title starts none.
    if (mCloseTimeNow > 0.0f || !mOpenFlg) return;
    mCloseTimeMax = time;
    mCloseTimeNow = time;
}

void TitleScreen::SetOpacity(float ratio) {
    auto fade = [ratio](engine::Color c, float base) {
        // Works from the fixed base, not the current alpha, so repeated calls don't add up: the
        // swipe bar at ratio 0.5 gets 0.5 * 0.5 = 0.25.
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
            HUD_GROUP->SetActive(true);
            // The title only ever gives way to the town's menu: a quest started
            // while it faded must not come up paused.
            if (!MENU_BOARD->IsOpenMenuBoard() && !MENU_BOARD->IsQuestMode()) MENU_BOARD->OpenMenuBoard(false);
        }
        // StartFade sets the divisor together with the countdown, so it isn't zero here; the last
        // step gives opacity 0.
        SetOpacity(mCloseTimeNow / mCloseTimeMax);
        return;
    }
    mActionCount -= deltaTime;
    if (mActionCount < 0.0f) mActionCount = ACTION_INTERVAL;
    const auto& p = IMG_FINGER->GetObject()->GetLocalPosition();
    // One full swing per interval: the finger is at 0 when the count is 2.5 and at -64 when it is
    // 3.75.
    float x = FINGER_SWING * std::sin(mActionCount / ACTION_INTERVAL * 2.0f * 3.14159265f);
    IMG_FINGER->GetObject()->SetLocalPosition(x, p.y, p.z);

    if (MENU_BOARD->IsOpenMenuBoard()) StartFade(FADE_TIME_INSTANT);
    else if (POWER_RING->GetInputPower() > CHARGE_TO_CLOSE) StartFade(FADE_TIME);
}
