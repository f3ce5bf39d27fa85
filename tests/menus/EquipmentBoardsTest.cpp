// SPDX-License-Identifier: MIT
// The equipment lists and boards as a finger uses them: which rows each list
// builds from a prepared save, what the boards say, creating and upgrading
// through their buttons, the refusals, the status comparison in the header,
// and that every change made in a list is on disk once the popup has closed.
#include "PopupFixture.h"

#include "battle/UnitHero.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/GameConst.h"
#include "ids/ExtensionId.h"
#include "menus/CreateDetailBoard.h"
#include "menus/EquipSetDetailBoard.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/NewEquipScreen.h"
#include "menus/UpgradeDetailBoard.h"
#include "save/EquipmentSaveData.h"

#include <cstdio>

using popuptest::Popups;

namespace {
// Prepares a save, opens the equipment popups on the built screens and works them by taps, then
// checks rows, boards, materials, the hero's status and the files on disk. The small functions
// here reach the current global instance anew at each call, which matters because several tests
// reset it halfway. Two states are kept apart throughout: the sets in the save, and the shared
// hero status, where a piece can be tried on without being saved. Changes to the save come before
// the opening, since the lists are built from it.
Global& G() { return Global::Instance(); }
// The reference lasts only as long as the current global instance. After a reset it has to be
// fetched again, which calling this function does.
EquipmentSaveData& Weapons() { return *G().GetEquipmentSD(EquipPartId::WEAPON); }
MaterialSaveData& Materials() { return G().GetMaterialSD(); }
// Packs the piece's id, its level and an option into the single int a box slot holds;
// DataValue2WeaponId and DataValue2Level take it apart again.
int Weapon(int id, int level, int opt = 0) { return EquipmentSaveData::CreateWeaponDataValue(id, level, opt); }
// What the hero wears at this moment. It can differ from the set in the save while a piece is
// tried on.
HeroStatusData& Shared() { return *G().GetShareData().mHeroStatusData; }
// Sets the counts rather than adding to them, so earlier amounts do not matter: a need of 4 with
// times 10 leaves exactly 40. Empty recipe slots are skipped, and the coins are left to the
// caller.
void GiveRecipe(const EquipmentParamData& row, int times = 1) {
    for (int s = 0; s < 3; ++s)
        if (row.GetNeedMaterialId(s) != MaterialId::ZERO)
            Materials().SetHasNum(row.GetNeedMaterialId(s), row.GetNeedMaterialNum(s) * times);
}
// Compares exactly, alpha included. That fits colours that are assigned from constants and not
// worked out.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
// Every record written as it stands, as if it had been played to here.
void SaveEverything() {
    ShareData& sd = G().GetShareData();
    // SaveAllSD is called last, once the files are reserved and the equipment parts are flagged as
    // edited as well. The equipment has a flag for each part besides the one for its file, so both
    // kinds are set.
    for (SaveFileId::ID f : {SaveFileId::PLAYER, SaveFileId::MATERIAL, SaveFileId::EQUIPMENT, SaveFileId::EXTENSION,
                             SaveFileId::RECORD})
        sd.SetSaveReserveFlg(f, true);
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) sd.SetEquipmentEditFlg(part, true);
    G().SaveAllSD();
}
// The save read back from the folder, as the next start sees it.
void Reload() { Global::ResetInstance(); }
} // namespace

// Adds the waiting that these lists need: one list often replaces another after a button, and the
// new one may be read only once that change has played out.
struct EquipLists : Popups {
    // Lets a list's closing or replacement finish.
    void Settle() { StepPopups(0.05f, 12); }
    void CloseAndSettle() {
        popups->ClosePopup();
        Settle();
    }
};

