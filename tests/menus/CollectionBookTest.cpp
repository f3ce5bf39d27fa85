// SPDX-License-Identifier: MIT
// The collection book: the index with its ratios, the pages and their
// wrap-around, what a monster's kills unlock, the drop chances and the
// completion in integers, the pieces' rows at level 1 with the try-on, the
// summon, and buying extension levels through the confirmation board.
#include "PopupFixture.h"

#include "equipment/ExtensionParamMaster.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/CollaboId.h"
#include "menus/MenuBoard.h"
#include "battle/UnitHero.h"
#include <cmath>
#include "menus/CollectionDetailBoard.h"
#include "menus/CollectionDetailHeaderBoard.h"
#include "menus/CollectionIndexHeaderBoard.h"
#include "menus/CollectionTextMaster.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "bestiary/MonsterParamMaster.h"
#include "equipment/EquipmentCraftUtil.h"
#include "ui/MyStringUtil.h"

using popuptest::Popups;

namespace {
// Sets up kills, made pieces or coins in the save, opens the collection popups on the built
// screens, taps rows and buttons, and reads back the texts, colours and sounds. The rows and the
// detail board are read from the popup list, the page texts from the popup header. The save is
// changed first and the book opened, or the row tapped again, afterwards, so that the screens show
// the new state. One action button serves all books: it summons a monster, tries on a piece or
// buys an extension level.
struct Book : Popups {
    CollectionDetailBoard* Board() const { return list->COLLECTION_DETAIL_BOARD; }
    CollectionDetailHeaderBoard* PageHeader() const { return header->COLLECTION_DETAIL_HEADER_BOARD; }
    void OpenBook(CollectionTypeId::ID type) {
        OpenAndSettle([&] { popups->OpenPopupSelectCollectionDetail(type, false); });
    }
    // Spends the whole coin count and then adds the wanted one, so the result is exact whatever
    // the save held before. UseNum takes an int, hence the cast of the coin count.
    static void SetCoins(int coins) {
        MaterialSaveData& m = Global::Instance().GetMaterialSD();
        m.UseNum(MaterialId::COIN, static_cast<int>(m.GetCoinNum()));
        m.AddHasNum(MaterialId::COIN, coins);
    }
    // True when the sound is in the log at least once, however long ago it was played. It tells
    // that a sound came, not which tap caused it.
    bool Played(SoundId::ID id) const { return sound.Count(id) > 0; }
};

// Thirty slime kills still make only one collected kind, so the monster row counts 1 of the
// visible kinds. That row is the seventh, index 6 both in the texts and for Row.
TEST_F(Book, TheIndexListsTheEightBooksWithTheirRatios) {
    Global::Instance().GetRecordSD().AddKillNum(MonsterId::SLIME, 30);
    OpenAndSettle([&] { popups->OpenPopupSelectCollection(); });
    const std::vector<std::string> left = ShownLeftTexts();
    ASSERT_EQ(left.size(), 8u);
    EXPECT_EQ(left.front(), "Weapon");
    EXPECT_EQ(left[6], "Monster");
    EXPECT_EQ(left.back(), "Extension");
    // One of the visible kinds collected: a ratio rounded up, never 100 while incomplete.
    EXPECT_EQ(Row(6)->GetRightText(), MyStringUtil::CreateIntRatioStr(1, MonsterParamMaster::GetVisibleMonsterNum()));
    // Pins the rounding with a fixed text. One kind rounded up gives 2% as long as there are 50 to
    // 99 visible kinds: 1/50 is exactly 2%, 1/99 is just over 1%. At 100 kinds it would read 1%,
    // so a much larger bestiary changes this line.
    EXPECT_EQ(Row(6)->GetRightText(), "2%");
    Tap(Row(6)->GetObject(), "");
    // Steps just past OPEN_TIME, so the monster list that replaces the index has finished opening
    // before its type is read.
    StepPopups(PopupManager::OPEN_TIME + 0.01f);
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::COLLECTION_MONSTER);
}

