// SPDX-License-Identifier: MIT
#include "menus/KingsSerifBoard.h"

#include "battle/UnitMob.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/HeroDoll.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

namespace {
// The byte length of the UTF-8 character that starts s (a broken lead byte
// counts as one byte, so a damaged line still shrinks).
size_t FirstCharLength(const std::string& s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    size_t n = 1;
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    return n < s.size() ? n : s.size();
}
} // namespace

void KingsSerifBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
}

void KingsSerifBoard::InitKingsSerifBoard(const std::string& serifStr) {
    mSerifStr = serifStr;
    // Lines break on LF alone when drawn.
    mSerifStr.erase(std::remove(mSerifStr.begin(), mSerifStr.end(), '\r'), mSerifStr.end());
    TXT_SERIF->SetText("");
    mSpeakCount = SPEAK_SPEED;
    HERO_DOLL->GetObject()->SetLocalPosition(HERO_DOLL_X, HERO_DOLL_Y);
    HERO_DOLL->GetObject()->SetLocalScale(1.0f, 1.0f);
    HERO_DOLL->InitHeroDoll(CONTEXT->Records().Session().mHeroStatusData.get());
}

void KingsSerifBoard::Update(float deltaTime) {
    if (mSpeakCount <= 0.0f) return;
    mSpeakCount -= deltaTime;
    if (mSpeakCount > 0.0f) return;
    if (mSerifStr.empty()) {
        // Nothing (left) to say: no blip.
        MOB_KING->StopKutiPaku();
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_VOICE);
    const size_t n = FirstCharLength(mSerifStr);
    TXT_SERIF->SetText(TXT_SERIF->GetText() + mSerifStr.substr(0, n));
    mSerifStr.erase(0, n);
    if (mSerifStr.empty()) {
        MOB_KING->StopKutiPaku();
    } else {
        mSpeakCount = SPEAK_SPEED;
        MOB_KING->DoKutiPaku();
    }
}