// The create row stands first and takes no slot, so a box with room shows one row more than it has
// pieces. The last two cases hold nine pieces each and differ only in the size of the box, 9 or
// 10.
TEST_F(EquipLists, TheEquipmentListOffersTheCreateRowOnlyWhileTheBoxHasRoom) {
    struct Case {
        int owned, box;
        bool createRow;
    } cases[] = {{2, 9, true}, {8, 9, true}, {9, 9, false}, {9, 10, true}};
    for (const Case& c : cases) {
        EquipmentSaveData& box = Weapons();
        box.mMaxDataNum = c.box;
        // Called after the size is changed so that the slot array follows it; the loop below then
        // runs up to the new size.
        box.CheckDataValueArray();
        // The first two slots keep what a fresh save has there, and the count of owned pieces
        // includes them. The others get a wood sword whose level is its slot index, or 0, which
        // leaves the slot empty.
        for (int i = 2; i < box.GetMaxDataNum(); ++i) box.SetDataValue(i, i < c.owned ? Weapon(WeaponId::WOODSWORD, i) : 0);
        ASSERT_EQ(box.CountDataNum(), c.owned);
        OpenAndSettle([&] { popups->OpenPopupSelectEquipment(EquipPartId::WEAPON); });
        const std::vector<PopupGeneralButton*> rows = list->GetShownButtons();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.owned + (c.createRow ? 1 : 0))) << c.owned << "/" << c.box;
        EXPECT_EQ(rows[0]->GetPgbType() == PopupGeneralButton::EQUIPMENT_CREATE, c.createRow);
        // The owned rows in saved order: number, name and level (the bare pieces have no level).
        const PopupGeneralButton* last = rows.back();
        char expected[40];
        // With 8 owned the last piece lies in slot 7 and reads "08 Wood sword Lv7". With 2 owned
        // nothing was written and the starting sword in slot 1 gives "02 Wood sword Lv1".
        std::snprintf(expected, sizeof expected, "%02d Wood sword Lv%d", c.owned, c.owned - 1);
        EXPECT_EQ(last->GetLeftText(), expected);
        // The first owned row comes after the create row if there is one. It is the bare piece in
        // slot 0, whose text has no level.
        EXPECT_EQ(rows[c.createRow ? 1 : 0]->GetLeftText().find(" Lv"), std::string::npos);
        CloseAndSettle();
    }
}

// The set array is brought up to three sets before set 1 is given a weapon, because the new set
// must exist first. The set stores a slot index, here 2, and not the piece itself.
TEST_F(EquipLists, TheSetListHasARowPerSetAndTheBoardNamesTheSetsPiecesCut) {
    PlayerSaveData& player = G().GetPlayerSD();
    player.mMaxEquipSetNum = 3;
    player.CheckEquipSetArray();
    player.mEquipSetIndex = 1;
    Weapons().SetDataValue(2, Weapon(WeaponId::ELEMENTALROD, 1));
    player.SetEquipSetIndexes(1, EquipPartId::WEAPON, 2);
    for (bool eng : {true, false}) {
        English(eng);
        OpenAndSettle([&] { popups->OpenPopupSelectEquipSet(); });
        EXPECT_EQ(ShownLeftTexts(), (eng ? std::vector<std::string>{"Set.1", "Set.2", "Set.3"}
                                         : std::vector<std::string>{"装備セット No.1", "装備セット No.2", "装備セット No.3"}));
        // The board opens under the current set's row, which alone is selected.
        ASSERT_EQ(list->EQUIP_SET_DETAIL_BOARD->GetTargetBtn(), Row(1));
        EXPECT_TRUE(SameColor(Row(1)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_ON));
        EXPECT_TRUE(SameColor(Row(0)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_OFF));
        // "Elemental rod" / "エレメンタルロッド": 12 and 8 characters, no ellipsis.
        EXPECT_EQ(list->EQUIP_SET_DETAIL_BOARD->TXT_PART_NAME[0]->GetText(), eng ? "Elemental ro" : "エレメンタルロッ");
        CloseAndSettle();
    }
}

