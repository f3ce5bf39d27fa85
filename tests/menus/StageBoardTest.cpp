// SPDX-License-Identifier: MIT
// The stage board: a stage with music shows its missions, rewards and
// monsters; a placeholder stage (no music) the developer's message; Start
// leaves for the stage without a tip.
#include "PopupFixture.h"

#include "battle/BackgroundSpriteMaster.h"
#include "equipment/MaterialParamMaster.h"
#include "menus/StageSelectDetailBoard.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"
#include "ui/ColorMaster.h"

using popuptest::Popups;

namespace {
// Fills the stage board for a chosen rank and stage number and compares its texts, pictures and
// visible groups with the master tables. The fixture builds on the popup fixture, whose SetUp must
// run first because the board is taken from its list. Most tests call InitStageSelectDetailBoard
// directly; the Start test goes through the popup and a tapped row instead. Whether the stage has
// music decides which of the two groups is shown.
struct StageBoard : Popups {
    StageSelectDetailBoard* board = nullptr;
    void SetUp() override {
        Popups::SetUp();
        board = list->STAGE_SELECT_DETAIL_BOARD;
    }
    // The first stage of a rank without music, and one with.
    static std::pair<int, int> FindStage(bool withMusic) {
        // Ranks and stage numbers count from 1, so both loops include the count itself. Lower
        // ranks are searched first.
        for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank)
            for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no)
                if ((StageParamMaster::GetStageParam(rank, no).GetStageBgm() != SoundId::SE_ZERO) == withMusic)
                    return {rank, no};
        // No match gives a pair outside the range that counts from 1.
        return {-1, -1};
    }
};
} // namespace

TEST_F(StageBoard, AStageWithMusicShowsItsMissionsRewardsAndMonstersInBothLanguages) {
    // Both languages run on the same board, so the second pass also shows that a new init replaces
    // the texts of the first.
    for (bool eng : {true, false}) {
        SCOPED_TRACE(eng);
        English(eng);
        board->InitStageSelectDetailBoard(1, 2);
        const StageParamData& stage = StageParamMaster::GetStageParam(1, 2);
        EXPECT_EQ(board->GetBoardType(), StageSelectDetailBoard::STAGE_INFO);
        EXPECT_TRUE(board->STAGE_INFO_GROUP->IsActiveSelf());
        EXPECT_FALSE(board->MESSAGE_GROUP->IsActiveSelf());
        EXPECT_FALSE(board->REWARD_TXT_GROUP->IsActiveSelf());
        for (int i = 0; i < StageSelectDetailBoard::MISSION_NUM; ++i) {
            SCOPED_TRACE(i);
            const size_t k = static_cast<size_t>(i);
            EXPECT_EQ(board->LIST_TXT_QUEST_CONDITION[k]->GetText(), stage.CreateMissionConditionStr(i, eng));
            const MaterialId::ID id = stage.GetMissionRewardId(i);
            const std::string num = std::to_string(stage.GetMissionRewardNum(i));
            // Coins are written as an amount with "G", other rewards as name, "×" and number: 50
            // coins read "50G", three of a material read its name followed by "×3".
            EXPECT_EQ(board->LIST_TXT_QUEST_REWARD[k]->GetText(),
                      id == MaterialId::COIN ? num + "G" : MaterialParamMaster::GetParam(id).GetName(eng) + "×" + num);
        }
        std::string monsters = stage.CreateMonstersStr(eng);
        // The label holds the text without carriage returns, so they are taken out of the expected
        // string too. std::remove only moves the kept characters forward; erase cuts off the rest.
        monsters.erase(std::remove(monsters.begin(), monsters.end(), '\r'), monsters.end());
        EXPECT_EQ(board->TXT_MONSTERS->GetText(), monsters);
        // Without this, two empty strings would pass the comparison above.
        EXPECT_FALSE(board->TXT_MONSTERS->GetText().empty());
    }
}

