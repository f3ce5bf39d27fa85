// SPDX-License-Identifier: MIT
// The quest lists: ranks open one after another, stages up to the first one
// without stars, the colosseum once its stage is cleared; a stage row opens
// its board right under it and a second press closes it.
#include "PopupFixture.h"

#include "ids/GameConst.h"
#include "menus/KingsSerifBoard.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/StageSelectDetailBoard.h"
#include "quests/StageParamMaster.h"

using popuptest::Popups;

// With no stars saved, a fresh save folder yields a single rank row. The foot button reads "Close"
// here because the rank list is the top of the quest lists; the stage list labels the same button
// "Back".
TEST_F(Popups, ANewPlayerSeesRankOneAndACloseButton) {
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    EXPECT_EQ(ShownLeftTexts(), std::vector<std::string>{"Rank1"});
    EXPECT_EQ(Row(0)->GetRightText(), "★×0");
    EXPECT_TRUE(list->BACK_BTN->GetObject()->IsActiveSelf());
    EXPECT_EQ(list->BACK_BTN->TXT_LABEL->GetText(), "Close");
    // The foot button sits under the last row, and the scrolled height is the
    // rows, the foot button and the empty area below.
    EXPECT_FLOAT_EQ(list->BACK_BTN->GetObject()->GetLocalPosition().y, -24.0f);
    // One 24-high row plus the 24-high foot button make the 48.
    EXPECT_FLOAT_EQ(list->SCROLL_VIEW->GetContentHeight(), 48.0f + BasePopup::CONTENT_BOTTOM_AREA_HEIGHT);
}

// Drives the rank list through a table of star saves, rebuilding the same list object for each
// case and comparing the left texts from top to bottom.
TEST_F(Popups, RanksOpenAsTheirLastStagesAreClearedAndTheColosseumAfterItsStage) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cleared;
        std::vector<std::string> rows;
    };
    // Stars on the last stage alone are enough to open the next rank; the second case leaves the
    // earlier stages of rank 1 without any.
    const int last1 = StageParamMaster::CountStageNum(1);
    const Case cases[] = {
        {"rank 1 half done", {{1, 1}, {1, 2}}, {"Rank1"}},
        {"rank 1 done", {{1, last1}}, {"Rank1", "Rank2"}},
        {"rank 2 played without rank 1's end", {{2, 1}}, {"Rank1", "Rank2"}},
        {"colosseum unlocked",
         {{1, last1}, {GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO}},
         {"Colosseum", "Rank1", "Rank2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp resets the save once per test, not per case, so without this the stars of one case
        // would open ranks in the next.
        Global::Instance().GetStarSD().InitStarSaveData();
        for (auto [rank, stage] : c.cleared) SetStars(rank, stage, 1);
        popups->OpenPopupSelectQuestRank();
        // From the second case on a list is already shown, so the new one is built only after the
        // 0.1 s close. One step of 0.3 s is past that, and the row texts can be read even though
        // the opening has yet to run.
        StepPopups(0.3f);
        EXPECT_EQ(ShownLeftTexts(), c.rows);
    }
}

TEST_F(Popups, TheColosseumRowShowsTheBestAndStartsTheColosseum) {
    SetStars(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO, 2);
    // Set before opening, so that the row is built with this score.
    Global::Instance().GetRecordSD().mColosseumScore = 37;
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    ASSERT_EQ(Row(0)->GetPgbType(), PopupGeneralButton::COLOSSEUM);
    EXPECT_EQ(Row(0)->GetRightText(), "37 kills");
    Tap(list->SCROLL_CONTENT, "Row0");
    EXPECT_EQ(sound.Count(SoundId::SE_MOVE), 1);
    // The world takes the colosseum's rank and stage during the press itself, before any step of
    // the closing popup.
    EXPECT_EQ(world->mRank, GameConst::COLOSSEUM_RANK);
    EXPECT_EQ(world->mStageNo, GameConst::COLOSSEUM_STAGE_NO);
    StepPopups(0.11f);
    EXPECT_FALSE(popups->IsOpenPopup());
}

TEST_F(Popups, ARankRowOpensItsStageListWithTheOkSound) {
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    Tap(list->SCROLL_CONTENT, "Row0");
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    // Tap moves the clock but does not update the manager, so the whole 0.1 s close is still to
    // run. 0.11 s ends it, and the list is rebuilt with the stages.
    StepPopups(0.11f);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_STAGE);
    EXPECT_EQ(list->BACK_BTN->TXT_LABEL->GetText(), "Back");
    EXPECT_EQ(header->KINGS_SERIF_BOARD->GetRestSerif(), StageParamMaster::GetKingSerifByRank(1, true));
}