// Opens the same list three times: before the dagger's materials were held, after, and once it is
// recorded as made. The recipe is absent, then listed with the label, then listed without it.
TEST_F(EquipLists, TheCreateListShowsSeenRecipesWithTheNewLabelUntilMade) {
    const WeaponParamData& dagger = WeaponParamMaster::GetParam(WeaponId::DAGGER);
    const std::string name = dagger.GetName(true);
    OpenAndSettle([&] { popups->OpenPopupSelectCreate(EquipPartId::WEAPON, true); });
    for (const std::string& text : ShownLeftTexts()) EXPECT_NE(text, name);
    CloseAndSettle();
    // Holding the materials is what makes the recipe count as seen; nothing else changes between
    // the two openings.
    GiveRecipe(dagger);
    OpenAndSettle([&] { popups->OpenPopupSelectCreate(EquipPartId::WEAPON, true); });
    PopupGeneralButton* row = nullptr;
    for (PopupGeneralButton* b : list->GetShownButtons())
        if (b->GetLeftText() == name) row = b;
    ASSERT_NE(row, nullptr);
    // Makes sure the label is shown for a piece not yet made, so that its disappearance later can
    // only come from the flag set below.
    ASSERT_FALSE(G().GetRecordSD().IsCreated(WeaponId::DAGGER));
    EXPECT_EQ(row->GetEquipmentStatus().GetLevel(), 1);
    EXPECT_TRUE(row->IMG_NEW_LABEL->GetObject()->IsActiveSelf());
    CloseAndSettle();
    G().GetRecordSD().SetCreateFlg(WeaponId::DAGGER, true);
    OpenAndSettle([&] { popups->OpenPopupSelectCreate(EquipPartId::WEAPON, true); });
    for (PopupGeneralButton* b : list->GetShownButtons()) {
        if (b->GetLeftText() == name) {
            EXPECT_FALSE(b->IMG_NEW_LABEL->GetObject()->IsActiveSelf());
        }
    }
}

// The level-up row of a level-5 bronze sword under each upgrade cap, with
// the extension's top level T.
TEST_F(EquipLists, TheLevelUpRowFollowsTheUpgradeCap) {
    // The top level is read from the extension table, so the third case follows the table if its
    // maximum is changed.
    const int top = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND).mMaxLevel;
    struct Case {
        int level, cap;
        const char* left;
        int boardLevel;  // the level the board shows
        bool buttons;    // whether the board offers the upgrade
    } cases[] = {
        {5, 9, "Bronze sword Lv5 → Lv6", 6, true},
        {9, 9, "Bronze sword Lv Max", 10, true}, // asks to raise the cap when pressed
        {top, top, "Bronze sword Lv Max", top, false},
    };
    G().GetMaterialSD().SetHasNum(MaterialId::COIN, 100000);
    for (const Case& c : cases) {
        // The extension's level is the highest level a piece may have now, and it can itself be
        // raised up to its own top. A level-9 sword under cap 9 therefore reads "Lv Max" but still
        // shows level 10 and the buttons; at the top level nothing is left to raise and the
        // buttons go.
        G().GetExtensionSD().SetLevel(ExtensionId::EQUIPUPGRADEEXTEND, c.cap);
        // Slot 1 is overwritten with the sword in question, and the upgrade list is then opened
        // for that same slot.
        Weapons().SetDataValue(1, Weapon(WeaponId::BRONZESWORD, c.level));
        OpenAndSettle([&] { popups->OpenPopupSelectUpgrade(EquipPartId::WEAPON, 1); });
        ASSERT_EQ(Row(0)->GetPgbType(), PopupGeneralButton::UPGRADE_SELECT);
        EXPECT_EQ(Row(0)->GetLeftText(), c.left);
        EXPECT_EQ(Row(0)->GetEquipmentStatus().GetLevel(), c.boardLevel) << c.left;
        EXPECT_EQ(list->UPGRADE_DETAIL_BOARD->GetTargetBtn(), Row(0));
        EXPECT_EQ(list->UPGRADE_DETAIL_BOARD->UPGRADE_BUTTONS->IsActiveSelf(), c.buttons) << c.left;
        EXPECT_TRUE(SameColor(Row(0)->IMG_BACK->GetColor(), GameConst::BTN_COLOR_UPGRADE_ON));
        CloseAndSettle();
    }
}