// The two percentages round differently. The completion rate of 1/3 is cut to 33.33%, while a drop
// ratio n means one in n and is rounded up in hundredths of a percent: 10000/3 gives 3334, shown
// as 33.34%, and 10000/7 gives 1429, shown as 14.29%.
TEST_F(Book, TheCompletionAndTheDropChancesAreWorkedOutInIntegers) {
    struct Case {
        int64_t num, den;
        const char* text;
    } rates[] = {{1205, 10000, "12.05%"}, {241, 2000, "12.05%"}, {0, 0, "0.00%"}, {1, 1, "100.00%"}, {1, 3, "33.33%"}};
    // 1205/10000 and 241/2000 are the same fraction and must give the same text. A denominator of
    // 0 gives 0.00% instead of a division.
    for (const Case& c : rates) EXPECT_EQ(CollectionIndexHeaderBoard::CreateRateStr(c.num, c.den), c.text) << c.num;
    struct Drop {
        int ratio;
        const char* text;
    } drops[] = {{3, "33.34%"}, {1, "100.00%"}, {8, "12.50%"}, {7, "14.29%"}, {0, "0.00%"}, {-4, "0.00%"}};
    // A ratio of 0 or below stands for no drop and gives 0.00%, so it must be caught before the
    // division.
    for (const Drop& d : drops) EXPECT_EQ(CollectionDetailBoard::CreateDropPercentStr(d.ratio), d.text) << d.ratio;
    EXPECT_EQ(CollectionDetailBoard::CreateUnlockKillStr(30, true), "??? (Unlock at kill num ≧ 30)");
    EXPECT_EQ(CollectionDetailBoard::CreateUnlockKillStr(10, false), "？？？（10体討伐で表示解放）");
}

TEST_F(Book, MonsterPagesHoldTenRowsAndWrapBothWays) {
    OpenBook(CollectionTypeId::MONSTER);
    const int visible = MonsterParamMaster::GetVisibleMonsterNum();
    // Rounds up to whole pages of ten: 20 monsters give 29 / 10 = 2 pages, 21 give 30 / 10 = 3.
    const int pages = (visible + 9) / 10;
    EXPECT_EQ(list->CalcCollectionPageNum(), pages);
    EXPECT_EQ(PageHeader()->TXT_PAGE->GetText(), "1 / " + std::to_string(pages));
    EXPECT_EQ(list->GetShownButtons().size(), 10u);
    EXPECT_EQ(ShownLeftTexts().front(), "01 ???");
    Tap(PageHeader()->GetObject(), "PageBtnGroup/BtnPrev");
    EXPECT_EQ(list->GetCurrentPageIndex(), pages - 1);
    EXPECT_EQ(PageHeader()->TXT_PAGE->GetText(), std::to_string(pages) + " / " + std::to_string(pages));
    // What is left after the full pages: with 53 monsters on 6 pages the last page holds 53 - 50 =
    // 3 rows. An exact multiple of ten leaves a full page of 10, not an empty one.
    const size_t lastRows = static_cast<size_t>(visible - 10 * (pages - 1));
    ASSERT_EQ(list->GetShownButtons().size(), lastRows);
    // The numbering runs on across the pages, so the last row of the last page carries the total
    // count.
    EXPECT_EQ(ShownLeftTexts().back(), std::to_string(visible) + " ???");
    Tap(PageHeader()->GetObject(), "PageBtnGroup/BtnNext");
    EXPECT_EQ(list->GetCurrentPageIndex(), 0);
    EXPECT_EQ(list->GetShownButtons().size(), 10u);
}