TEST_F(Popups, TheStageListEndsAtTheFirstStageWithoutStarsButRankFourShowsAll) {
    SetStars(1, 1, 3);
    SetStars(1, 2, 1);
    SetStars(1, 4, 2); // a later stage played out of turn does not lengthen the list
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    // Stages 1 and 2 have stars and stage 3 is the first without, which gives three rows. This is
    // an ASSERT because the lines below dereference Row(2), and Row returns null for a missing
    // row.
    ASSERT_EQ(list->GetShownButtons().size(), 3u);
    EXPECT_EQ(Row(0)->GetLeftText(), "01 " + StageParamMaster::GetStageParam(1, 1).GetTitle(true));
    EXPECT_EQ(Row(0)->GetRightText(), ""); // three stars: the rewards instead
    EXPECT_TRUE(Row(0)->IMG_ICON_FRAME[0]->GetObject()->IsActiveSelf());
    EXPECT_EQ(Row(1)->GetRightText(), "★");
    EXPECT_FALSE(Row(1)->IMG_ICON_FRAME[0]->GetObject()->IsActiveSelf());
    EXPECT_EQ(Row(2)->GetRightText(), "");
    EXPECT_EQ(Row(2)->GetStageNo(), 3);

    popups->OpenPopupSelectQuestStage(4);
    StepPopups(0.3f);
    // No stars were set in rank 4, so the rule of the first unstarred stage would have left one
    // row.
    EXPECT_EQ(static_cast<int>(list->GetShownButtons().size()), StageParamMaster::CountStageNum(4));
}

// Stars on two stages give three rows, so there is one above the pressed row and one below it: the
// first must stay put while the lower one and the foot button move down by the board's height.
TEST_F(Popups, AStageRowInsertsItsBoardBelowItAndASecondPressClosesIt) {
    SetStars(1, 1, 1);
    SetStars(1, 2, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    StageSelectDetailBoard* board = list->STAGE_SELECT_DETAIL_BOARD;
    ASSERT_FALSE(board->GetObject()->IsActiveSelf());
    const float row2Before = Row(2)->GetObject()->GetLocalPosition().y;
    const float footBefore = list->BACK_BTN->GetObject()->GetLocalPosition().y;

    Tap(list->SCROLL_CONTENT, "Row1");
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    EXPECT_TRUE(board->GetObject()->IsActiveSelf());
    EXPECT_EQ(board->GetStageNo(), 2);
    // Under row 1 (which ends at -48): the board's origin 28 further down.
    EXPECT_FLOAT_EQ(board->GetObject()->GetLocalPosition().y, -76.0f);
    EXPECT_FLOAT_EQ(Row(0)->GetObject()->GetLocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Row(1)->GetObject()->GetLocalPosition().y, -24.0f);
    EXPECT_FLOAT_EQ(Row(2)->GetObject()->GetLocalPosition().y, row2Before - StageSelectDetailBoard::BOARD_HEIGHT);
    EXPECT_FLOAT_EQ(list->BACK_BTN->GetObject()->GetLocalPosition().y, footBefore - StageSelectDetailBoard::BOARD_HEIGHT);
    EXPECT_EQ(Row(1)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_ON);
    EXPECT_EQ(Row(0)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_OFF);
    EXPECT_EQ(header->KINGS_SERIF_BOARD->GetRestSerif(), StageParamMaster::GetStageParam(1, 2).GetSerif(true));

    // The second press must undo everything the first did: the board, the shifted rows, the row's
    // colour and the king's line, which goes back from the stage's to the rank's.
    Tap(list->SCROLL_CONTENT, "Row1");
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);
    EXPECT_FALSE(board->GetObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Row(2)->GetObject()->GetLocalPosition().y, row2Before);
    EXPECT_EQ(Row(1)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_OFF);
    EXPECT_EQ(header->KINGS_SERIF_BOARD->GetRestSerif(), StageParamMaster::GetKingSerifByRank(1, true));
}