// Row 0 is the plain level-up; the rows after it are the evolutions. They stay unknown until their
// materials were seen, and tapping one must neither select it nor move the board.
TEST_F(EquipLists, EvolutionsOfUnseenMaterialsAreUnknownRowsThatRefuse) {
    Weapons().SetDataValue(1, Weapon(WeaponId::BRONZESWORD, 5));
    OpenAndSettle([&] { popups->OpenPopupSelectUpgrade(EquipPartId::WEAPON, 1); });
    std::vector<PopupGeneralButton*> rows = list->GetShownButtons();
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetPgbType(), PopupGeneralButton::UNKNOWN_EQUIPMENT);
        EXPECT_EQ(rows[i]->GetLeftText(), "???");
    }
    Tap(list->SCROLL_CONTENT, "Row1");
    EXPECT_EQ(sound.Count(SoundId::SE_NG), 1);
    EXPECT_EQ(list->UPGRADE_DETAIL_BOARD->GetTargetBtn(), Row(0)); // the board stays where it was
    CloseAndSettle();
    // Once the long sword's materials were seen it is offered at the owned level.
    GiveRecipe(WeaponParamMaster::GetParam(WeaponId::LONGSWORD));
    // The second half runs in Japanese, so the unknown rows are checked in their full-width
    // spelling as well.
    English(false);
    OpenAndSettle([&] { popups->OpenPopupSelectUpgrade(EquipPartId::WEAPON, 1); });
    bool offered = false;
    for (PopupGeneralButton* b : list->GetShownButtons()) {
        if (b->GetPgbType() == PopupGeneralButton::UNKNOWN_EQUIPMENT) {
            EXPECT_EQ(b->GetLeftText(), "？？？");
        }
        // Looks for both the id and the row type. Evolutions whose materials are still unseen
        // remain unknown rows beside it, and the offered one keeps the sword's level 5.
        if (b->GetEquipmentStatus().GetEquipmentId() == WeaponId::LONGSWORD && b->GetPgbType() == PopupGeneralButton::UPGRADE_SELECT) {
            offered = true;
            EXPECT_EQ(b->GetLeftText(), "ロングソード Lv5");
        }
    }
    EXPECT_TRUE(offered);
}

TEST_F(EquipLists, TheCreateBoardShowsEachCostRedOnlyWhenShortAndRefusesWithoutPaying) {
    const WeaponParamData& bronze = WeaponParamMaster::GetParam(WeaponId::BRONZESWORD);
    GiveRecipe(bronze);
    const MaterialId::ID first = bronze.GetNeedMaterialId(0);
    const int need = bronze.GetNeedMaterialNum(0);
    // One fewer than needed, set after GiveRecipe, which would otherwise fill it up again. With
    // enough coins and the other materials complete, this is the only cost that falls short.
    Materials().SetHasNum(first, need - 1);
    Materials().SetHasNum(MaterialId::COIN, bronze.GetPrice() + 7);
    OpenAndSettle([&] { popups->OpenPopupSelectCreate(EquipPartId::WEAPON, false); });
    int rowIndex = -1;
    const std::vector<PopupGeneralButton*> rows = list->GetShownButtons();
    // The rows are named by their position, "Row" and an index, so the sword's index is searched
    // for first instead of being assumed.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->GetEquipmentStatus().GetEquipmentId() == WeaponId::BRONZESWORD) rowIndex = static_cast<int>(i);
    ASSERT_GE(rowIndex, 0);
    Tap(list->SCROLL_CONTENT, "Row" + std::to_string(rowIndex));
    EXPECT_EQ(sound.Count(SoundId::SE_OK), 1);
    CreateDetailBoard* board = list->CREATE_DETAIL_BOARD;
    CraftBoardParts& p = board->PARTS;
    const engine::Color white = engine::Color::White();
    EXPECT_EQ(p.TXT_COIN->GetText(), std::to_string(bronze.GetPrice() + 7) + "G / " + std::to_string(bronze.GetPrice()) + "G");
    EXPECT_TRUE(SameColor(p.TXT_COIN->GetColor(), white));
    // Only the short material's name and value leave white. The coins are sufficient and must stay
    // white on the same board.
    EXPECT_EQ(p.LIST_TXT_MATERIAL_VALUE[0]->GetText(), std::to_string(need - 1) + " / " + std::to_string(need));
    EXPECT_FALSE(SameColor(p.LIST_TXT_MATERIAL_VALUE[0]->GetColor(), white));
    EXPECT_FALSE(SameColor(p.LIST_TXT_MATERIAL_NAME[0]->GetColor(), white));
    EXPECT_TRUE(p.LIST_IMG_MATERIAL_ICON[0]->GetObject()->IsActiveSelf());
    // The bronze sword's third slot is empty: no icon, no texts.
    for (int s = 0; s < 3; ++s)
        if (bronze.GetNeedMaterialId(s) == MaterialId::ZERO) {
            EXPECT_FALSE(p.LIST_IMG_MATERIAL_ICON[s]->GetObject()->IsActiveSelf());
            EXPECT_EQ(p.LIST_TXT_MATERIAL_VALUE[s]->GetText(), "");
        }
    EXPECT_FALSE(p.TXT_STATUS->GetText().empty());
    EXPECT_EQ(p.TXT_SKILL_PT->GetText().rfind("[Skill pt] ", 0), 0u);
    // Both create buttons are tried. Two refusal sounds with an unchanged piece count and
    // unchanged coins show that neither paid or made anything before it noticed the shortage.
    const int before = Weapons().CountDataNum();
    Tap(board->GetObject(), "BtnCreateProcess");
    Tap(board->GetObject(), "BtnCreateAndEquip");
    EXPECT_EQ(sound.Count(SoundId::SE_NG), 2);
    EXPECT_EQ(Weapons().CountDataNum(), before);
    EXPECT_EQ(Materials().GetCoinNum(), bronze.GetPrice() + 7);
}

