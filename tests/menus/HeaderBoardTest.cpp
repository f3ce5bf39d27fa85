// SPDX-License-Identifier: MIT
// The header shows exactly one board and a back button except over a
// quest's result; the king speaks his line a character at a time.
#include "PopupFixture.h"

#include "battle/UnitMob.h"
#include "menus/HeroDoll.h"
#include "menus/KingsSerifBoard.h"

using popuptest::Popups;

TEST_F(Popups, TheHeaderShowsExactlyTheChosenBoard) {
    // Both loops count through the enum, so its values must stay contiguous from KINGS_SERIF to
    // COLLECTION_DETAIL. Boards are opened one after another on the same header, so each round
    // also checks that the previous board was hidden.
    for (int t = PopupHeader::KINGS_SERIF; t <= PopupHeader::COLLECTION_DETAIL; ++t) {
        SCOPED_TRACE(t);
        header->OpenBoard(static_cast<PopupHeader::BOARD_TYPE>(t));
        for (int other = PopupHeader::KINGS_SERIF; other <= PopupHeader::COLLECTION_DETAIL; ++other)
            EXPECT_EQ(header->GetBoardObject(static_cast<PopupHeader::BOARD_TYPE>(other))->IsActiveSelf(), other == t)
                << other;
        EXPECT_EQ(header->BTN_BACK->IsActiveSelf(), t != PopupHeader::QUEST_RESULT);
    }
}

TEST_F(Popups, TheHeadersBackButtonGoesBackInTheOpenList) {
    SetStars(1, 1, 1);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestStage(1); });
    Tap(header->GetObject(), "BtnBack");
    EXPECT_EQ(sound.Count(SoundId::SE_CANCEL), 1);
    // The cancel sound is due at the tap itself, but the list type is read only after the popups
    // have been stepped.
    StepPopups(0.11f);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_QUEST_RANK);
}

TEST_F(Popups, TheKingTypesHisLineWithAVoiceAndMovesHisMouthUntilTheEnd) {
    KingsSerifBoard* king = header->KINGS_SERIF_BOARD;
    // Three characters but five bytes in UTF-8, as the middle one takes three. Typing byte by byte
    // would show a broken character at the second step.
    king->InitKingsSerifBoard("Aよ!");
    EXPECT_EQ(king->TXT_SERIF->GetText(), "");
    auto step = [&] {
        // The global clock and the board's own delta move together, 0.1 seconds each, which types
        // one character per step.
        engine::Time::Advance(0.1f);
        king->Update(0.1f);
    };
    step();
    EXPECT_EQ(king->TXT_SERIF->GetText(), "A");
    // The mouth flips with the characters: open at the first, shut at the second. The third would
    // open it again, but reaching the end of the line keeps it shut.
    EXPECT_TRUE(king->MOB_KING->IsKutiOpen());
    step();
    EXPECT_EQ(king->TXT_SERIF->GetText(), "Aよ"); // a whole Japanese character at once
    EXPECT_FALSE(king->MOB_KING->IsKutiOpen());
    step();
    EXPECT_EQ(king->TXT_SERIF->GetText(), "Aよ!");
    EXPECT_FALSE(king->MOB_KING->IsKutiOpen()); // the mouth shuts at the end
    // Two steps past the end must add neither text nor voice, so the count below stays at one
    // voice for each of the three characters.
    step();
    step();
    EXPECT_EQ(king->TXT_SERIF->GetText(), "Aよ!");
    EXPECT_EQ(sound.Count(SoundId::SE_VOICE), 3);
}

TEST_F(Popups, TheKingsBoardStandsTheDressedHeroBesideHim) {
    KingsSerifBoard* king = header->KINGS_SERIF_BOARD;
    // Moved to the origin first, so that the 45 and 15 below can only come from
    // InitKingsSerifBoard placing the doll.
    king->HERO_DOLL->GetObject()->SetLocalPosition(0, 0);
    king->InitKingsSerifBoard("x");
    const engine::Vec3& p = king->HERO_DOLL->GetObject()->GetLocalPosition();
    EXPECT_FLOAT_EQ(p.x, 45.0f);
    EXPECT_FLOAT_EQ(p.y, 15.0f);
    HeroDoll* doll = king->HERO_DOLL;
    for (engine::UiImage* img : {doll->IMG_WEAPON_PIC, doll->IMG_SHIELD_PIC, doll->IMG_HELMET_PIC, doll->IMG_ARMOR_PIC,
                                 doll->IMG_BOOTS_LEFT_PIC, doll->IMG_BOOTS_RIGHT_PIC})
        EXPECT_NE(img->GetSprite(), nullptr);
}

TEST_F(Popups, TheHeroDollStepsThroughItsPoses) {
    HeroDoll* doll = header->KINGS_SERIF_BOARD->HERO_DOLL;
    doll->InitHeroDoll(Global::Instance().GetShareData().mHeroStatusData.get());
    // Resting positions are taken after the init and before the first tick. Later checks are
    // offsets from these, so they do not depend on where the parts lie in the layout.
    const engine::Vec3 weapon0 = doll->IMG_WEAPON_PIC->GetObject()->GetLocalPosition();
    const engine::Vec3 bootR0 = doll->IMG_BOOTS_RIGHT_PIC->GetObject()->GetLocalPosition();
    // Poses 0 and 1 are applied at the first two ticks.
    doll->Update(0.01f);
    // The short first tick applies pose 0, and a full interval then brings pose 1, with the weapon
    // one right and one down.
    doll->Update(HeroDoll::POSE_INTERVAL);
    EXPECT_FLOAT_EQ(doll->IMG_WEAPON_PIC->GetObject()->GetLocalPosition().x, weapon0.x + 1);
    EXPECT_FLOAT_EQ(doll->IMG_WEAPON_PIC->GetObject()->GetLocalPosition().y, weapon0.y - 1);
    doll->Update(HeroDoll::POSE_INTERVAL);
    EXPECT_FLOAT_EQ(doll->IMG_BOOTS_RIGHT_PIC->GetObject()->GetLocalPosition().x, bootR0.x - 1);
    // This interval brings pose 3 and the next wraps round to pose 0, so both parts must be back
    // at their starting x.
    doll->Update(HeroDoll::POSE_INTERVAL);
    doll->Update(HeroDoll::POSE_INTERVAL);
    // Back to the resting pose after four.
    EXPECT_FLOAT_EQ(doll->IMG_WEAPON_PIC->GetObject()->GetLocalPosition().x, weapon0.x);
    EXPECT_FLOAT_EQ(doll->IMG_BOOTS_RIGHT_PIC->GetObject()->GetLocalPosition().x, bootR0.x);
}

TEST_F(Popups, TheRankListsKingGreetsThePlayerByNameInJapanese) {
    // The language and the name are set before the list opens, because the king's line is made up
    // at opening. Switching language later needs the second open to show. GetRestSerif is read
    // before any step, while the whole line is still waiting to be typed.
    English(false);
    Global::Instance().GetSystemSD().mPlayerName = "トク";
    popups->OpenPopupSelectQuestRank();
    KingsSerifBoard* king = header->KINGS_SERIF_BOARD;
    EXPECT_EQ(king->GetRestSerif(), "トクよ、今日も抜群に暇そうじゃのう。よきよき。");
    English(true);
    popups->OpenPopupSelectQuestRank();
    EXPECT_EQ(king->GetRestSerif(), "Do you have a minute? Challenge the quest?");
}