TEST_F(Popups, PressingAnotherStageMovesTheBoardToIt) {
    SetStars(1, 1, 1);
    SetStars(1, 2, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    Tap(list->SCROLL_CONTENT, "Row0");
    Tap(list->SCROLL_CONTENT, "Row2");
    StageSelectDetailBoard* board = list->STAGE_SELECT_DETAIL_BOARD;
    EXPECT_EQ(board->GetStageNo(), 3);
    // With the board under row 0 this row was pushed down; it returns to its own place once the
    // board sits below row 2, which ends at -72.
    EXPECT_FLOAT_EQ(Row(1)->GetObject()->GetLocalPosition().y, -24.0f);
    EXPECT_FLOAT_EQ(board->GetObject()->GetLocalPosition().y, -(72.0f + 28.0f));
    EXPECT_EQ(Row(0)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_OFF);
    // Both presses count because Tap advances the clock by 0.1 s before each; the same effect
    // twice in a moment would play once.
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 2);
}

TEST_F(Popups, CopiedRowsAreNamedInOrderAndCallTheirOwnComponent) {
    // Four starred stages and the next one make the five rows checked below.
    for (int s = 1; s <= 4; ++s) SetStars(1, s, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        PopupGeneralButton* row = Row(i);
        ASSERT_NE(row, nullptr);
        auto* button = row->GetObject()->GetComponent<engine::UiButton>();
        ASSERT_EQ(button->GetOnClickCount(), 1u);
        // A copied row whose button still called the row it was copied from would open that row's
        // stage instead of its own.
        EXPECT_EQ(button->GetOnClickTarget(0), row);
        EXPECT_EQ(row->GetStageNo(), i + 1);
    }
    // Pressing the fourth row's own button opens the fourth stage.
    Tap(list->SCROLL_CONTENT, "Row3");
    EXPECT_EQ(list->STAGE_SELECT_DETAIL_BOARD->GetStageNo(), 4);
}

TEST_F(Popups, ShorterListsHideTheSpareRowsAndBackFromStagesGoesToRanks) {
    for (int s = 1; s <= 4; ++s) SetStars(1, s, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    Tap(list->SCROLL_CONTENT, "BtnBack");
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);
    StepPopups(0.11f);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_RANK);
    EXPECT_EQ(list->GetShownButtons().size(), 1u);
    // The spare row is hidden, not destroyed: Row(3) still finds it by name, while GetShownButtons
    // leaves it out.
    EXPECT_FALSE(Row(3)->GetObject()->IsActiveSelf());
    // Close from the rank list closes the popup.
    StepPopups(0.2f);
    // The 0.2 s step before this lets the rank list finish opening, so the press meets a settled
    // popup.
    Tap(list->SCROLL_CONTENT, "BtnBack");
    StepPopups(0.11f);
    EXPECT_FALSE(popups->IsOpenPopup());
}

TEST_F(Popups, RowTextsFollowTheLanguage) {
    English(false);
    SetStars(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO, 1);
    // Stars on the last stages of ranks 1 to 3 open ranks 2 to 4; with the colosseum on top that
    // makes five rows, rank 4 being Row(4).
    SetStars(1, StageParamMaster::CountStageNum(1), 1);
    SetStars(2, StageParamMaster::CountStageNum(2), 1);
    SetStars(3, StageParamMaster::CountStageNum(3), 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    ASSERT_EQ(list->GetShownButtons().size(), 5u);
    EXPECT_EQ(Row(0)->GetLeftText(), "闘技場");
    EXPECT_EQ(Row(0)->GetRightText(), "0体討伐");
    EXPECT_EQ(Row(1)->GetLeftText(), "ランク 1");
    EXPECT_EQ(Row(4)->GetLeftText(), "ランク 4");
    EXPECT_EQ(Row(4)->GetRightText(), "(開発中)");
    EXPECT_EQ(list->BACK_BTN->TXT_LABEL->GetText(), "閉じる");
    English(true);
    // Opened again after the language switch so that the rows are rebuilt with English texts; the
    // 0.3 s step carries the shown list through its close first.
    popups->OpenPopupSelectQuestRank();
    StepPopups(0.3f);
    EXPECT_EQ(Row(4)->GetRightText(), "");
}