// Follows the new piece through four places: the box slot the current set points to, the shared
// hero status, the screen that presents it, and the files read back after the list has closed.
TEST_F(EquipLists, CreateAndEquipWearsTheNewPieceShowsItAndIsOnDiskAfterTheListCloses) {
    const WeaponParamData& bronze = WeaponParamMaster::GetParam(WeaponId::BRONZESWORD);
    GiveRecipe(bronze);
    // Exactly the price, so the coin count must end at 0 and a price of one coin more would
    // already be refused.
    Materials().SetHasNum(MaterialId::COIN, bronze.GetPrice());
    OpenAndSettle([&] { popups->OpenPopupSelectCreate(EquipPartId::WEAPON, false); });
    int rowIndex = -1;
    const std::vector<PopupGeneralButton*> rows = list->GetShownButtons();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->GetEquipmentStatus().GetEquipmentId() == WeaponId::BRONZESWORD) rowIndex = static_cast<int>(i);
    ASSERT_GE(rowIndex, 0);
    Tap(list->SCROLL_CONTENT, "Row" + std::to_string(rowIndex));
    // The header compares the current status with the piece put on.
    ASSERT_NE(header->HERO_EQUIP_INFO_BOARD->GetNextStatus(), header->HERO_EQUIP_INFO_BOARD->GetNowStatus());
    Tap(list->CREATE_DETAIL_BOARD->GetObject(), "BtnCreateAndEquip");
    EXPECT_EQ(sound.Count(SoundId::SE_CREATE), 1);
    EXPECT_EQ(Materials().GetCoinNum(), 0);
    // The set holds a slot index, so the new sword is found by way of it: first the slot, then the
    // weapon id inside its packed value.
    const int at = G().GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::WEAPON);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(Weapons().GetDataValue(at)), WeaponId::BRONZESWORD);
    EXPECT_EQ(Shared().GetEquipmentStatus(EquipPartId::WEAPON).GetEquipmentId(), WeaponId::BRONZESWORD);
    NewEquipScreen* screen = list->CREATE_DETAIL_BOARD->NEW_EQUIP_SCREEN;
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->TXT_NAME->GetText(), "Bronze sword");
    // Back to the equipment list, which the menu closes.
    Settle();
    // Creating leads back from the create list to the equipment list. The change is still expected
    // to be written when that second list closes.
    EXPECT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_EQUIPMENT);
    CloseAndSettle();
    Reload();
    // Asked again after the reload, because the earlier index came from memory and this one has to
    // come from disk.
    const int saved = G().GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::WEAPON);
    EXPECT_EQ(EquipmentSaveData::DataValue2WeaponId(G().GetEquipmentSD(EquipPartId::WEAPON)->GetDataValue(saved)),
              WeaponId::BRONZESWORD);
    EXPECT_TRUE(G().GetRecordSD().IsCreated(WeaponId::BRONZESWORD));
}

