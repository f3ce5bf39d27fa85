// SPDX-License-Identifier: MIT
// The general list's kinds come from one table: every type of the list has
// a kind with its rows, its press and its back action (the books their
// pages); the lists read the records through the context handed to every
// screen; and a copied popup tree points at its own copies through the
// narrow interfaces.
#include "PopupFixture.h"

#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupListLink.h"
#include "menus/lists/PopupListKind.h"
#include "menus/lists/PopupListKinds.h"
#include "save/DebugStartOption.h"
#include "save/StarSaveData.h"

#include <algorithm>

using popuptest::Popups;

TEST(ListKindTable, EveryLineOfTheTableHasAKindOfItsOwnWithRowsAPressAndABack) {
    struct Line {
        const char* name;
        int value;
    };
#define POPUP_LIST_KIND_LINE(name, value, kind) {#name, value},
    const Line lines[] = {POPUP_LIST_KINDS(POPUP_LIST_KIND_LINE)};
#undef POPUP_LIST_KIND_LINE
    int highest = 0;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        const PopupListKind* kind = FindPopupListKind(line.value);
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(kind->build, nullptr);
        EXPECT_NE(kind->press, nullptr);
        EXPECT_NE(kind->back, nullptr);
        // A book has both its pages and its count, or neither.
        EXPECT_EQ(kind->showPage != nullptr, kind->countBookRows != nullptr);
        for (const Line& other : lines) {
            if (other.value != line.value) {
                EXPECT_NE(FindPopupListKind(other.value), kind) << other.name;
            }
        }
        highest = std::max(highest, line.value);
    }
    EXPECT_EQ(FindPopupListKind(PopupGeneralButtonList::ZERO), nullptr);
    EXPECT_EQ(FindPopupListKind(highest + 1), nullptr);
    EXPECT_EQ(FindPopupListKind(-1), nullptr);
}

TEST(ListKindTable, TheBooksHavePagesAndTheSetAndShopListsPutTheSetBackOn) {
    using L = PopupGeneralButtonList;
    struct Case {
        L::LIST_TYPE type;
        bool book;
        bool dresses;
    };
    const Case cases[] = {
        {L::SELECT_QUEST_RANK, false, false}, {L::SELECT_QUEST_STAGE, false, false},
        {L::SELECT_EQUIP_SET, false, true},   {L::SELECT_EQUIPMENT, false, false},
        {L::SELECT_CREATE, false, false},     {L::SELECT_UPGRADE, false, false},
        {L::SELECT_SHOP, false, true},        {L::SELECT_COLLECTION, false, false},
        {L::COLLECTION_EQUIPMENT, true, false}, {L::COLLECTION_MONSTER, true, false},
        {L::COLLECTION_EXTENSION, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const PopupListKind* kind = FindPopupListKind(c.type);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->showPage != nullptr, c.book);
        EXPECT_EQ(kind->dressHeroOnClose, c.dresses);
    }
    // The book pages: ten rows a page, rounded up; a kind without pages has none.
    EXPECT_EQ(L::CalcCollectionPageNum(L::COLLECTION_MONSTER, EquipPartId::ZERO),
              (FindPopupListKind(L::COLLECTION_MONSTER)->countBookRows(EquipPartId::ZERO) + 9) / 10);
    EXPECT_EQ(L::CalcCollectionPageNum(L::SELECT_SHOP, EquipPartId::ZERO), 0);
}

TEST_F(Popups, TheListsReadTheRecordsOfTheScreensContext) {
    // The list and the manager hold the one context of the screens.
    ASSERT_NE(list->CONTEXT, nullptr);
    EXPECT_EQ(popups->CONTEXT, list->CONTEXT);
    ASSERT_TRUE(Global::Instance().IsEnglish());
    ASSERT_FALSE(Global::Instance().IsDebug());
    // The loaded records turn Japanese and open every stage.
    Global::Instance().SetEnglishFlg(false);
    DebugStartOption::SetDeveloperMenu(true);
    Global::Instance().SetDebugFlg(true);
    OpenAndSettle([&] { popups->OpenPopupSelectQuestRank(); });
    // A new player in English sees rank 1 alone; the records read through
    // the context open every rank, in Japanese.
    const std::vector<PopupGeneralButton*> rows = list->GetShownButtons();
    Global::Instance().SetEnglishFlg(true);
    Global::Instance().SetDebugFlg(false);
    DebugStartOption::SetDeveloperMenu(false);
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetLeftText(), "ランク 1");
    EXPECT_EQ(list->BACK_BTN->TXT_LABEL->GetText(), "閉じる");
}

TEST_F(Popups, ACopiedPopupTreePointsAtItsOwnListAndManager) {
    OpenAndSettle([&] { popups->OpenPopupSelectShop(); });
    engine::SceneObject* copy = popups->GetObject()->Copy();
    auto* manager = copy->GetComponent<PopupManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager, popups);
    PopupGeneralButtonList* copiedList = manager->POPUP_GENERAL_BTN_LIST;
    ASSERT_NE(copiedList, list);
    PopupGeneralButton* row = copiedList->LIST_BTN.front();
    ASSERT_NE(row, list->LIST_BTN.front());
    EXPECT_EQ(row->POPUP_GENERAL_BTN_LIST, static_cast<PopupListLink*>(copiedList));
    EXPECT_EQ(copiedList->POPUP_MANAGER, static_cast<PopupRoutes*>(manager));
    EXPECT_EQ(copiedList->BACK_BTN->POPUP_MANAGER, static_cast<PopupRoutes*>(manager));
    EXPECT_EQ(manager->POPUP_HEADER->POPUP_MANAGER, static_cast<PopupRoutes*>(manager));
    // A row copied alone still belongs to the list it was copied in.
    engine::SceneObject* rowCopy = list->LIST_BTN.front()->GetObject()->Copy();
    EXPECT_EQ(rowCopy->GetComponent<PopupGeneralButton>()->POPUP_GENERAL_BTN_LIST, static_cast<PopupListLink*>(list));
    rowCopy->Destroy();
    copy->Destroy();
}