// The kill counts sit on the thresholds and just below them: 1 for the name, 10 for the figures,
// 20 for the lore, 30 for the drops and the summon. A locked field shows the count it waits for
// instead of its content.
TEST_F(Book, KillsUnlockTheFiguresTheLoreAndTheDropsWithTheSummon) {
    const MonsterParamData& slime = MonsterParamMaster::GetParam(MonsterId::SLIME);
    struct Case {
        int kills;
        bool named, statusShown, loreShown, dropsShown;
    } cases[] = {{0, false, false, false, false}, {1, true, false, false, false}, {9, true, false, false, false},
                 {10, true, true, false, false},  {20, true, true, true, false},   {29, true, true, true, false},
                 {30, true, true, true, true}};
    RecordSaveData& record = Global::Instance().GetRecordSD();
    int had = 0;
    for (const Case& c : cases) {
        // AddKillNum adds to what is there, so only the difference to the previous case is given:
        // going from 10 to 20 adds 10. The cases must therefore stay in rising order.
        record.AddKillNum(MonsterId::SLIME, c.kills - had);
        had = c.kills;
        OpenBook(CollectionTypeId::MONSTER);
        PopupGeneralButton* row = Row(0);
        EXPECT_EQ(row->GetLeftText(), c.named ? "01 Slime" : "01 ???") << c.kills;
        Tap(row->GetObject(), "");
        // Without a single kill the row refuses the tap and the board stays closed, so there is
        // nothing further to look at in this case.
        if (!c.named) {
            EXPECT_TRUE(Played(SoundId::SE_NG));
            EXPECT_FALSE(Board()->GetObject()->IsActiveSelf());
            continue;
        }
        ASSERT_TRUE(Board()->GetObject()->IsActiveSelf()) << c.kills;
        // Black before 10 kills, in colour after.
        EXPECT_EQ(row->IMG_ICON_PIC[2]->GetColor().r, c.statusShown ? 1.0f : 0.0f) << c.kills;
        EXPECT_EQ(Board()->TXT_STATUS->GetText(), c.statusShown ? MyStringUtil::CreateMonsterParamStr(slime, true)
                                                                : CollectionDetailBoard::CreateUnlockKillStr(10, true));
        EXPECT_EQ(Board()->TXT_SKILL_PT->GetText(), c.loreShown ? CollectionTextMaster::GetMonsterText(MonsterId::SLIME, true)
                                                                : CollectionDetailBoard::CreateUnlockKillStr(20, true));
        // The action button appears together with the drops at 30 kills; at 29 it is still hidden.
        EXPECT_EQ(Board()->BTN_ACTION->IsActiveSelf(), c.dropsShown) << c.kills;
        EXPECT_EQ(Board()->TXT_MATERIAL_TITLE->GetText(),
                  c.dropsShown ? "[Drops] " : CollectionDetailBoard::CreateUnlockKillStr(30, true));
        EXPECT_EQ(Board()->TXT_OPT2->GetText(), "\u3000 " + std::to_string(c.kills));
        if (c.dropsShown) {
            const MaterialId::ID first = slime.GetDropMaterial(0);
            ASSERT_NE(first, MaterialId::ZERO);
            // The chance comes from the dropped material's own ratio in the material table, not
            // from a figure kept with the monster.
            EXPECT_EQ(Board()->LIST_TXT_MATERIAL_VALUE[0]->GetText(),
                      CollectionDetailBoard::CreateDropPercentStr(MaterialParamMaster::GetParam(first).GetRatio()));
        }
    }
    // The lore is the line of the monster's identifier, not the tips.
    EXPECT_NE(CollectionTextMaster::GetMonsterText(MonsterId::SLIME, true),
              CollectionTextMaster::GetTipsText(MonsterId::SLIME, true));
}

