// SPDX-License-Identifier: MIT
#include "menus/RankingRecordDetailBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/HeroDoll.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "save/RankingRecordData.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"
#include "ui/ScreenBinder.h"

// Shows one ranking record as two columns of text that grow from a single template line each.
// Binding puts the templates at index 0 of the lists, opening writes each line through SetTextStr,
// and that asks GetOrCreateText for the line, copying the template when the column is still too
// short. Opening ends by activating the board's object, whose active flag is the only open or
// closed state.
void RankingRecordDetailBoard::BindScreen(const ScreenBinder& b) {
    LIST_TXT_LEFT.assign(1, b.Get<engine::UiText>("Board/Lines/TxtLeft0"));
    LIST_TXT_RIGHT.assign(1, b.Get<engine::UiText>("Board/Lines/TxtRight0"));
    b.BindReferences(*this);
    b.Button("Board/BtnClose", this, &RankingRecordDetailBoard::BtnClose);
}

// Fills the column up to the index, so there are no gaps: with only the template present, left
// index 3 creates TxtLeft1, TxtLeft2 and TxtLeft3 and returns the last. The list must not be
// empty, as the copies are made from its first entry.
engine::UiText* RankingRecordDetailBoard::GetOrCreateText(bool left, int index) {
    std::vector<engine::UiText*>& list = left ? LIST_TXT_LEFT : LIST_TXT_RIGHT;
    // A negative index falls back to the template line; cast to size_t it would become a huge
    // count and the loop would go on copying.
    if (index < 0) index = 0;
    while (list.size() <= static_cast<size_t>(index)) {
        engine::SceneObject* copy = list.front()->GetObject()->Copy();
        copy->SetName(std::string(left ? "TxtLeft" : "TxtRight") + std::to_string(list.size()));
        copy->SetLocalScale(1.0f, 1.0f);
        list.push_back(copy->GetComponent<engine::UiText>());
    }
    return list[static_cast<size_t>(index)];
}

void RankingRecordDetailBoard::SetTextStr(bool left, int index, float y, const std::string& text) {
    engine::UiText* t = GetOrCreateText(left, index);
    const engine::Vec3& p = t->GetObject()->GetLocalPosition();
    // The x comes from the line itself, so a column keeps the template's x and only the height
    // varies.
    t->GetObject()->SetLocalPosition(p.x, y);
    t->SetText(text);
    t->GetObject()->SetActive(true);
}

// The same lines are written on every opening, eleven left and nine right, so a second record
// overwrites the first and nothing has to be hidden. A line written only for some records would
// keep its old text for the others.
void RankingRecordDetailBoard::OpenRankingRecordDetailBoard(const RankingRecordData& r) {
    COLOSSEUM_HERO_DOLL->InitHeroDoll(r, true);
    const bool eng = CONTEXT->Eng();
    const std::string rank = std::to_string(r.mRank);
    const int stars = r.GetScoreStarNum();
    const std::string starText = stars == StageParamMaster::CountAllStarNum()
                                     ? (eng ? "Perfect" : "パーフェクト")
                                     : (eng ? MyStringUtil::CreateCountStr(stars, "star", "stars")
                                            : std::to_string(stars) + " 個獲得");
    const std::string combo = std::to_string(r.GetColosseumRecordCombo());
    constexpr float D = LINE_DIFF_Y;
    // The columns count separately, because some rows have only one side. A label and its value
    // are paired by height, not by index: the quest label is left 3 and its value right 1, both at
    // -40.
    int l = 0, rt = 0;
    SetTextStr(true, l++, 0, eng ? "Rank." + rank : rank + "位");
    SetTextStr(false, rt++, 0, r.mUpdateDate);
    SetTextStr(true, l++, -1 * D, r.mName);
    SetTextStr(true, l++, -3 * D, eng ? "[Score]" : "[スコア]");
    SetTextStr(true, l++, -4 * D, eng ? "Quest" : "スター獲得数");
    SetTextStr(false, rt++, -4 * D, starText);
    SetTextStr(true, l++, -5 * D, eng ? "Colosseum" : "闘技場スコア");
    SetTextStr(false, rt++, -5 * D,
               eng ? MyStringUtil::CreateCountStr(r.GetColosseumScore(), "kill", "kills")
                   : std::to_string(r.GetColosseumScore()) + " 体討伐");
    // This value has no label; it continues the colosseum score on the row above.
    SetTextStr(false, rt++, -6 * D, eng ? combo + " combo" : "( " + combo + "コンボ )");
    SetTextStr(true, l++, -7 * D, eng ? "[Record]" : "[記録]");
    SetTextStr(true, l++, -8 * D, eng ? "Play time" : "プレイ時間");
    SetTextStr(false, rt++, -8 * D, MyStringUtil::CreateTimeStr(r.mPlayTime, eng));
    SetTextStr(true, l++, -9 * D, eng ? "Coin num" : "所持金");
    SetTextStr(false, rt++, -9 * D, MyStringUtil::CreateCoinNumStr(r.mCoinNumUpper, r.mCoinNumLower));
    SetTextStr(true, l++, -10 * D, eng ? "Material num" : "所持素材数");
    SetTextStr(false, rt++, -10 * D, std::to_string(r.mMaterialNum) + (eng ? "" : "個"));
    SetTextStr(true, l++, -11 * D, eng ? "Quest num" : "クエスト出撃数");
    SetTextStr(false, rt++, -11 * D, std::to_string(r.mQuestNum) + (eng ? "" : "回"));
    SetTextStr(true, l++, -12 * D, eng ? "Kill num" : "キル数");
    SetTextStr(false, rt++, -12 * D, std::to_string(r.mKillNum) + (eng ? "" : "体"));
    GetObject()->SetActive(true);
}

void RankingRecordDetailBoard::CloseRankingRecordDetailBoard() { GetObject()->SetActive(false); }

// Reads the object's own flag, so it stays true while only a parent is hidden.
bool RankingRecordDetailBoard::IsOpenRankingRecordDetailBoard() const { return GetObject()->IsActiveSelf(); }

// Also reached by the back key through CloseCardByBackKey, so both ways play the cancel sound;
// CloseRankingRecordDetailBoard alone is silent.
void RankingRecordDetailBoard::BtnClose() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseRankingRecordDetailBoard();
}
