// SPDX-License-Identifier: MIT
// The back key acts on what lies on top: a card over the screens (the
// confirmation board, a piece just made, the review question, a house card,
// a ranking record, the developer board) closes as its own close button
// would, and only the next press reaches the popup or the menu beneath.
#include "battle/TestWorld.h"
#include "engine/SceneObject.h"
#include "equipment/EquipmentStatusData.h"
#include "app/MainSceneManager.h"
#include "menus/ConfirmBoard.h"
#include "menus/DebugBoard.h"
#include "menus/HouseAdBoard.h"
#include "menus/MenuBoard.h"
#include "menus/NewEquipScreen.h"
#include "menus/PopupManager.h"
#include "menus/RankingRecordDetailBoard.h"
#include "menus/ReviewBoard.h"
#include "menus/TitleScreen.h"
#include "save/DebugStartOption.h"
#include "save/Global.h"
#include "save/RankingRecordData.h"
#include "save/SystemSaveData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Opens one card over a popup or the menu board, sends back presses through
// MainSceneManager::RouteBackKey and checks which layer closed after each press. SetUp leaves the
// title closed and the menu board open; the screens are looked up only after World::SetUp, because
// the lookups go through its scene. Settle then plays the frames that a press needs before its
// result is read. The developer menu is switched on in BeforeBuild, so the developer board is
// there to be found when the table of cards asks for it.
struct BackKey : testworld::World {
    engine::SceneObject* canvas = nullptr;
    MainSceneManager* mgr = nullptr;
    PopupManager* popups = nullptr;
    MenuBoard* board = nullptr;

    // The global instance is reset before World::SetUp, so what an earlier test left in the save
    // does not carry over. The title is closed and given 0.3 s in one step before the menu board
    // is unpaused and opened.
    void SetUp() override {
        Global::ResetInstance();
        World::SetUp();
        canvas = scene.Find("Canvas");
        mgr = scene.Find("MainSceneManager")->GetComponent<MainSceneManager>();
        popups = canvas->GetComponentInChildren<PopupManager>();
        board = canvas->GetComponentInChildren<MenuBoard>();
        TitleScreen* title = canvas->GetComponentInChildren<TitleScreen>();
        title->CloseTitleScreen(true);
        title->Update(0.3f);
        board->SetPauseFlg(false);
        board->OpenMenuBoard(true);
    }
    // With the developer board, which is built only where it may be opened.
    void BeforeBuild() override { DebugStartOption::SetDeveloperMenu(true); }
    // Searches below the canvas by component type. A missing component is recorded as a failure
    // here, and the null is still returned to the caller.
    template <class T> T* Find() {
        T* t = canvas->GetComponentInChildren<T>();
        EXPECT_NE(t, nullptr);
        return t;
    }
    // Thirty steps of 1/60 s make half a second for the popup manager, the menu board and the
    // confirmation board. Only their Update calls get this time; engine::Time is not moved.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            popups->Update(1.0f / 60.0f);
            board->Update(1.0f / 60.0f);
            Find<ConfirmBoard>()->Update(1.0f / 60.0f);
        }
    }
};