// The book and the menu board close, and the monster stands on the hero's
// screen: the player sees what came.
TEST_F(Book, SummoningCallsTheMonsterIntoTheFieldAndClosesTheBook) {
    // Thirty kills are the count at which the board offers the summon button that is tapped below.
    Global::Instance().GetRecordSD().AddKillNum(MonsterId::BAT, 30);
    MenuBoard* menu = scene->Find("Canvas/BottomGroup/MenuBoard")->GetComponent<MenuBoard>();
    ASSERT_NE(menu, nullptr);
    menu->SetPauseFlg(false);
    menu->OpenMenuBoard(true);
    OpenBook(CollectionTypeId::MONSTER);
    PopupGeneralButton* bat = nullptr;
    // The bat's row is found by its monster, not by a fixed place, so a change in the book's order
    // does no harm. Rows without a monster parameter return null and are passed over.
    for (PopupGeneralButton* b : list->GetShownButtons())
        if (b->GetMonsterParam() && b->GetMonsterParam()->GetMonsterId() == MonsterId::BAT) bat = b;
    ASSERT_NE(bat, nullptr);
    Tap(bat->GetObject(), "");
    Tap(Board()->GetObject(), "BtnAction");
    EXPECT_TRUE(Played(SoundId::SE_ENCOUNT));
    int bats = 0, others = 0;
    for (BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList()) {
        // The manager's list can hold monsters that are not active; these stand nowhere in the
        // field and are left out of both counts.
        if (!m->GetObject()->IsActiveSelf()) continue;
        (m->GetMonsterId() == MonsterId::BAT ? bats : others)++;
        if (m->GetMonsterId() != MonsterId::BAT) continue;
        // On the hero's screen (the view is 1.5 wide around the hero), not on it.
        const float d = std::fabs(m->GetPosX() - world->UNIT_HERO->GetPosX());
        // A view 1.5 wide reaches 0.75 to each side of the hero, so 0.65 leaves 0.1 to the edge.
        // The lower bound of 0.2 keeps the bat off the hero, and the absolute distance lets it
        // come from either side.
        EXPECT_LE(d, 0.65f);
        EXPECT_GE(d, 0.2f);
    }
    EXPECT_EQ(bats, 1);
    EXPECT_EQ(others, 0);
    StepPopups(PopupManager::OPEN_TIME + 0.01f);
    EXPECT_FALSE(popups->IsOpenPopup());
    EXPECT_FALSE(menu->IsOpenMenuBoard()) << "the menu board steps aside";
}

// Trying on changes the shared hero status, which is what the hero wears now, but not the
// equipment set kept in the save. The test reads both after the try-on: the first must hold the
// new piece at level 1, the second its old value.
TEST_F(Book, PieceRowsStandForLevelOneAndTheTryOnLeavesTheSetsAlone) {
    Global& g = Global::Instance();
    OpenBook(CollectionTypeId::WEAPON);
    // The starting sword is made; the second row is not yet.
    PopupGeneralButton* first = Row(1);
    // Never made: "???", refused.
    EXPECT_EQ(first->GetLeftText(), "02 ???");
    Tap(first->GetObject(), "");
    EXPECT_TRUE(Played(SoundId::SE_NG));
    EXPECT_FALSE(Board()->GetObject()->IsActiveSelf());

    // The book lists the producible rows in this order, so index 1 here is the same piece as
    // Row(1) on the screen.
    const std::vector<const EquipmentParamData*> rows = EquipmentCraftUtil::GetProducibleRows(EquipPartId::WEAPON);
    ASSERT_GE(rows.size(), 2u);
    const int id = rows[1]->GetEquipmentId();
    g.GetRecordSD().SetCreateFlg(static_cast<WeaponId::ID>(id), true);
    // The raw saved value is kept, so the comparison at the end covers whatever is packed into it,
    // not just the piece's id.
    const int wornBefore = g.GetEquipmentDataValueBySet(g.GetPlayerSD().mEquipSetIndex, EquipPartId::WEAPON);
    OpenBook(CollectionTypeId::WEAPON);
    first = Row(1);
    EXPECT_EQ(first->GetLeftText(), "02 " + rows[1]->GetName(true));
    EXPECT_EQ(first->GetEquipmentStatus().GetLevel(), 1);
    Tap(first->GetObject(), "");
    ASSERT_TRUE(Board()->GetObject()->IsActiveSelf());
    EXPECT_EQ(Board()->TXT_STATUS->GetText(), MyStringUtil::CreateEquipmentStatusStr(first->GetEquipmentStatus(), true));
    Tap(Board()->GetObject(), "BtnAction");
    EXPECT_TRUE(Played(SoundId::SE_EQUIP));
    const EquipmentStatusData& worn = g.GetShareData().mHeroStatusData->GetEquipmentStatus(EquipPartId::WEAPON);
    EXPECT_EQ(worn.GetEquipmentId(), id);
    EXPECT_EQ(worn.GetLevel(), 1);
    EXPECT_EQ(g.GetEquipmentDataValueBySet(g.GetPlayerSD().mEquipSetIndex, EquipPartId::WEAPON), wornBefore);
}

