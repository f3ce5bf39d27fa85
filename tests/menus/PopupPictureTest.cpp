// SPDX-License-Identifier: MIT
// The popups as the player sees them, drawn headless: the rank list, the
// stage list with a board open under a stage, a placeholder stage's board
// and the confirmation board, in English and Japanese. With
// TOCKLARK_POPUP_SHOTS set to a folder the pictures are kept there.
#include "PopupFixture.h"

#include "equipment/EquipmentStatusData.h"
#include "menus/MenusScene.h"
#include "menus/NewEquipScreen.h"
#include "common/TextContrast.h"
#include "menus/StageSelectDetailBoard.h"
#include "quests/StageParamMaster.h"

#include <cstdlib>

using popuptest::Popups;

namespace {
struct PopupPicture : Popups {
    testutil::Image img;
    void SetUp() override {
        Popups::SetUp();
        // The title lies over the town at the start; the menus are past it here.
        scene->Find("Canvas/TitleScreen")->SetActive(false);
    }
    // Lets the animations and the king's line run, then draws.
    void Shoot(const std::string& name, int frames = 480) {
        for (int i = 0; i < frames; ++i) app->RunFrame();
        const std::filesystem::path path = dataDir / (name + ".png");
        ASSERT_TRUE(app->SaveScreenshot(path.string()));
        ASSERT_TRUE(testutil::ReadPng(path.string(), img));
        if (const char* keep = std::getenv("TOCKLARK_POPUP_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / ("popups-" + name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Window pixel of an interface point.
    uint32_t At(float ix, float iy) const {
        return img.At(static_cast<int>(270 + ix * 2), static_cast<int>(480 - iy * 2));
    }
};

// The plain body of a row's face and of a board (from the menu frame sheet).
constexpr uint32_t kButtonBody = 0xE6E2EEFFu;
} // namespace

TEST_F(PopupPicture, TheListsAndBoardsInBothLanguages) {
    for (int r = 1; r <= 3; ++r) SetStars(r, StageParamMaster::CountStageNum(r), 1);
    SetStars(1, 1, 3);
    SetStars(1, 2, 1);
    SetStars(2, 2, 2);
    for (bool eng : {true, false}) {
        const std::string lang = eng ? "en" : "ja";
        SCOPED_TRACE(lang);
        English(eng);
        popups->OpenPopupSelectQuestRank();
        Shoot("ranks-" + lang);
        ASSERT_EQ(img.width, 540);
        // The list's first row under the header, the king's board above it.
        const float firstRowY = PopupArea::BODY_TOP - 20;
        EXPECT_EQ(At(0, firstRowY), kButtonBody);
        EXPECT_TRUE(popups->ALL_GROUP->IsActiveSelf());

        popups->OpenPopupSelectQuestStage(1);
        Shoot("stages", 20);
        Tap(list->SCROLL_CONTENT, "Row1");
        Shoot("stage-board-" + lang);
        // The board under the second row: its parchment inset where the third
        // row stood before.
        EXPECT_NE(At(0, firstRowY - 48 - 10), kButtonBody);

        popups->OpenPopupSelectQuestStage(4);
        Shoot("rank4", 20);
        const std::string last = "Row" + std::to_string(StageParamMaster::CountStageNum(4) - 1);
        Tap(list->SCROLL_CONTENT, last);
        list->SetScrollPosition(0.0f);
        Shoot("placeholder-" + lang);
        EXPECT_EQ(list->STAGE_SELECT_DETAIL_BOARD->GetBoardType(), StageSelectDetailBoard::MSG_FROM_QUENBY);

        confirm->OpenConfirmBoard(eng ? "Sell this sword for 120G?" : "この剣を120Gで売りますか？", [] {});
        Shoot("confirm-" + lang, 20);
        // The board is over everything: its OK button's face at its place.
        EXPECT_EQ(At(-50, -36 + 8), kButtonBody);
        confirm->BtnCancel();
        popups->ClosePopup();
        Shoot("closed", 20);
        EXPECT_FALSE(popups->IsOpenPopup());
    }
}

// The card of a piece just made: its name, status and skill points read on
// the board (light on the dark board), in both languages.
TEST_F(PopupPicture, TheNewPieceCardReadsInBothLanguages) {
    auto* card = scene->Find("Canvas/PopupManager/NewEquipScreen")->GetComponent<NewEquipScreen>();
    ASSERT_NE(card, nullptr);
    for (bool eng : {true, false}) {
        const std::string lang = eng ? "en" : "ja";
        SCOPED_TRACE(lang);
        English(eng);
        EquipmentStatusData piece;
        piece.InitEquipmentStatusData(EquipPartId::WEAPON, 1000000000 + 16 * 1000000 + 5 * 1000);
        card->OpenNewEquipScreen(piece, 0, true);
        Shoot("new-piece-" + lang, 150);
        for (engine::UiText* t : {card->TXT_NAME, card->TXT_INFO}) {
            SCOPED_TRACE(t->GetObject()->GetName());
            EXPECT_FALSE(t->GetText().empty());
            const testutil::ContrastCount c = testutil::CountContrast(img, t);
            // Most of the box is the board; the letters stand out from it.
            EXPECT_GT(c.strong, 40) << "of " << c.total << " pixels";
        }
        card->CloseNewScreen();
    }
}