TEST_F(EquipLists, TheHeaderColoursEachValueByHowThePieceChangesIt) {
    // A bronze sword against the bare hand: more attack; the hand weighs nothing.
    Weapons().SetDataValue(2, Weapon(WeaponId::BRONZESWORD, 20));
    OpenAndSettle([&] { popups->OpenPopupSelectEquipment(EquipPartId::WEAPON); });
    HeroEquipInfoBoard* info = header->HERO_EQUIP_INFO_BOARD;
    const HeroStatusData& now = Shared();
    Tap(list->SCROLL_CONTENT, "Row3"); // create row, the two bare pieces, then the sword
    ASSERT_EQ(list->EQUIPMENT_DETAIL_BOARD->GetTargetBtn(), Row(3));
    const HeroStatusData& next = list->GetNextHeroStatus();
    // The colour checks mean something only if the sword really gives more attack, so that is
    // asserted first. The weight is treated the same way further down.
    ASSERT_GT(next.mAttackPower, now.mAttackPower);
    info->SetPageIndex(0);
    // SetPageIndex is followed by this call so that the texts and colours are filled for the page
    // just chosen.
    info->UpdatePageItems();
    EXPECT_EQ(info->LIST_TXT_STATUS_VALUE[1]->GetText(), std::to_string(next.mAttackPower));
    EXPECT_TRUE(SameColor(info->LIST_TXT_STATUS_VALUE[1]->GetColor(), HeroEquipInfoBoard::GOOD_COLOR));
    EXPECT_TRUE(SameColor(info->LIST_TXT_STATUS_LABEL[0]->GetColor(), HeroEquipInfoBoard::NORMAL_COLOR));
    // Friction and weight read the other way: more is bad.
    auto expect = [](int nowV, int nextV, bool lowerIsGood) {
        // Equal values stay neutral; otherwise the direction decides. With lowerIsGood, going from
        // 5 to 3 is good and from 5 to 7 is bad; without it the two swap.
        if (nowV == nextV) return HeroEquipInfoBoard::NORMAL_COLOR;
        return (nextV < nowV) == lowerIsGood ? HeroEquipInfoBoard::GOOD_COLOR : HeroEquipInfoBoard::BAD_COLOR;
    };
    EXPECT_TRUE(SameColor(info->LIST_TXT_STATUS_VALUE[5]->GetColor(), expect(now.mFrictionValue, next.mFrictionValue, true)));
    info->BtnNextPage();
    // The hand weighs less than the sword, so the greater number has to be marked as bad here.
    ASSERT_GT(next.mWeight, now.mWeight);
    EXPECT_TRUE(SameColor(info->LIST_TXT_STATUS_LABEL[0]->GetColor(), HeroEquipInfoBoard::BAD_COLOR));
    EXPECT_EQ(info->LIST_TXT_STATUS_LABEL[2]->GetText(), "- Bronze sword");
    // Closing the board compares nothing.
    Tap(list->SCROLL_CONTENT, "Row3");
    EXPECT_EQ(info->GetNextStatus(), info->GetNowStatus());
    EXPECT_TRUE(SameColor(info->LIST_TXT_STATUS_LABEL[0]->GetColor(), HeroEquipInfoBoard::NORMAL_COLOR));
    info->BtnNextPage();
}

// Trying a piece must leave no trace once the list is left without equipping it. The first part
// leaves by the back button from a list opened out of another; the second changes the hero's
// status directly and leaves the put-back to the closing list.
TEST_F(EquipLists, APieceTriedOnLeavesNothingBehindWhenTheSetOrShopListCloses) {
    Weapons().SetDataValue(2, Weapon(WeaponId::BRONZESWORD, 20));
    // The attack with the saved set on. It is compared again after each closing, so it has to be
    // taken before anything is tried.
    const int attack = Shared().mAttackPower;
    // Tried in the equipment list, reached from the set list and left by back.
    OpenAndSettle([&] { popups->OpenPopupSelectEquipSet(); });
    Tap(list->EQUIP_SET_DETAIL_BOARD->GetObject(), "BtnWeapon");
    Settle();
    ASSERT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_EQUIPMENT);
    Tap(list->SCROLL_CONTENT, "Row3");
    popups->BtnBack();
    Settle();
    ASSERT_EQ(list->GetCurrentType(), PopupGeneralButtonList::SELECT_EQUIP_SET);
    CloseAndSettle();
    EXPECT_EQ(Shared().mAttackPower, attack);
    // Tried on the hero itself (as the collection's pages do) while a list is
    // open: closing the list puts the set back on, numbers and skills too.
    for (auto open : {&PopupManager::OpenPopupSelectShop, &PopupManager::OpenPopupSelectEquipSet}) {
        OpenAndSettle([&] { (popups->*open)(); });
        EquipmentStatusData tried;
        tried.InitEquipmentStatusData(EquipPartId::WEAPON, Weapon(WeaponId::BRONZESWORD, 20));
        Shared().ChangeEquipment(tried);
        // Changing the piece alone is not enough: the totals are worked out again here. The check
        // after it makes sure the attack really moved, since otherwise finding the old number
        // later would prove nothing.
        Shared().RefreshHeroStatusData();
        ASSERT_NE(Shared().mAttackPower, attack);
        CloseAndSettle();
        EXPECT_EQ(Shared().mAttackPower, attack);
        EXPECT_EQ(Shared().GetEquipmentStatus(EquipPartId::WEAPON).GetEquipmentId(),
                  G().GetEquipmentStatusBySet(0, EquipPartId::WEAPON).GetEquipmentId());
        // The hero in the field is asked as well, so the put-back has to reach its status and not
        // only the shared one.
        EXPECT_EQ(world->UNIT_HERO->GetStatus()->mAttackPower, attack);
    }
}

