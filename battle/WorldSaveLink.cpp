#include "battle/WorldSaveLink.h"

#include "equipment/HeroStatusData.h"
#include "frame/GameConst.h"
#include "quests/QuestResultData.h"

#include <algorithm>

namespace {
struct State {
    int totalQuestNum = 0;
    int totalKillNum = 0;
    std::map<MaterialId::ID, int> materials;
    std::map<int, int> stars; // rank * 100 + stage index -> stars
    std::map<MonsterId::ID, int> kills;
    int maxCombo = 0;
    int colosseumBest = 0;
    int saveCount = 0;
    std::shared_ptr<HeroStatusData> hero;
    std::shared_ptr<QuestResultData> result;
};

State& S() {
    static State s;
    return s;
}

int AddCapped(int a, int b) {
    long long v = static_cast<long long>(a) + b;
    return static_cast<int>(std::min<long long>(v, GameConst::MAX_INT_VALUE));
}
} // namespace

int WorldSaveLink::GetPullLength() { return 100; }
bool WorldSaveLink::GetPullReverseFlg() { return false; }
int WorldSaveLink::GetTipsIndex() { return 0; }
bool WorldSaveLink::GetReviewRequestFlg() { return false; }
int WorldSaveLink::GetTotalQuestNum() { return S().totalQuestNum; }
int WorldSaveLink::GetTotalKillNum() { return S().totalKillNum; }
int WorldSaveLink::GetEquipSetIndex() { return 0; }

std::shared_ptr<HeroStatusData> WorldSaveLink::GetShareHeroStatusData() {
    if (!S().hero) S().hero = std::make_shared<HeroStatusData>();
    return S().hero;
}

std::shared_ptr<QuestResultData> WorldSaveLink::GetShareQuestResultData() {
    if (!S().result) S().result = std::make_shared<QuestResultData>();
    return S().result;
}

void WorldSaveLink::AddMaterialHasNum(MaterialId::ID id, int num) { S().materials[id] = AddCapped(S().materials[id], num); }
int WorldSaveLink::GetMaterialHasNum(MaterialId::ID id) {
    auto it = S().materials.find(id);
    return it == S().materials.end() ? 0 : it->second;
}

bool WorldSaveLink::UpdateStarNum(int rank, int stageIndex, int starNum) {
    int& s = S().stars[rank * 100 + stageIndex];
    if (starNum <= s) return false;
    s = starNum;
    return true;
}

void WorldSaveLink::AddKillNum(MonsterId::ID id, int num) { S().kills[id] = AddCapped(S().kills[id], num); }
void WorldSaveLink::UpdateMaxComboNum(int combo) { S().maxCombo = std::max(S().maxCombo, combo); }

bool WorldSaveLink::UpdateColosseumScore(int score, int, int) {
    if (score <= S().colosseumBest) return false;
    S().colosseumBest = score;
    return true;
}

void WorldSaveLink::ResetLastNcmbAccessTime() {}

void WorldSaveLink::AddTotalQuestAndKill(int kills) {
    S().totalQuestNum = AddCapped(S().totalQuestNum, 1);
    S().totalKillNum = AddCapped(S().totalKillNum, kills);
}

void WorldSaveLink::ReserveRecordAndMaterialSave() {}
void WorldSaveLink::SaveAllSD() { ++S().saveCount; }
int WorldSaveLink::GetSaveCount() { return S().saveCount; }

void WorldSaveLink::Reset() { S() = State(); }
