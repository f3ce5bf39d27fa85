// SPDX-License-Identifier: MIT
// The yes/no board grows from its centre, folds up when it closes, runs its
// action once on OK, and a press on a closing board only hides it.
#include "PopupFixture.h"

using popuptest::Popups;

namespace {
// Plays the confirmation board's opening and closing in small time steps and counts how often its
// action runs. Open hands the board an action that raises okRuns; Step moves the engine clock and
// the board together by the same time; the scale and the dimmer's alpha show how far the movement
// has come. IsOpen turns false at the press, while the object stays active until the fold has
// ended, and the tests rely on that difference.
struct Confirm : Popups {
    int okRuns = 0;
    void Open() {
        confirm->OpenConfirmBoard("Sell it?", [this] { ++okRuns; });
    }
    void Step(float dt) {
        engine::Time::Advance(dt);
        confirm->Update(dt);
    }
    engine::Vec3 BoardScale() const { return confirm->BOARD->GetLocalScale(); }
    float Dim() const { return confirm->IMG_BACK->GetColor().a; }
};
} // namespace

// The movement takes a tenth of a second and is linear: after 0.05 s the scale is 0.5 and the
// dimmer 0.325, half of its final 0.65. The next step brings the time to 0.11 s, past the end, and
// both must stop at their final values.
TEST_F(Confirm, OpensFromItsCentreOverADimmerThatDeepens) {
    Open();
    EXPECT_TRUE(confirm->IsOpenConfirmBoard());
    EXPECT_TRUE(confirm->GetObject()->IsActiveSelf());
    EXPECT_EQ(confirm->TXT_MSG->GetText(), "Sell it?");
    EXPECT_FLOAT_EQ(BoardScale().x, 0.0f);
    EXPECT_FLOAT_EQ(Dim(), 0.0f);
    Step(0.05f);
    EXPECT_NEAR(BoardScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(BoardScale().y, 0.5f, 1e-4);
    EXPECT_NEAR(Dim(), 0.325f, 1e-4);
    Step(0.06f);
    EXPECT_FLOAT_EQ(BoardScale().x, 1.0f);
    EXPECT_NEAR(Dim(), 0.65f, 1e-5);
}

TEST_F(Confirm, OkRunsTheActionOnceWithoutASoundAndFoldsTheBoardAway) {
    Open();
    Step(0.2f);
    // Drops the sounds of the opening, so an empty log after the tap means that OK itself was
    // silent.
    sound.played.clear();
    Tap(confirm->GetObject(), "Board/BtnOk");
    EXPECT_EQ(okRuns, 1);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(confirm->IsOpen());
    Step(0.05f);
    // Opening grows both axes, but closing folds the height only, so x stays at 1 while y is
    // halfway down.
    EXPECT_FLOAT_EQ(BoardScale().x, 1.0f);
    EXPECT_NEAR(BoardScale().y, 0.5f, 1e-4);
    EXPECT_TRUE(confirm->GetObject()->IsActiveSelf());
    Step(0.06f);
    EXPECT_FALSE(confirm->GetObject()->IsActiveSelf());
}

// The first press always cancels; the second comes while the board is still folding and tries both
// buttons. It must hide the board without waiting for the fold, and even OK may not run the action
// then.
TEST_F(Confirm, APressOnAClosingBoardHidesItAtOnceAndRunsNothing) {
    for (const char* second : {"Board/BtnOk", "Board/BtnCancel"}) {
        SCOPED_TRACE(second);
        okRuns = 0;
        Open();
        Step(0.2f);
        Tap(confirm->GetObject(), "Board/BtnCancel");
        EXPECT_TRUE(confirm->GetObject()->IsActiveSelf()); // still folding
        sound.played.clear();
        Tap(confirm->GetObject(), second);
        EXPECT_FALSE(confirm->GetObject()->IsActiveSelf());
        EXPECT_EQ(okRuns, 0);
        EXPECT_TRUE(sound.played.empty());
    }
}

TEST_F(Confirm, CancelPlaysTheCancelSoundAndForgetsTheAction) {
    Open();
    Step(0.2f);
    Tap(confirm->GetObject(), "Board/BtnCancel");
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);
    Step(0.2f);
    EXPECT_FALSE(confirm->GetObject()->IsActiveSelf());
    // Opened again with no action, OK has nothing old to run.
    confirm->OpenConfirmBoard("Again?", nullptr);
    Step(0.2f);
    Tap(confirm->GetObject(), "Board/BtnOk");
    EXPECT_EQ(okRuns, 0);
}

TEST_F(Confirm, AnActionThatAsksAgainKeepsTheNewQuestionOpen) {
    // The first action opens the same board again from inside the OK press. The closing that
    // belongs to that press must not fall on the new question, so the board has to be open
    // afterwards with the second text.
    confirm->OpenConfirmBoard("First?", [this] { confirm->OpenConfirmBoard("Sure?", [this] { ++okRuns; }); });
    Step(0.2f);
    Tap(confirm->GetObject(), "Board/BtnOk");
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->TXT_MSG->GetText(), "Sure?");
    Step(0.2f);
    Tap(confirm->GetObject(), "Board/BtnOk");
    // Only the second question's action counts, so one run shows that it replaced the first and
    // was run by its own OK.
    EXPECT_EQ(okRuns, 1);
}

// The language is changed between two openings of the same board, so the label has to be set at
// each opening and not just once when the board is built.
TEST_F(Confirm, ButtonsSpeakThePlayersLanguage) {
    English(false);
    Open();
    EXPECT_EQ(confirm->TXT_CANCEL->GetText(), "キャンセル");
    English(true);
    Open();
    EXPECT_EQ(confirm->TXT_CANCEL->GetText(), "Cancel");
}