// A change reserved in each list kind and the way the player leaves it.
TEST_F(EquipLists, AChangeMadeInAnyListIsOnDiskOnceThePopupHasClosed) {
    struct Case {
        const char* what;
        std::function<void(EquipLists&)> act;
        std::function<void()> check; // after a restart
    };
    const Case cases[] = {
        {"equip in the equipment list, closed from the set list",
         [](EquipLists& t) {
             t.OpenAndSettle([&] { t.popups->OpenPopupSelectEquipment(EquipPartId::WEAPON); });
             // Row 0 creates, and rows 1 to 3 are box slots 0 to 2, so this is the bronze sword
             // put into slot 2.
             Tap(t.list->SCROLL_CONTENT, "Row3");
             Tap(t.list->EQUIPMENT_DETAIL_BOARD->GetObject(), "BtnEquip");
             t.Settle();
             t.CloseAndSettle();
         },
         [] { EXPECT_EQ(G().GetPlayerSD().GetIndexAtCurrentEquipSet(EquipPartId::WEAPON), 2); }},
        {"level-up, closed from the upgrade list itself",
         [](EquipLists& t) {
             t.OpenAndSettle([&] { t.popups->OpenPopupSelectUpgrade(EquipPartId::WEAPON, 2); });
             // Raises the sword from the level 3 it is given below to 4, the level the check
             // expects after the reload.
             Tap(t.list->UPGRADE_DETAIL_BOARD->GetObject(), "UpgradeButtons/BtnUpgradeProcess");
             t.Settle();
             t.CloseAndSettle();
         },
         [] { EXPECT_EQ(EquipmentSaveData::DataValue2Level(G().GetEquipmentSD(EquipPartId::WEAPON)->GetDataValue(2)), 4); }},
        {"sale, closed from the reopened equipment list",
         [](EquipLists& t) {
             t.OpenAndSettle([&] { t.popups->OpenPopupSelectEquipment(EquipPartId::WEAPON); });
             Tap(t.list->SCROLL_CONTENT, "Row3");
             Tap(t.list->EQUIPMENT_DETAIL_BOARD->GetObject(), "BtnSell");
             // The sale waits for the yes. Of the three pieces in the box two are left, the two
             // from the fresh save.
             t.confirm->BtnOk();
             t.Settle();
             t.CloseAndSettle();
         },
         [] { EXPECT_EQ(G().GetEquipmentSD(EquipPartId::WEAPON)->CountDataNum(), 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapons().SetDataValue(2, Weapon(WeaponId::BRONZESWORD, 3));
        Materials().SetHasNum(MaterialId::COIN, 100000);
        // Ten times the recipe and plenty of coins, so no case fails for want of materials.
        GiveRecipe(WeaponParamMaster::GetParam(WeaponId::BRONZESWORD), 10);
        // The starting state goes to disk first. What the check finds changed after the reload
        // must then have been written by the popup's own closing.
        SaveEverything();
        c.act(*this);
        EXPECT_FALSE(popups->IsOpenPopup());
        Reload();
        c.check();
        // A fresh start for the next case.
        Global::ResetInstance();
        // The folder is emptied between two resets. The second makes sure the next case starts
        // from the empty folder and not from an instance that still knows the old files.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Global::ResetInstance();
    }
}
