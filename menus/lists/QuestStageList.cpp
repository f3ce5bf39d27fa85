// SPDX-License-Identifier: MIT
// A rank's stages, up to the first without a star (all of them in the
// fourth rank and in the developer's mode); a stage's board opens under it.
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "save/StarSaveData.h"

namespace {

void InitStageRow(PopupGeneralButton& row, bool eng, int rank, int stageNo, int starNum) {
    const StageParamData& stage = StageParamMaster::GetStageParam(rank, stageNo);
    std::string stars;
    // Only one or two stars are written out, 2 giving "★★". At three the text stays empty, because
    // the reward icons set below take their place, and a stage without stars shows nothing.
    if (starNum < 3)
        for (int i = 0; i < starNum; ++i) stars += "★";
    row.InitRow(PopupGeneralButton::QUEST_STAGE_SELECT, listrows::D2(stageNo) + " " + stage.GetTitle(eng), stars);
    // Rank and stage number are kept on the row because Press passes both to the board.
    row.SetRank(rank);
    row.SetStageNo(stageNo);
    // Three stars: the missions' rewards instead.
    if (starNum < 3) row.SetIconImage();
    else row.SetIconImage(stage.GetMissionRewardId(0), stage.GetMissionRewardId(1), stage.GetMissionRewardId(2));
}

void Build(PopupGeneralButtonList& list) {
    const PlayerRecords& records = list.Records();
    const int rank = list.TMP_RANK;
    const int stageNum = StageParamMaster::CountStageNum(rank);
    // In these cases the loop below runs through to the last stage.
    const bool all = rank == 4 || records.IsDebug();
    int index = 0;
    for (int stageNo = 1; stageNo <= stageNum; ++stageNo) {
        // Stages are numbered from 1 but their stars are stored from 0, so stage 1 reads entry 0.
        const int stars = records.Stars().GetStarNum(rank, stageNo - 1);
        InitStageRow(*list.GetOrCreateBtn(index++), records.IsEnglish(), rank, stageNo, stars);
        // The check comes after the row is made, so the first stage without a star is still
        // offered as the next to play. Stars of 3, 1, 0, 0 give rows for stages 1 to 3.
        if (stars <= 0 && !all) break;
    }
    list.BACK_BTN->InitButton(false);
    // Stage -1 stands for no stage chosen, so the list opens with the rank known but no row
    // picked.
    list.OpenStageSelectDetailBoard(rank, -1, false);
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    list.OpenStageSelectDetailBoard(row.GetRank(), row.GetStageNo(), true);
}

void Back(PopupGeneralButtonList& list) { list.Routes().OpenPopupSelectQuestRank(); }

} // namespace

extern const PopupListKind QuestStageList{.build = Build, .press = Press, .back = Back};