TEST_F(StageBoard, TheFieldPictureIsTheStagesGroundWallAndSky) {
    const auto [rank, no] = FindStage(true);
    board->InitStageSelectDetailBoard(rank, no);
    const FieldParamData& field = FieldParamMaster::GetParam(StageParamMaster::GetStageParam(rank, no).GetFieldId());
    ASSERT_NE(board->IMG_LAND->GetSprite(), nullptr);
    // The ground is matched by the sprite's x, not by its pointer.
    EXPECT_EQ(board->IMG_LAND->GetSprite()->x,
              BackgroundSpriteMaster::GetLandASprite(field.GetLandIndex())->x);
    // The wall shows its setting in the alpha of its colour, hence the small tolerance; the sky is
    // a plain colour looked up by the field's id.
    EXPECT_NEAR(board->IMG_WALL->GetColor().a, BackgroundSpriteMaster::GetWallOpacity(field.GetWallIndex()), 1e-6);
    EXPECT_EQ(board->IMG_AIR->GetColor(), ColorMaster::GetColor(field.GetBackLowColorId()));
}

TEST_F(StageBoard, APlaceholderStageCarriesTheDevelopersMessageAndIgnoresRewardTaps) {
    // The last stage of rank 4 is expected to be the placeholder. The assertion stops the test if
    // the table gives it music, since the messages below would then not apply.
    const int placeholder = StageParamMaster::CountStageNum(4);
    ASSERT_EQ(StageParamMaster::GetStageParam(4, placeholder).GetStageBgm(), SoundId::SE_ZERO);
    const char* eng[] = {"I'm developing the next stage.", "If you write a review for me,",
                         "i might be able to incorporate that input."};
    const char* jpn[] = {"レビューにてご意見・ご感想をいただけますと", "アップデートに反映できるかもしれません！？",
                         "開発の進捗状況は作者ツイッターにて公開中！"};
    for (bool e : {true, false}) {
        SCOPED_TRACE(e);
        English(e);
        board->InitStageSelectDetailBoard(4, placeholder);
        EXPECT_EQ(board->GetBoardType(), StageSelectDetailBoard::MSG_FROM_QUENBY);
        EXPECT_TRUE(board->MESSAGE_GROUP->IsActiveSelf());
        EXPECT_FALSE(board->STAGE_INFO_GROUP->IsActiveSelf());
        // The message has no labels of its own here: its three lines go into the mission condition
        // labels, and the reward labels must be blank.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(board->LIST_TXT_QUEST_CONDITION[i]->GetText(), e ? eng[i] : jpn[i]);
            EXPECT_EQ(board->LIST_TXT_QUEST_REWARD[i]->GetText(), "");
        }
    }
    sound.played.clear();
    // Called directly because the touch area lies in the hidden stage group. The board itself has
    // to ignore the tap, without a sound.
    board->TouchRewardTxtGroup();
    EXPECT_FALSE(board->REWARD_TXT_GROUP->IsActiveSelf());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(StageBoard, TappingTheRewardsTogglesTheirNames) {
    board->InitStageSelectDetailBoard(1, 1);
    Tap(board->GetObject(), "StageInfoGroup/TouchRewardTxtGroup");
    EXPECT_TRUE(board->REWARD_TXT_GROUP->IsActiveSelf());
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    Tap(board->GetObject(), "StageInfoGroup/TouchRewardTxtGroup");
    EXPECT_FALSE(board->REWARD_TXT_GROUP->IsActiveSelf());
}

TEST_F(StageBoard, StartClosesThePopupAndSetsTheStageUpWithoutATip) {
    SetStars(1, 1, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    // Rows count from 0, so Row1 is stage 2, as the check on mStageNo confirms.
    Tap(list->SCROLL_CONTENT, "Row1");
    sound.played.clear();
    Tap(board->GetObject(), "BtnStart");
    EXPECT_EQ(sound.Count(SoundId::SE_MOVE), 1);
    EXPECT_EQ(world->mRank, 1);
    EXPECT_EQ(world->mStageNo, 2);
    // Rank and stage are already set at this point; the popup is checked as closed only after this
    // step.
    StepPopups(0.11f);
    EXPECT_FALSE(popups->IsOpenPopup());
    EXPECT_FALSE(popups->ALL_GROUP->IsActiveSelf());
}

TEST_F(StageBoard, StartOnAClosedBoardDoesNothing) {
    // Stage number -1 leaves the board closed, so Start must neither change the world's rank nor
    // play a sound.
    board->InitStageSelectDetailBoard(1, -1);
    const int rank = world->mRank;
    board->BtnStart();
    EXPECT_EQ(world->mRank, rank);
    EXPECT_TRUE(sound.played.empty());
}
