// SPDX-License-Identifier: MIT
#include "bots/CareerStagePicker.h"

#include "bots/AutoOutfitter.h"
#include "equipment/MaterialParamMaster.h"
#include "bestiary/MonsterParamMaster.h"
#include "ids/GameConst.h"
#include "ids/MissionId.h"
#include "quests/ColosseumMaster.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"

#include <algorithm>
#include <vector>
#include <map>

namespace {
int Stars(int rank, int stageNo) { return Global::Instance().GetStarSD().GetStarNum(rank, stageNo - 1); }

bool HasMonsters(const StageParamData& p) {
    if (p.GetBossId() != MonsterId::ZERO) return true;
    for (int i = 0; i < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++i)
        if (p.GetZakoId(i) != MonsterId::ZERO) return true;
    return false;
}
} // namespace

void CareerStagePicker::FindFrontier(int& rank, int& stageNo) {
    rank = 1;
    stageNo = 1;
    int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r <= ranks; ++r) {
        int num = StageParamMaster::CountStageNum(r);
        for (int s = 1; s <= num; ++s) {
            rank = r;
            stageNo = s;
            if (Stars(r, s) == 0) return;
        }
    }
}

bool CareerStagePicker::FindHighestCleared(int& rank, int& stageNo) {
    bool found = false;
    int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r <= ranks; ++r)
        for (int s = 1; s <= StageParamMaster::CountStageNum(r); ++s)
            if (Stars(r, s) > 0) {
                rank = r;
                stageNo = s;
                found = true;
            }
    return found;
}

bool CareerStagePicker::IsColosseumOpen() {
    return Stars(GameConst::UNLOCK_COLOSSEUM_RANK, GameConst::UNLOCK_COLOSSEUM_STAGE_NO) > 0;
}

double CareerStagePicker::ColosseumWorth(int kills, const std::function<double(MonsterId::ID)>& killWorth) {
    const int slots = ColosseumMaster::ZAKO_ENTRY_NUM * ColosseumMaster::MNS_NUM_IN_BLOCK;
    // The worth of a kill drawn from slot b; the empty slot brings an ear
    // slime (1 in 5), a fluffy (2 in 5) or a slime (2 in 5).
    std::vector<double> slotWorth(static_cast<size_t>(slots));
    for (int b = 0; b < slots; ++b) {
        MonsterId::ID id = ColosseumMaster::GetZakoSlot(b);
        slotWorth[static_cast<size_t>(b)] =
            id != MonsterId::ZERO && id <= 66
                ? killWorth(id)
                : (killWorth(MonsterId::EARSLIME) + 2.0 * killWorth(MonsterId::FLUFFY) + 2.0 * killWorth(MonsterId::SLIME)) /
                      5.0;
    }
    // The bosses come in shuffled groups; a group's worth is its average.
    static constexpr int kGroups[] = {0, 4, 8, 13, ColosseumMaster::BOSS_NUM};
    auto bossWorth = [&](int bossNo) {
        const int i = bossNo % ColosseumMaster::BOSS_NUM;
        int g = 0;
        while (i >= kGroups[g + 1]) ++g;
        // The list is shuffled per fight within each group: any of its order.
        std::vector<MonsterId::ID> list(ColosseumMaster::BOSS_ARRAY.begin(), ColosseumMaster::BOSS_ARRAY.end());
        std::sort(list.begin() + kGroups[g], list.begin() + kGroups[g + 1]);
        double w = 0.0;
        for (int k = kGroups[g]; k < kGroups[g + 1]; ++k) w += killWorth(list[static_cast<size_t>(k)]);
        return w / (kGroups[g + 1] - kGroups[g]);
    };
    double total = 0.0, prefix = 0.0;
    int open = 0; // slots 0 .. open - 1 summed in prefix
    for (int n = 0; n < kills; ++n) {
        if ((n + 1) % 10 == 0) {
            total += bossWorth(n / 10);
            continue;
        }
        const int reach = std::min(n / ColosseumMaster::ADD_NEW_MNS_INTERVAL, slots - 1) + 1;
        while (open < reach) prefix += slotWorth[static_cast<size_t>(open++)];
        total += prefix / reach;
    }
    return total;
}