TEST_F(BackKey, ACardOnTopClosesFirstAndThePopupBeneathGoesBackNext) {
    struct Case {
        const char* name;
        std::function<void(BackKey&)> openPopup; // what lies beneath the card
        std::function<void(BackKey&)> openCard;
        std::function<bool(BackKey&)> cardShown;
        SoundId::ID sound; // the card's close button's sound
    };
    // Each case pairs a card with some popup beneath it and names the sound the card's own close
    // button makes. The new piece closes with SE_OK, the others with SE_CANCEL, so a single shared
    // close sound would fail the table.
    const Case cases[] = {
        {"confirmation", [](BackKey& t) { t.popups->OpenPopupSelectEquipSet(); },
         [](BackKey& t) { t.Find<ConfirmBoard>()->OpenConfirmBoard("?", [] {}); },
         [](BackKey& t) { return t.Find<ConfirmBoard>()->IsOpen(); }, SoundId::SE_CANCEL},
        {"new piece", [](BackKey& t) { t.popups->OpenPopupSelectEquipSet(); },
         [](BackKey& t) {
             EquipmentStatusData piece;
             piece.InitEquipmentStatusData(EquipPartId::WEAPON, 1000000000 + 2 * 1000000 + 1000);
             t.Find<NewEquipScreen>()->OpenNewEquipScreen(piece, 0, true);
         },
         [](BackKey& t) { return t.Find<NewEquipScreen>()->IsOpen(); }, SoundId::SE_OK},
        {"review", [](BackKey& t) { t.popups->OpenPopupData(); },
         [](BackKey& t) { t.Find<ReviewBoard>()->OpenReviewBoard(); },
         [](BackKey& t) { return t.Find<ReviewBoard>()->IsOpen(); }, SoundId::SE_CANCEL},
        {"house card", [](BackKey& t) { t.popups->OpenPopupCredit(); },
         [](BackKey& t) { t.Find<HouseAdBoard>()->ShowInterstitial([] {}); },
         [](BackKey& t) { return t.Find<HouseAdBoard>()->IsShowingInterstitial(); }, SoundId::SE_CANCEL},
        {"reward card", [](BackKey& t) { t.popups->OpenPopupData(); },
         [](BackKey& t) { t.Find<HouseAdBoard>()->ShowRewarded("reward", [](int) {}); },
         [](BackKey& t) { return t.Find<HouseAdBoard>()->IsShowingVideo(); }, SoundId::SE_CANCEL},
        {"ranking record", [](BackKey& t) { t.popups->OpenPopupRankingList(true); },
         [](BackKey& t) { t.Find<RankingRecordDetailBoard>()->OpenRankingRecordDetailBoard(RankingRecordData()); },
         [](BackKey& t) { return t.Find<RankingRecordDetailBoard>()->IsOpenRankingRecordDetailBoard(); },
         SoundId::SE_CANCEL},
        {"developer board", [](BackKey& t) { t.popups->OpenPopupOption(); },
         [](BackKey& t) { t.Find<DebugBoard>()->OpenDebugBoard(); },
         [](BackKey& t) { return t.Find<DebugBoard>()->IsOpenDebugBoard(); }, SoundId::SE_CANCEL},
    };
    // The cases run one after another on the same scene. The second press therefore also tidies
    // up: it must leave no popup open and the menu board still open, which is the state the next
    // case starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.openPopup(*this);
        Settle();
        ASSERT_TRUE(popups->IsOpenPopup());
        c.openCard(*this);
        Settle();
        ASSERT_TRUE(c.cardShown(*this));
        // Opening the popup and the card may have played sounds of their own. Clearing the log
        // makes the count further down speak for the first back press alone.
        sound.played.clear();

        mgr->RouteBackKey();
        Settle();
        EXPECT_FALSE(c.cardShown(*this)) << "the card on top takes the back key";
        EXPECT_TRUE(popups->IsOpenPopup()) << "the popup beneath stays";
        // Exactly one, not at least one: a press that closed the card and went on to close
        // something else with the same sound would count two.
        EXPECT_EQ(sound.Count(c.sound), 1);

        mgr->RouteBackKey();
        Settle();
        EXPECT_FALSE(popups->IsOpenPopup()) << "then the popup goes back";
        EXPECT_TRUE(board->IsOpenMenuBoard()) << "and the menu board stays";
        // Settle leaves the engine clock where it was, so the clock is moved on by a second
        // between two cases.
        engine::Time::Advance(1.0f);
    }
}

// A card over the town's menu board (no popup open) closes before the menu
// board does.
TEST_F(BackKey, ACardOverTheMenuBoardClosesBeforeTheBoard) {
    // No frames are played between opening the card and the press, so the back key has to see a
    // card that was opened just now.
    Find<ReviewBoard>()->OpenReviewBoard();
    mgr->RouteBackKey();
    Settle();
    EXPECT_FALSE(Find<ReviewBoard>()->IsOpen());
    EXPECT_TRUE(board->IsOpenMenuBoard());
    EXPECT_FALSE(Global::Instance().GetSystemSD().mReviewRequestFlg) << "later, not never";
    // With the card gone and no popup open, this second press is the one that reaches the menu
    // board.
    mgr->RouteBackKey();
    Settle();
    EXPECT_FALSE(board->IsOpenMenuBoard());
}

// Of two cards, the one drawn over the other closes first.
TEST_F(BackKey, OfTwoCardsTheOneOnTopClosesFirst) {
    // The create popup lies at the bottom, the new piece's screen and the confirmation board above
    // it: three layers for two presses. After both presses the popup must still be open, which
    // shows that one press closes one layer.
    popups->OpenPopupSelectCreate(EquipPartId::WEAPON, false);
    Settle();
    EquipmentStatusData piece;
    piece.InitEquipmentStatusData(EquipPartId::WEAPON, 1000000000 + 2 * 1000000 + 1000);
    Find<NewEquipScreen>()->OpenNewEquipScreen(piece, 0, true);
    Find<ConfirmBoard>()->OpenConfirmBoard("?", [] {});
    Settle();
    mgr->RouteBackKey();
    Settle();
    EXPECT_FALSE(Find<ConfirmBoard>()->IsOpen());
    // The new piece's screen staying open after the first press rules out a route that closes all
    // cards at once.
    EXPECT_TRUE(Find<NewEquipScreen>()->IsOpen());
    mgr->RouteBackKey();
    Settle();
    EXPECT_FALSE(Find<NewEquipScreen>()->IsOpen());
    EXPECT_TRUE(popups->IsOpenPopup());
}
} // namespace
