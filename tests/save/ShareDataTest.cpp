// SPDX-License-Identifier: MIT
// The run-wide shared data: what a new one holds and what clearing it keeps.
#include "equipment/HeroStatusData.h"
#include "quests/QuestResultData.h"
#include "save/ShareData.h"

#include <gtest/gtest.h>

// Pins down the starting state of ShareData and what InitShareData resets. The first test reads
// the members of a new object directly; the second sets the flags and the collaboration through
// the object, clears it, and reads the flags back through its query methods. Status and result
// must come through the clearing as the same objects.
TEST(ShareData, ANewOneHoldsAStatusAResultAndEveryFlagOff) {
    ShareData sd;
    // Readers may use the status and the result before any quest or menu
    // has filled them.
    ASSERT_NE(sd.mHeroStatusData, nullptr);
    // Fatal on null, because the next lines dereference it.
    ASSERT_NE(sd.mQuestResultData, nullptr);
    EXPECT_EQ(sd.mQuestResultData->mRank, 1);
    EXPECT_EQ(sd.mQuestResultData->mPerfectBonusRewardIndex, -1);

    // The size is checked first, since the loop below would pass on an empty map.
    EXPECT_EQ(sd.mSaveReserveFlgMap.size(), static_cast<size_t>(SaveFileId::NUM));
    for (const auto& [file, flg] : sd.mSaveReserveFlgMap) EXPECT_FALSE(flg) << file;
    EXPECT_EQ(sd.mEquipmentEditFlgMap.size(), static_cast<size_t>(EquipPartId::NUM));
    for (const auto& [part, flg] : sd.mEquipmentEditFlgMap) EXPECT_FALSE(flg) << part;
    EXPECT_EQ(sd.mCollaboId, CollaboId::ZERO);
}

TEST(ShareData, InitClearsTheFlagsAndTheCollaborationButKeepsStatusAndResult) {
    ShareData sd;
    // Copies of the pointers, so the end of the test compares identity and not contents.
    auto status = sd.mHeroStatusData;
    auto result = sd.mQuestResultData;
    // Each flag is switched on first; otherwise the checks after the clearing would pass even if
    // it did nothing.
    for (int f = SaveFileId::PLAYER; f < SaveFileId::NUM; ++f) sd.SetSaveReserveFlg(static_cast<SaveFileId::ID>(f), true);
    for (int p = EquipPartId::ZERO; p < EquipPartId::NUM; ++p) sd.SetEquipmentEditFlg(static_cast<EquipPartId::ID>(p), true);
    sd.mCollaboId = CollaboId::MOSSEL;
    sd.InitShareData();
    for (int f = SaveFileId::PLAYER; f < SaveFileId::NUM; ++f)
        EXPECT_FALSE(sd.IsReservedSave(static_cast<SaveFileId::ID>(f))) << f;
    for (int p = EquipPartId::ZERO; p < EquipPartId::NUM; ++p)
        EXPECT_FALSE(sd.IsEditedEquipment(static_cast<EquipPartId::ID>(p))) << p;
    EXPECT_EQ(sd.mCollaboId, CollaboId::ZERO);
    EXPECT_EQ(sd.mHeroStatusData, status);
    EXPECT_EQ(sd.mQuestResultData, result);
}
