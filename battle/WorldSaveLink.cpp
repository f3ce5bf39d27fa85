// SPDX-License-Identifier: MIT
#include "battle/WorldSaveLink.h"

#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "quests/QuestResultData.h"
#include "save/Global.h"

#include <algorithm>

namespace {
// Counts SaveAllSD calls in memory. The separate star save in UpdateStarNum is not included.
int gSaveCount = 0;

// Adds in 64 bits so the sum cannot overflow before it is clamped: 5 added to one below the
// maximum gives the maximum, and 3 plus -5 gives 0.
int AddCapped(int a, int b) {
    long long v = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(v, 0, GameConst::MAX_INT_VALUE));
}

// Looks the instance up on each use instead of keeping a reference, so calls made after Reset
// reach the new one.
Global& G() { return Global::Instance(); }
} // namespace

int WorldSaveLink::GetPullLength() { return G().GetSystemSD().mPullLength; }
bool WorldSaveLink::GetPullReverseFlg() { return G().GetSystemSD().mPullReverseFlg; }
int WorldSaveLink::GetTipsIndex() { return G().GetSystemSD().mTipsIndex; }
bool WorldSaveLink::GetReviewRequestFlg() { return G().GetSystemSD().mReviewRequestFlg; }
int WorldSaveLink::GetTotalQuestNum() { return G().GetSystemSD().mTotalQuestNum; }
int WorldSaveLink::GetTotalKillNum() { return G().GetSystemSD().mTotalKillNum; }
int WorldSaveLink::GetEquipSetIndex() { return G().GetPlayerSD().mEquipSetIndex; }
EquipSetSource& WorldSaveLink::GetEquipSets() { return G(); }
int WorldSaveLink::GetCollaboId() { return G().GetShareData().mCollaboId; }

std::string WorldSaveLink::GetPlayerName() {
    const std::string& name = G().GetSystemSD().mPlayerName;
    if (!name.empty()) return name;
    return G().IsEnglish() ? GameConst::DEFAULT_PLAYER_NAME_ENG : GameConst::DEFAULT_PLAYER_NAME_JPN;
}

// Creates the status on first use, so callers do not get null, and later calls return the same
// object. What one caller changes, such as the HP during a quest, the others see.
std::shared_ptr<HeroStatusData> WorldSaveLink::GetShareHeroStatusData() {
    auto& p = G().GetShareData().mHeroStatusData;
    if (!p) p = std::make_shared<HeroStatusData>();
    return p;
}

std::shared_ptr<QuestResultData> WorldSaveLink::GetShareQuestResultData() {
    auto& p = G().GetShareData().mQuestResultData;
    if (!p) p = std::make_shared<QuestResultData>();
    return p;
}

void WorldSaveLink::AddMaterialHasNum(MaterialId::ID id, int num) { G().GetMaterialSD().AddHasNum(id, num); }
int WorldSaveLink::GetMaterialHasNum(MaterialId::ID id) { return G().GetMaterialSD().GetHasNum(id); }

bool WorldSaveLink::UpdateStarNum(int rank, int stageIndex, int starNum) {
    StarSaveData& stars = G().GetStarSD();
    // Without a better result nothing is written and the rank's sum stays as it is.
    if (!stars.UpdateStarNum(rank, stageIndex, starNum)) return false;
    // A better star record is written at once, with the rank's new sum.
    stars.UpdateStarSum(rank);
    G().SaveStarSD();
    return true;
}

void WorldSaveLink::AddKillNum(MonsterId::ID id, int num) { G().GetRecordSD().AddKillNum(id, num); }
void WorldSaveLink::UpdateMaxComboNum(int combo) { G().GetRecordSD().UpdateMaxComboNum(combo); }

bool WorldSaveLink::UpdateColosseumScore(int score, int maxCombo, int playTime, const HeroStatusData& heroSt) {
    return G().GetRecordSD().UpdateColosseumScore(score, maxCombo, playTime, heroSt);
}

void WorldSaveLink::ResetLastNcmbAccessTime() { G().GetSystemSD().ResetLastNcmbAccessTime(); }

// Changes the totals in memory; a save must follow to keep them.
void WorldSaveLink::AddTotalQuestAndKill(int kills) {
    SystemSaveData& s = G().GetSystemSD();
    s.mTotalQuestNum = AddCapped(s.mTotalQuestNum, 1);
    s.mTotalKillNum = AddCapped(s.mTotalKillNum, kills);
}

// Marks the two files for saving but writes nothing itself, so it belongs before SaveAllSD.
void WorldSaveLink::ReserveRecordAndMaterialSave() {
    ShareData& share = G().GetShareData();
    share.SetSaveReserveFlg(SaveFileId::RECORD, true);
    share.SetSaveReserveFlg(SaveFileId::MATERIAL, true);
}

void WorldSaveLink::SaveAllSD() {
    // Counted before the save runs, so the number tells of calls, not of successful writes.
    ++gSaveCount;
    G().SaveAllSD();
}

int WorldSaveLink::GetSaveCount() { return gSaveCount; }

// A status or result that a world still holds stays alive through its shared pointer, but is no
// longer the shared one. Fetch these and the reference from GetEquipSets again afterwards.
void WorldSaveLink::Reset() {
    gSaveCount = 0;
    Global::ResetInstance();
}