double CareerStagePicker::Survival(int rank, int stageNo) const {
    auto it = mPlayed.find({rank, stageNo});
    if (it == mPlayed.end() || it->second.first <= 0) return 1.0;
    auto o = mOutcome.find({rank, stageNo});
    const int falls = o == mOutcome.end() ? 0 : o->second.falls;
    // Two quests lived through assumed before the first: a fall or two is
    // not yet the stage's measure.
    return static_cast<double>(it->second.first - falls + 2) / (it->second.first + 2);
}

bool CareerStagePicker::FindSafeFarm(int& rank, int& stageNo) const {
    // The highest cleared stage that the hero lives through often enough.
    int ranks = StageParamMaster::CountRankNum();
    for (int r = ranks; r >= 1; --r)
        for (int s = StageParamMaster::CountStageNum(r); s >= 1; --s)
            if (Stars(r, s) > 0 && Survival(r, s) >= MIN_FARM_SURVIVAL) {
                rank = r;
                stageNo = s;
                return true;
            }
    return false;
}

double CareerStagePicker::MissionReach(int missionId, int needed, double kills, int kinds) {
    const bool countsKills = missionId == MissionId::KILL_NUM || missionId == MissionId::KILL_MNS ||
                             missionId == MissionId::USE_WEAPON;
    if (!countsKills || needed <= 0) return 1.0;
    // Kills of one kind: its share of them.
    const double got = missionId == MissionId::KILL_MNS ? kills / std::max(kinds, 1) : kills;
    return std::clamp(got / needed, 0.0, 1.0);
}

double CareerStagePicker::StageDropWorth(const StageParamData& st, double kills, double survival,
                                         const std::function<double(MonsterId::ID)>& killWorth) {
    // The boss and the monsters placed at the start (entries of weight 0)
    // are bosses: each drops BOSS_DROP_ROLLS times as often as another
    // monster and comes once a quest, killed about as often as the hero
    // lives to the end. The other kills are drawn by the entries' weights.
    double worth = 0.0, placed = 0.0;
    if (st.GetBossId() != MonsterId::ZERO) {
        worth += survival * BOSS_DROP_ROLLS * killWorth(st.GetBossId());
        placed += survival;
    }
    double drawn = 0.0;
    int weights = 0;
    for (int i = 0; i < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++i) {
        const MonsterId::ID id = st.GetZakoId(i);
        if (id == MonsterId::ZERO) continue;
        if (st.GetZakoEncountRatio(i) == 0) {
            worth += survival * BOSS_DROP_ROLLS * killWorth(id);
            placed += survival;
        } else {
            drawn += st.GetZakoEncountRatio(i) * killWorth(id);
            weights += st.GetZakoEncountRatio(i);
        }
    }
    if (weights > 0) worth += drawn / weights * std::max(0.0, kills - placed);
    return worth;
}

bool CareerStagePicker::FindBestFarm(int& rank, int& stageNo) const {
    if (!FindHighestCleared(rank, stageNo)) return false;
    std::map<MaterialId::ID, int> wanted = AutoOutfitter::CollectWantedMaterials();
    if (wanted.empty()) {
        FindSafeFarm(rank, stageNo);
        return true;
    }
    // What the weapon waits for weighs more: attack decides how fast
    // monsters fall, and a stalled weapon stalls the career.
    const std::map<MaterialId::ID, int> forWeapon = AutoOutfitter::CollectWantedMaterials(EquipPartId::WEAPON);
    auto want = [&](MaterialId::ID mat) {
        if (mat == MaterialId::ZERO || !wanted.count(mat)) return 0.0;
        return forWeapon.count(mat) ? WEAPON_WANT_WEIGHT : 1.0;
    };
    // Expected wanted drops per kill, over the stage's kinds of monster, plus
    // the mission rewards (paid every time a mission is met).
    auto dropWorth = [&want](MonsterId::ID id) {
        if (id == MonsterId::ZERO) return 0.0;
        const MonsterParamData& m = MonsterParamMaster::GetParam(id);
        double w = 0.0;
        for (int i = 0; i < 3; ++i) {
            MaterialId::ID mat = m.GetDropMaterial(i);
            int ratio = MaterialParamMaster::GetParam(mat).GetRatio();
            if (ratio > 0) w += want(mat) / ratio;
        }
        return w;
    };
    double best = 0.0;
    int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r <= ranks; ++r)
        for (int s = 1; s <= StageParamMaster::CountStageNum(r); ++s) {
            if (Stars(r, s) == 0) continue;
            const StageParamData& st = StageParamMaster::GetStageParam(r, s);
            double kills = 10.0;
            if (auto it = mPlayed.find({r, s}); it != mPlayed.end() && it->second.first > 0)
                kills = static_cast<double>(it->second.second) / it->second.first;
            const double survival = Survival(r, s);
            double worth = StageDropWorth(st, kills, survival, dropWorth);
            int kinds = 0;
            for (int i = 0; i < 3; ++i)
                if (st.GetZakoId(i) != MonsterId::ZERO) ++kinds;
            for (int i = 0; i < 3; ++i)
                if (const double w = want(st.GetMissionRewardId(i)); w > 0.0)
                    worth += 0.5 * w * survival * MissionReach(st.GetMissionId(i), st.GetMissionArg2(i), kills, kinds) *
                             st.GetMissionRewardNum(i);
            // Later stages pay more coins: a small lean towards them.
            worth *= 1.0 + 0.01 * (r * 30 + s);
            if (worth > best) {
                best = worth;
                rank = r;
                stageNo = s;
            }
        }
    if (IsColosseumOpen()) {
        int kills = FIRST_COLOSSEUM_KILLS;
        const auto key = std::make_pair(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO);
        if (auto it = mPlayed.find(key); it != mPlayed.end() && it->second.first > 0)
            kills = static_cast<int>(it->second.second / it->second.first);
        const double worth = ColosseumWorth(kills, dropWorth);
        if (worth > best) {
            best = worth;
            rank = key.first;
            stageNo = key.second;
        }
    }
    return true;
}

