// SPDX-License-Identifier: MIT
// The equipment lists through the buttons a finger presses: selling writes
// the sale when the list closes and every set keeps wearing a real piece,
// a second upgrade press while the list reopens pays nothing.
#include "PopupFixture.h"

#include "equipment/EquipmentCraftUtil.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/UpgradeDetailBoard.h"
#include "save/EquipmentSaveData.h"

using popuptest::Popups;

namespace {
EquipmentSaveData& Shields() { return *Global::Instance().GetEquipmentSD(EquipPartId::SHIELD); }
// A shield box of three: the bare piece, a level-5 shield id 4, a shield id 5.
void ThreeShields() {
    EquipmentSaveData& box = Shields();
    box.mMaxDataNum = 9;
    box.CheckDataValueArray();
    box.SetDataValue(1, EquipmentSaveData::CreateDataValue(4, 5, 0));
    box.SetDataValue(2, EquipmentSaveData::CreateDataValue(5, 1, 0));
}
} // namespace

TEST_F(Popups, SellingTheWornPieceMovesEverySetToARealPieceAndIsOnDiskAfterTheListCloses) {
    ThreeShields();
    PlayerSaveData& player = Global::Instance().GetPlayerSD();
    player.mMaxEquipSetNum = 3;
    player.CheckEquipSetArray();
    player.SetEquipSetIndexes(0, EquipPartId::SHIELD, 1);
    player.SetEquipSetIndexes(1, EquipPartId::SHIELD, 2);
    player.SetEquipSetIndexes(2, EquipPartId::SHIELD, 1);
    Global::Instance().GetMaterialSD().SetHasNum(MaterialId::COIN, 0);
    OpenAndSettle([&] { popups->OpenPopupSelectEquipment(EquipPartId::SHIELD); });
    // Row 0 is the create row; row 2 the shield at place 1.
    ASSERT_EQ(Row(0)->GetPgbType(), PopupGeneralButton::EQUIPMENT_CREATE);
    Tap(list->SCROLL_CONTENT, "Row2");
    ASSERT_EQ(list->EQUIPMENT_DETAIL_BOARD->GetTargetBtn(), Row(2));
    Tap(list->SCROLL_CONTENT, "EquipmentDetailBoard/BtnSell");
    ASSERT_TRUE(confirm->IsOpen());
    confirm->BtnOk();
    EXPECT_EQ(sound.Count(SoundId::SE_SALE), 1);
    EXPECT_GT(Global::Instance().GetMaterialSD().GetCoinNum(), 0);
    for (int set = 0; set < 3; ++set) {
        const int at = player.GetIndexAtEquipSet(set, EquipPartId::SHIELD);
        EXPECT_GT(Shields().GetDataValue(at), 0) << "set " << set << " wears an empty place";
    }
    EXPECT_EQ(player.GetIndexAtEquipSet(0, EquipPartId::SHIELD), 0);
    EXPECT_EQ(player.GetIndexAtEquipSet(1, EquipPartId::SHIELD), 1);
    // The list gives way to the reopened list: the sale is written then.
    StepPopups(0.05f, 10);
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetEquipmentSD(EquipPartId::SHIELD)->CountDataNum(), 2);
}

TEST_F(Popups, ASecondUpgradePressWhileTheListReopensPaysNothing) {
    ThreeShields();
    MaterialSaveData& m = Global::Instance().GetMaterialSD();
    m.SetHasNum(MaterialId::COIN, 100000);
    for (int id = MaterialId::STONE; id < MaterialId::NUM; ++id) m.SetHasNum(id, 50);
    OpenAndSettle([&] { popups->OpenPopupSelectUpgrade(EquipPartId::SHIELD, 1); });
    ASSERT_EQ(list->UPGRADE_DETAIL_BOARD->GetTargetBtn(), Row(0));
    Tap(list->SCROLL_CONTENT, "UpgradeDetailBoard/UpgradeButtons/BtnUpgradeProcess");
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(Shields().GetDataValue(1)), 6);
    const long long coins = m.GetCoinNum();
    // The closing animation has not ended: the old board is still pressable.
    Tap(list->SCROLL_CONTENT, "UpgradeDetailBoard/UpgradeButtons/BtnUpgradeProcess");
    EXPECT_EQ(m.GetCoinNum(), coins);
    EXPECT_EQ(EquipmentSaveData::DataValue2Level(Shields().GetDataValue(1)), 6);
    EXPECT_EQ(sound.Count(SoundId::SE_NG), 1);
}

// The detail board shows what the sale's rule answers: with the bare piece
// gone from place 0, or the place holding another piece by the time the
// question is answered, the press is refused and nothing is sold or paid.
TEST_F(Popups, TheDetailBoardShowsARefusedSaleAndSellsNothing) {
    struct Case {
        const char* what;
        bool bareGone;     // place 0 holds a real piece when the list opens
        bool changedUnder; // place 1 changes while the question is open
    } cases[] = {
        {"no bare piece to fall back to", true, false},
        {"the piece changed under the question", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeShields();
        Shields().SetDataValue(0, c.bareGone ? EquipmentSaveData::CreateDataValue(6, 1, 0) : EquipmentSaveData::BARE_DATA_VALUE);
        MaterialSaveData& m = Global::Instance().GetMaterialSD();
        m.SetHasNum(MaterialId::COIN, 0);
        OpenAndSettle([&] { popups->OpenPopupSelectEquipment(EquipPartId::SHIELD); });
        const int ng = sound.Count(SoundId::SE_NG);
        Tap(list->SCROLL_CONTENT, "Row2");
        ASSERT_EQ(list->EQUIPMENT_DETAIL_BOARD->GetTargetBtn(), Row(2));
        Tap(list->SCROLL_CONTENT, "EquipmentDetailBoard/BtnSell");
        ASSERT_TRUE(confirm->IsOpen());
        if (c.changedUnder) Shields().SetDataValue(1, EquipmentSaveData::CreateDataValue(5, 3, 0));
        const std::vector<int> box = {Shields().GetDataValue(0), Shields().GetDataValue(1), Shields().GetDataValue(2)};
        confirm->BtnOk();
        EXPECT_EQ(sound.Count(SoundId::SE_NG), ng + 1);
        EXPECT_EQ(sound.Count(SoundId::SE_SALE), 0);
        EXPECT_EQ(m.GetCoinNum(), 0);
        EXPECT_EQ(std::vector<int>({Shields().GetDataValue(0), Shields().GetDataValue(1), Shields().GetDataValue(2)}), box);
        // The board stays on the piece: the list was not reopened.
        EXPECT_EQ(list->EQUIPMENT_DETAIL_BOARD->GetTargetBtn(), Row(2));
        popups->ClosePopup();
        StepPopups(0.05f, 10);
    }
}
