// SPDX-License-Identifier: MIT
#include "menus/StageSelectDetailBoard.h"

#include "battle/BackgroundSpriteMaster.h"
#include "battle/WorldManager.h"
#include "engine/Browser.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/GameConst.h"
#include "menus/PopupRoutes.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ColorMaster.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <algorithm>
#include <string>

namespace {
// The developer's message of a placeholder stage, line by line.
const char* const kMessageEng[StageSelectDetailBoard::MISSION_NUM] = {
    "I'm developing the next stage.", "If you write a review for me,", "i might be able to incorporate that input."};
// Must keep as many lines as the English table: the board reads both with the mission index, 0 to
// 2.
const char* const kMessageJpn[StageSelectDetailBoard::MISSION_NUM] = {
    "レビューにてご意見・ご感想をいただけますと", "アップデートに反映できるかもしれません！？", "開発の進捗状況は作者ツイッターにて公開中！"};

// Coins are written as an amount with G, so 50 coins give "50G"; other materials give their name,
// "×" and the number.
std::string RewardText(MaterialId::ID id, int num, bool eng) {
    if (id == MaterialId::COIN) return std::to_string(num) + "G";
    return MaterialParamMaster::GetParam(id).GetName(eng) + "×" + std::to_string(num);
}
} // namespace

void StageSelectDetailBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    for (int i = 0; i < MISSION_NUM; ++i) {
        const std::string n = std::to_string(i);
        const size_t k = static_cast<size_t>(i);
        // The three arrays are bound here by numbered path, since References lists them without
        // one. Index 1, for example, takes "Missions/Condition1".
        b.Bind(LIST_TXT_QUEST_CONDITION[k], "Missions/Condition" + n);
        b.Bind(LIST_IMG_QUEST_REWARD[k], "Missions/Reward" + n);
        b.Bind(LIST_TXT_QUEST_REWARD[k], "StageInfoGroup/RewardTxtGroup/RewardTxt" + n);
    }
    b.Button("StageInfoGroup/TouchRewardTxtGroup", this, &StageSelectDetailBoard::TouchRewardTxtGroup);
    b.Button("MessageGroup/BtnReview", this, &StageSelectDetailBoard::BtnReview);
    b.Button("MessageGroup/BtnTwitter", this, &StageSelectDetailBoard::BtnTwitter);
    b.Button("BtnStart", this, &StageSelectDetailBoard::BtnStart);
}

void StageSelectDetailBoard::InitStageSelectDetailBoard(int rank, int stageNo) {
    // Stored before the early return, so a closed board keeps a negative stage number, which
    // BtnStart and TouchRewardTxtGroup test before they act.
    mRank = rank;
    mStageNo = stageNo;
    if (stageNo < 0) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    const bool eng = CONTEXT->Eng();
    const StageParamData& stage = StageParamMaster::GetStageParam(rank, stageNo);
    // The stage's music decides the board type: SE_ZERO, meaning none, gives the message board,
    // and any other value gives the missions.
    mBoardType = stage.GetStageBgm() != SoundId::SE_ZERO ? STAGE_INFO : MSG_FROM_QUENBY;

    const FieldParamData& field = FieldParamMaster::GetParam(stage.GetFieldId());
    IMG_LAND->SetSprite(BackgroundSpriteMaster::GetLandASprite(field.GetLandIndex()));
    IMG_WALL->SetSprite(BackgroundSpriteMaster::GetWallSprite(field.GetWallIndex()));
    // White leaves the wall picture's own colours as they are, so only the opacity of this wall
    // takes effect.
    IMG_WALL->SetColor(engine::Color(1, 1, 1, BackgroundSpriteMaster::GetWallOpacity(field.GetWallIndex())));
    IMG_AIR->SetColor(ColorMaster::GetColor(field.GetBackLowColorId()));

    for (int i = 0; i < MISSION_NUM; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (mBoardType == STAGE_INFO) {
            const MaterialId::ID reward = stage.GetMissionRewardId(i);
            LIST_TXT_QUEST_CONDITION[k]->SetText(stage.CreateMissionConditionStr(i, eng));
            LIST_IMG_QUEST_REWARD[k]->SetSprite(
                OtherSpriteMaster::GetMaterialSprite(MaterialParamMaster::GetParam(reward).GetPicNo()));
            LIST_TXT_QUEST_REWARD[k]->SetText(RewardText(reward, stage.GetMissionRewardNum(i), eng));
        } else {
            // The mission rows are used again for the message, one line to a row. Reward picture
            // and text are overwritten too, or those of the stage shown before would stay on the
            // board.
            LIST_TXT_QUEST_CONDITION[k]->SetText(eng ? kMessageEng[i] : kMessageJpn[i]);
            LIST_IMG_QUEST_REWARD[k]->SetSprite(OtherSpriteMaster::GetMaterialSprite(0));
            LIST_TXT_QUEST_REWARD[k]->SetText("");
        }
    }
    // Just one of the two groups shows, as the board type is one or the other by now.
    STAGE_INFO_GROUP->SetActive(mBoardType == STAGE_INFO);
    MESSAGE_GROUP->SetActive(mBoardType == MSG_FROM_QUENBY);
    // The reward texts start hidden for each stage, even if they were open for the last one;
    // TouchRewardTxtGroup shows and hides them.
    REWARD_TXT_GROUP->SetActive(false);
    // One break per line (the catalog's texts end their lines with CR LF).
    std::string monsters = stage.CreateMonstersStr(eng);
    // std::remove only moves the kept characters forward and returns their new end, so erase must
    // cut off the rest. "A\r\nB" becomes "A\nB".
    monsters.erase(std::remove(monsters.begin(), monsters.end(), '\r'), monsters.end());
    TXT_MONSTERS->SetText(monsters);
    TXT_START->SetText(eng ? "START" : "出撃");
    TXT_REVIEW->SetText(eng ? "Review" : "レビュー");
    TXT_TWITTER->SetText(eng ? "News" : "進捗");
}

void StageSelectDetailBoard::TouchRewardTxtGroup() {
    // A placeholder or closed board has no rewards to show, so the tap ends before the sound.
    if (mBoardType != STAGE_INFO || mStageNo < 0) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    REWARD_TXT_GROUP->SetActive(!REWARD_TXT_GROUP->IsActiveSelf());
}

void StageSelectDetailBoard::BtnStart() {
    // A closed board has no stage to start.
    if (mStageNo < 0) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_MOVE);
    POPUP_MANAGER->ClosePopup();
    // Rank and stage are those of the last InitStageSelectDetailBoard call, so the quest started
    // is the one the board was last set up for.
    WORLD_MANAGER->InitWorldManager(mRank, mStageNo, false);
}

void StageSelectDetailBoard::BtnReview() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    engine::Browser::OpenUrl(GameConst::APP_URL);
}

void StageSelectDetailBoard::BtnTwitter() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    engine::Browser::OpenUrl(GameConst::TWITTER_URL);
}
