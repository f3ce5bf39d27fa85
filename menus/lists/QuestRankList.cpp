// SPDX-License-Identifier: MIT
// The quest's ranks: the colosseum (once it is unlocked) and the ranks open
// so far; a rank opens its stages, the colosseum starts at once.
#include "ids/GameConst.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupRoutes.h"
#include "menus/lists/ListRows.h"
#include "menus/lists/PopupListKind.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "save/RecordSaveData.h"
#include "save/StarSaveData.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"

namespace {

void InitColosseumRow(PopupGeneralButton& row, const PlayerRecords& records) {
    const bool eng = records.IsEnglish();
    // The best score is a number of kills, shown with singular or plural in English.
    const int best = records.Record().mColosseumScore;
    row.InitRow(PopupGeneralButton::COLOSSEUM, eng ? "Colosseum" : "闘技場",
                eng ? MyStringUtil::CreateCountStr(best, "kill", "kills") : std::to_string(best) + "体討伐");
    row.SetIconImage();
}

void InitRankRow(PopupGeneralButton& row, const PlayerRecords& records, int rank) {
    const bool eng = records.IsEnglish();
    std::string right;
    // The fourth rank shows no star total: a note in Japanese, nothing in English.
    if (rank == 4) right = eng ? "" : "(開発中)";
    else right = "★×" + std::to_string(records.Stars().GetStarSum(rank));
    row.InitRow(PopupGeneralButton::QUEST_RANK_SELECT, eng ? "Rank" + std::to_string(rank) : "ランク " + std::to_string(rank),
                right);
    // Press hands this rank to the stage list.
    row.SetRank(rank);
    row.SetIconImage();
}

void Build(PopupGeneralButtonList& list) {
    const PlayerRecords& records = list.Records();
    const StarSaveData& stars = records.Stars();
    int index = 0;
    // Star records count stages from 0 while the constant is a stage number from 1, hence the
    // minus one: stage 5 would be looked up at 4. One star there is enough to show the colosseum
    // row.
    if (stars.GetStarNum(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO - 1) > 0)
        InitColosseumRow(*list.GetOrCreateBtn(index++), records);
    const int rankNum = StageParamMaster::CountRankNum();
    for (int rank = 1; rank <= rankNum; ++rank) {
        // The row is made before the test below, so rank 1 is listed even for a new player, and
        // the last row is the rank still to be cleared. If rank 1's last stage has a star but rank
        // 2's has none and rank 3 has no stars, the list shows ranks 1 and 2 and stops.
        InitRankRow(*list.GetOrCreateBtn(index++), records, rank);
        // The next rank opens once this rank's last stage has a star (or the
        // next rank was already played).
        const bool lastCleared = stars.GetStarNum(rank, StageParamMaster::CountStageNum(rank) - 1) > 0;
        const bool nextPlayed = stars.GetStarSum(rank + 1) > 0;
        // Any one of the three conditions lets the loop go on. In debug mode that lists all the
        // ranks, whatever the stars.
        if (!records.IsDebug() && !lastCleared && !nextPlayed) break;
    }
    list.BACK_BTN->InitButton(true);
    // There is no board under the ranks, so the rows are laid out directly.
    list.LayoutRows();
}

void Press(PopupGeneralButtonList& list, PopupGeneralButton& row) {
    // The colosseum row is never given a rank in this list, so it has to branch off before the
    // rank is read.
    if (row.GetPgbType() == PopupGeneralButton::COLOSSEUM) {
        list.StartColosseum();
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    list.Routes().OpenPopupSelectQuestStage(row.GetRank());
}

} // namespace

extern const PopupListKind QuestRankList{.build = Build, .press = Press, .back = listrows::ClosePopup};
