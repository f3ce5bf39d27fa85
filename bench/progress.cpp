// SPDX-License-Identifier: MIT
// The hero status refresh for a full set with skills, options and a ring,
// and the end of a quest with its record updates and the files it writes.
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"
#include "ids/ArmorId.h"
#include "ids/RingId.h"
#include "quests/QuestResultData.h"
#include "save/DebugStartOption.h"
#include "save/EquipmentSaveData.h"
#include "save/SaveFileStore.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
void BM_RefreshHeroStatusData(benchmark::State& state) {
    HeroStatusData st;
    st.ChangeEquipment(EquipPartId::WEAPON, EquipmentSaveData::CreateWeaponDataValue(WeaponId::STUNKNIFE, 12, 239));
    st.ChangeEquipment(EquipPartId::ARMOR, EquipmentSaveData::CreateArmorDataValue(ArmorId::CLOTHES, 8, 16));
    st.ChangeEquipment(EquipPartId::HELMET, EquipmentSaveData::CreateHelmetDataValue(3, 5, 45));
    st.ChangeEquipment(EquipPartId::SHIELD, EquipmentSaveData::CreateShieldDataValue(3, 5, 227));
    st.ChangeEquipment(EquipPartId::BOOTS, EquipmentSaveData::CreateBootsDataValue(2, 9, 178));
    st.ChangeEquipment(EquipPartId::RING, EquipmentSaveData::CreateRingDataValue(RingId::BATTLERING, 3, 0));
    for (auto _ : state) {
        st.RefreshHeroStatusData();
        benchmark::DoNotOptimize(st.mAttackPower);
    }
}
BENCHMARK(BM_RefreshHeroStatusData);

using Quest = benchutil::HeadlessQuest;

Quest& TheQuest() {
    static Quest q = benchutil::StartHeadlessQuest("tocklark_bench_progress", 1, 1);
    return q;
}

// One end of a quest: a result with kills of three kinds and pickups, the
// missions, rewards, star and kill records, and the reserved files written.
void BM_DoFinishQuest(benchmark::State& state) {
    // Argument 1: the files are synced to the disk as the game does; 0: not
    // synced, to tell the step's own work from the disk's.
    SaveFileStore::SetDurable(state.range(0) != 0);
    Quest& q = TheQuest();
    if (!q.app) {
        state.SkipWithError("no application");
        return;
    }
    WorldManager* w = q.world;
    for (auto _ : state) {
        state.PauseTiming();
        QuestResultData* r = w->GetQuestResult();
        r->InitQuestResultData();
        w->GetHeroStatus()->RefreshHeroStatusData();
        for (int i = 0; i < 12; ++i) r->AddKillMonster(static_cast<MonsterId::ID>(1 + i % 3));
        r->AddGetMaterial(MaterialId::COIN, 30);
        r->AddGetMaterial(MaterialId::WOOD, 2);
        state.ResumeTiming();
        w->DoFinishQuest();
        benchmark::DoNotOptimize(r->mStarNum);
    }
    SaveFileStore::SetDurable(true);
}
BENCHMARK(BM_DoFinishQuest)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
} // namespace
