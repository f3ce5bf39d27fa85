// SPDX-License-Identifier: MIT
#pragma once
#include "ids/MaterialId.h"
#include "ids/MonsterId.h"

#include <map>
#include <memory>
#include <string>

class EquipSetSource;
class HeroStatusData;
class QuestResultData;

// What the battle world reads from and writes to the saved records and the
// shared data: the settings of the charge ring, the tips index, the review
// flag, the quest and kill totals, the equipment set in use, the materials
// picked up, the stars and kill records, and saving.
//
// All of it lives in the save store's records and shared data.
class WorldSaveLink {
public:
    static int GetPullLength();
    static bool GetPullReverseFlg();
    static int GetTipsIndex();
    static bool GetReviewRequestFlg();
    static int GetTotalQuestNum();
    static int GetTotalKillNum();
    static int GetEquipSetIndex();
    // The pieces each equipment set wears.
    static EquipSetSource& GetEquipSets();
    // The collaboration that the player's name unlocked (0 for none).
    static int GetCollaboId();
    // The player's name from the settings; the language's default name when
    // it is empty.
    static std::string GetPlayerName();
    static std::shared_ptr<HeroStatusData> GetShareHeroStatusData();
    static std::shared_ptr<QuestResultData> GetShareQuestResultData();

    static void AddMaterialHasNum(MaterialId::ID id, int num);
    static int GetMaterialHasNum(MaterialId::ID id);
    // Returns whether the stage's stars went up.
    static bool UpdateStarNum(int rank, int stageIndex, int starNum);
    static void AddKillNum(MonsterId::ID id, int num);
    static void UpdateMaxComboNum(int combo);
    // Returns whether this is a new best.
    static bool UpdateColosseumScore(int score, int maxCombo, int playTime, const HeroStatusData& heroSt);
    static void ResetLastNcmbAccessTime();
    static void AddTotalQuestAndKill(int kills);
    static void ReserveRecordAndMaterialSave();
    static void SaveAllSD();
    // How often the reserved files were written (for checks of the end of a quest).
    static int GetSaveCount();

    // Test support: forgets the loaded records, so that the next use loads
    // again from the data folder (a new game in an empty folder).
    static void Reset();
};
