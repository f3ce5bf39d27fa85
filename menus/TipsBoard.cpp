// SPDX-License-Identifier: MIT
#include "menus/TipsBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/CollectionTextMaster.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Shows one tip at a time, chosen from progress kept in the player's records or by a given index.
// The next button feeds the index after the shown one back into OpenTipsBoard, which wraps to tip
// 0 past the end.
void TipsBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Board/BtnNext", this, &TipsBoard::BtnNext);
}

void TipsBoard::OpenTipsBoard(int tipsIndex) {
    const bool eng = CONTEXT->Eng();
    std::string text;
    if (tipsIndex < 0) {
        tipsIndex = CONTEXT->Records().System().mTipsIndex;
        text = CollectionTextMaster::GetTipsText(tipsIndex, eng);
        if (text.empty()) {
            // Every tip has been shown once: a random one, and more on request.
            tipsIndex = CollectionTextMaster::GetRandomTipsIndex();
            BTN_NEXT->SetActive(true);
        } else {
            // Moves the saved progress on, so the next automatic call shows the following tip.
            CONTEXT->Records().SetNextTip(tipsIndex + 1);
            BTN_NEXT->SetActive(false);
        }
    }
    text = CollectionTextMaster::GetTipsText(tipsIndex, eng);
    // With tips 0 to 9, a request for 10 finds no text and shows tip 0; storing 0 lets the next
    // press go on to 1.
    if (text.empty()) {
        tipsIndex = 0;
        text = CollectionTextMaster::GetTipsText(0, eng);
    }
    mTipsIndex = tipsIndex;
    TXT_INFO->SetText(std::string(eng ? "[Tips]" : "【ヒント】") + "\r\n" + text);
    GetObject()->SetActive(true);
}

void TipsBoard::CloseTipsBoard() { GetObject()->SetActive(false); }

void TipsBoard::BtnNext() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    OpenTipsBoard(mTipsIndex + 1);
}
