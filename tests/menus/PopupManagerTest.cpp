// SPDX-License-Identifier: MIT
// One popup body at a time: it opens over 0.2 s and closes over 0.1 s by the
// horizontal scale of the whole group; opening another first closes the
// shown one; closing wins over opening.
#include "PopupFixture.h"

using popuptest::Popups;

TEST_F(Popups, OpeningWidensTheGroupOverTwoTenthsOfASecond) {
    ASSERT_FALSE(popups->IsOpenPopup());
    ASSERT_FALSE(popups->ALL_GROUP->IsActiveSelf());
    popups->OpenPopupSelectQuestRank();
    EXPECT_TRUE(popups->IsOpenPopup());
    EXPECT_TRUE(popups->ALL_GROUP->IsActiveSelf());
    EXPECT_TRUE(popups->IMG_BACK->GetObject()->IsActiveSelf());
    EXPECT_EQ(popups->GetCurrentPopup(), list);
    // The group is already active but has no width until the first frame moves it.
    EXPECT_FLOAT_EQ(GroupScaleX(), 0.0f);
    StepPopups(0.05f);
    // The scale is elapsed time over 0.2 s: 0.05 gives 0.25, and 0.15 in total gives 0.75. At 0.25
    // s it is past the end and held at 1.
    EXPECT_NEAR(GroupScaleX(), 0.25f, 1e-4);
    StepPopups(0.1f);
    EXPECT_NEAR(GroupScaleX(), 0.75f, 1e-4);
    StepPopups(0.1f);
    EXPECT_FLOAT_EQ(GroupScaleX(), 1.0f);
    EXPECT_FALSE(popups->IsAnimating());
}

TEST_F(Popups, AnotherListClosesTheShownOneFirstAndSwitchesTheHeaderAtOnce) {
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    ASSERT_EQ(header->GetBoardType(), PopupHeader::KINGS_SERIF);
    // Only the header changes with the request. The list body is one shared object, so it keeps
    // its old rows until the close has ended.
    popups->OpenPopupSelectShop();
    EXPECT_EQ(header->GetBoardType(), PopupHeader::SHOP_INTERIOR);
    EXPECT_TRUE(header->SHOP_INTERIOR_BOARD->GetObject()->IsActiveSelf());
    // The rank list is still shown while it folds away.
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_RANK);
    StepPopups(0.05f);
    // Half of the 0.1 s close has passed, so half the width is left.
    EXPECT_NEAR(GroupScaleX(), 0.5f, 1e-4);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_RANK);
    StepPopups(0.06f);
    // The same list object, rebuilt as the shop list, now opens.
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_SHOP);
    EXPECT_TRUE(popups->IsOpenPopup());
    // The count holds the time still to run. It starts at the full opening time, so the 0.01 s by
    // which the close overran is not taken off the opening.
    EXPECT_NEAR(popups->mOpenCount, PopupManager::OPEN_TIME, 1e-6);
    StepPopups(0.1f);
    EXPECT_NEAR(GroupScaleX(), 0.5f, 1e-4);
}

TEST_F(Popups, ASecondRequestWhileClosingReplacesTheNextAndRestartsTheClose) {
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    popups->OpenPopupSelectShop();
    // Leaves 0.02 s of the first close, which the next request sets back to the full 0.1 s.
    StepPopups(0.08f);
    popups->OpenPopupSelectCollection();
    EXPECT_NEAR(popups->mCloseCount, PopupManager::CLOSE_TIME, 1e-6);
    StepPopups(0.05f);
    // By now 0.13 s have passed since the first request; without the restart the list would
    // already have changed.
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_RANK);
    StepPopups(0.06f);
    // The shop list was replaced while waiting and is never built.
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_COLLECTION);
    EXPECT_EQ(header->GetBoardType(), PopupHeader::COLLECTION_INDEX);
}

TEST_F(Popups, ClosingDuringTheOpeningStartsFromFullWidthAndEndsIdle) {
    popups->OpenPopupSelectQuestRank();
    StepPopups(0.05f);
    popups->ClosePopup();
    StepPopups(0.0001f);
    // The opening had reached only a quarter of the width, but the close works from its own count,
    // so the scale jumps to nearly 1 and shrinks from there.
    EXPECT_NEAR(GroupScaleX(), 1.0f, 1e-2);
    StepPopups(0.05f);
    EXPECT_NEAR(GroupScaleX(), 0.5f, 1e-2);
    // A popup that is folding away still counts as open until its close has ended.
    EXPECT_TRUE(popups->IsOpenPopup());
    StepPopups(0.06f);
    EXPECT_FALSE(popups->IsOpenPopup());
    EXPECT_FALSE(popups->IsAnimating());
    EXPECT_FALSE(popups->ALL_GROUP->IsActiveSelf());
    EXPECT_FALSE(popups->IMG_BACK->GetObject()->IsActiveSelf());
    EXPECT_FALSE(list->GetObject()->IsActiveSelf());
    // Later frames leave it idle.
    StepPopups(0.3f);
    EXPECT_FALSE(popups->ALL_GROUP->IsActiveSelf());
}

TEST_F(Popups, BackWithNothingOpenPlaysNothingAndStaysIdle) {
    popups->BtnBack();
    StepPopups(0.2f);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(popups->IsOpenPopup());
    EXPECT_FALSE(popups->ALL_GROUP->IsActiveSelf());
}

TEST_F(Popups, CollectionDetailSwitchesItsHeaderAfterAskingForTheList) {
    popups->OpenPopupSelectCollectionDetail(CollectionTypeId::MONSTER, true);
    // With nothing shown there is no close to wait for, so header and list both change at once.
    EXPECT_EQ(header->GetBoardType(), PopupHeader::COLLECTION_DETAIL);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::COLLECTION_MONSTER);
    // The true argument marks the shop as the place to go back to.
    EXPECT_EQ(list->TMP_BACK, PopupGeneralButtonList::SELECT_SHOP);
    StepPopups(0.25f);
    // Back from a collection page reached from the shop goes to the shop.
    Tap(list->SCROLL_CONTENT, "BtnBack");
    // Just over the 0.1 s close, after which the waiting shop list takes over.
    StepPopups(0.11f);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_SHOP);
}
