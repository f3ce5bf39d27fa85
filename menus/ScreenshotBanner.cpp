// SPDX-License-Identifier: MIT
#include "menus/ScreenshotBanner.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/ScreenBinder.h"

// Runs a caption strip where each tap writes the text for the current count and then moves the
// count on. Opening sets its own text but leaves the count, so captions resume where they stopped.
void ScreenshotBanner::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("", this, &ScreenshotBanner::TapAction);
}

const char* ScreenshotBanner::Caption(int index) {
    static const char* const CAPTIONS[CAPTION_NUM] = {"ひっぱり操作のアクションゲーム", "モンスターを倒して素材をゲット",
                                                      "武器・防具を生産して勇者を強化", "様々なクエストをこなして暇潰し"};
    return index >= 0 && index < CAPTION_NUM ? CAPTIONS[index] : "";
}

void ScreenshotBanner::OpenScreenshotBanner(const std::string& msg) {
    TXT_MSG->SetText(msg);
    GetObject()->SetActive(true);
}

void ScreenshotBanner::CloseScreenshotBanner() { GetObject()->SetActive(false); }

bool ScreenshotBanner::IsOpen() const { return GetObject()->IsActiveSelf(); }

void ScreenshotBanner::TapAction() {
    TXT_MSG->SetText(Caption(mTapNum));
    // Wraps at 5, not 4: count 4 has no caption, so Caption(4) returns the empty text, and the
    // next tap starts at 0.
    mTapNum = (mTapNum + 1) % (CAPTION_NUM + 1);
}
