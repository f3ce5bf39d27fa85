// SPDX-License-Identifier: MIT
#include "menus/RankingRecordButton.h"

#include "engine/Ui.h"
#include "menus/HeroDoll.h"
#include "menus/RankingRecordDetailBoard.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"
#include "ui/ScreenBinder.h"

// Shows one ranking record as a row and keeps it for a later press. Binding finds the row's parts,
// the init call fills them, and the press hands the kept record to the detail board, which has no
// path and must be set by the builder.
void RankingRecordButton::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("", this, &RankingRecordButton::BtnAction);
}

void RankingRecordButton::InitRankingRecordButton(const RankingRecordData& record) {
    // BtnAction runs long after this call, so it reads the button's own record and not the
    // caller's reference.
    mRankingRecordData.CopyRankingRecordData(record);
    const bool eng = CONTEXT->Eng();
    const std::string rank = std::to_string(record.mRank);
    TXT_NAME->SetText(eng ? rank + ". " + record.mName : rank + "位\u3000" + record.mName);
    TXT_STAR->SetText(
        MyStringUtil::CreateRankingScoreStr(record.GetScoreStarNum(), record.GetColosseumScore(), eng));
    // The detail board passes true here for its colosseum figure.
    HERO_DOLL->InitHeroDoll(record, false);
}

void RankingRecordButton::SetButtonColor(engine::Color color) {
    IMG_BACK->SetColor(color);
}

void RankingRecordButton::BtnAction() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    RANKING_RECORD_DETAIL_BOARD->OpenRankingRecordDetailBoard(mRankingRecordData);
}