bool CareerStagePicker::PickInLastRank(int& rank, int& stageNo) const {
    const int last = StageParamMaster::CountRankNum();
    if (rank != last) return false;
    // The last rank keeps no stars and lists all its stages: play them in
    // turn, the one played least in this run first, passing over a stage
    // without monsters.
    int bestPlays = -1;
    bool anyOpen = false;
    for (int s = 1; s <= StageParamMaster::CountStageNum(last); ++s)
        if (HasMonsters(StageParamMaster::GetStageParam(last, s)) && !mLastRankWon.count(s)) anyOpen = true;
    for (int s = 1; s <= StageParamMaster::CountStageNum(last); ++s) {
        if (!HasMonsters(StageParamMaster::GetStageParam(last, s))) continue;
        if (anyOpen && mLastRankWon.count(s)) continue;
        auto it = mPlayed.find({last, s});
        const int plays = it == mPlayed.end() ? 0 : it->second.first;
        if (bestPlays < 0 || plays < bestPlays) {
            bestPlays = plays;
            stageNo = s;
        }
    }
    return bestPlays >= 0;
}

void CareerStagePicker::Pick(int& rank, int& stageNo) {
    mLastWasFrontier = true;
    if (mFarmLeft > 0 && FindBestFarm(rank, stageNo)) {
        --mFarmLeft;
        mLastWasFrontier = false;
    } else {
        FindFrontier(rank, stageNo);
        PickInLastRank(rank, stageNo);
    }
    mLastStage = {rank, stageNo};
    mLastHadStar = Stars(rank, stageNo) > 0;
}

void CareerStagePicker::Report(int stars, int kills, long long coins, bool fell) {
    // A stage's first star: the quests before it were played by a hero not
    // yet up to it, and would keep the farm away from it for good.
    if (!mLastHadStar && stars > 0 && mLastStage.first != StageParamMaster::CountRankNum()) {
        mPlayed.erase(mLastStage);
        mOutcome.erase(mLastStage);
    }
    auto& played = mPlayed[mLastStage];
    ++played.first;
    played.second += kills;
    Outcome& o = mOutcome[mLastStage];
    o.coins += coins;
    if (fell) ++o.falls;
    if (stars > 0 && mLastStage.first == StageParamMaster::CountRankNum()) mLastRankWon[mLastStage.second] = true;
    if (!mLastWasFrontier) return;
    if (stars > 0) {
        mFrontierFails = 0;
        return;
    }
    ++mFrontierFails;
    mFarmLeft = mLastStage.first == StageParamMaster::CountRankNum()
                    ? LAST_RANK_FARM_QUESTS
                    : std::min(FARM_QUESTS * mFrontierFails, MAX_FARM_QUESTS);
}