// Goes through the purchase three times: one coin short, with enough coins, and at the maximum
// level. Only the second may change the save, and only after the confirmation.
TEST_F(Book, AnExtensionLevelIsBoughtOnTheConfirmationBoardUpToItsMaximum) {
    Global& g = Global::Instance();
    const ExtensionParamData& sets = ExtensionParamMaster::GetParam(ExtensionId::EQUIPSETEXTEND);
    const int level = g.GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND);
    // The price is that of the level to be bought, hence level + 1 and not the current level.
    const int price = sets.CalcExtendPrice(level + 1);
    SetCoins(price - 1);
    OpenBook(CollectionTypeId::EXTENSION);
    EXPECT_FALSE(PageHeader()->PAGE_BTN_GROUP->IsActiveSelf());
    Tap(Row(0)->GetObject(), "");
    ASSERT_TRUE(Board()->GetObject()->IsActiveSelf());
    EXPECT_EQ(Board()->TXT_COIN->GetText(), std::to_string(price - 1) + "G / " + std::to_string(price) + "G");
    EXPECT_GT(Board()->TXT_COIN->GetColor().r, Board()->TXT_COIN->GetColor().g); // red
    // Being short is refused at the button itself, before the confirmation board is asked to open.
    Tap(Board()->GetObject(), "BtnAction");
    EXPECT_TRUE(Played(SoundId::SE_NG));
    EXPECT_FALSE(confirm->IsOpenConfirmBoard());

    SetCoins(price + 5);
    Tap(Row(0)->GetObject(), ""); // closes
    Tap(Row(0)->GetObject(), ""); // opens afresh with the new coins
    Tap(Board()->GetObject(), "BtnAction");
    ASSERT_TRUE(confirm->IsOpenConfirmBoard());
    EXPECT_EQ(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND), level); // nothing before the yes
    confirm->BtnOk();
    EXPECT_TRUE(Played(SoundId::SE_STAR));
    EXPECT_EQ(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPSETEXTEND), level + 1);
    // This extension's level is also the number of equipment sets, so the purchase must update the
    // player's record along with the extension's.
    EXPECT_EQ(g.GetPlayerSD().mMaxEquipSetNum, level + 1);
    // From price + 5 coins exactly the price is taken, which leaves 5; a second charge would show
    // here.
    EXPECT_EQ(g.GetMaterialSD().GetCoinNum(), 5);
    // Read without opening the book again, so the purchase itself has to refresh the row's ratio.
    EXPECT_EQ(Row(0)->GetRightText(), MyStringUtil::CreateIntRatioStr(level + 1, sets.mMaxLevel));

    // At the maximum the price goes and so does the button.
    g.GetExtensionSD().SetLevel(ExtensionId::EQUIPSETEXTEND, sets.mMaxLevel);
    // The level was written straight into the save, so the board is closed and opened once more to
    // show it.
    Tap(Row(0)->GetObject(), "");
    Tap(Row(0)->GetObject(), "");
    EXPECT_EQ(Board()->TXT_COIN->GetText(), "");
    EXPECT_FALSE(Board()->BTN_ACTION->IsActiveSelf());
}

// The first name counts wherever it occurs in the player's name, as in "the Stormdrake rider", and
// in its Japanese spelling too. "Mossel" has to be the whole name: "Mossel2" gives ZERO, as do an
// empty name and one that matches nothing.
TEST(Collabo, ThePlayerNameChoosesTheCollaboration) {
    struct Case {
        const char* name;
        CollaboId::ID id;
    } cases[] = {{"Stormdrake", CollaboId::VELDRA}, {"the Stormdrake rider", CollaboId::VELDRA},
                 {"ストームドレイク", CollaboId::VELDRA}, {"Mossel", CollaboId::MOSSEL},
                 {"Mossel2", CollaboId::ZERO},          {"", CollaboId::ZERO}, {"Player", CollaboId::ZERO}};
    for (const Case& c : cases) EXPECT_EQ(CollaboId::CheckCollaboId(c.name), c.id) << c.name;
}
} // namespace
