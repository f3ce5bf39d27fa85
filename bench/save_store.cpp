// SPDX-License-Identifier: MIT
// The save store's two heavy moments: building Global from a full set of
// save files (every record and backup present, arrays at full length), and
// SaveAllSD with every file reserved. Writes are not flushed to the disk
// here (SaveFileStore::SetDurable(false)): the figures are the store's own
// cost. Target: both under 2 ms.
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "ids/MonsterId.h"
#include "save/Global.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Times the save store against a temporary folder filled with a complete set of files. Both
// benchmarks make their own folder, point the data folder at it, then have a fresh Global filled
// and saved there before the timed loop. One then rebuilds Global from those files, the other
// saves it again and again. Global is a shared instance, so each benchmark resets it before
// deleting its folder.
std::string MakeFolder() {
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated buffer
    // rather than the string itself.
    const char* base = std::getenv("TOCKLARK_BENCH_DIR"); std::string tmpl = std::string(base ? base : "/tmp") + "/tklark_bench_XXXXXX"; std::vector<char> pattern(tmpl.begin(), tmpl.end()); pattern.push_back(0);
    if (!mkdtemp(pattern.data())) std::abort();
    engine::DataFolder::SetPath(pattern.data());
    engine::Device::SetLanguageOverride("en");
    SaveFileStore::SetDurable(false);
    return pattern.data();
}

// A late-game state: every array grown, boxes full, caches filled.
void FillEverything(Global& g) {
    g.GetExtensionSD().SetLevel(ExtensionId::EQUIPSETEXTEND, 9);
    g.GetExtensionSD().SetLevel(ExtensionId::EQUIPBOXEXTEND, 99);
    g.GetPlayerSD().mMaxEquipSetNum = 9;
    // Sets 0 to 8 match the limit of 9 just assigned.
    for (int set = 0; set < 9; ++set) g.GetPlayerSD().SetEquipSetIndexes(set, set, set, set, set, set, set);
    for (int id = MaterialId::COIN; id < MaterialId::NUM; ++id) g.GetMaterialSD().AddHasNum(id, 1000 + id);
    for (int m = 1; m < MonsterId::NUM; ++m) g.GetRecordSD().AddKillNum(static_cast<MonsterId::ID>(m), 50);
    for (int w = 0; w < WeaponId::NUM; ++w) g.GetRecordSD().SetCreateFlg(static_cast<WeaponId::ID>(w), true);
    for (int rank = 0; rank < 4; ++rank) {
        for (int stage = 0; stage < 30; ++stage) g.GetStarSD().UpdateStarNum(rank, stage, 3);
        g.GetStarSD().UpdateStarSum(rank);
    }
    // CheckRecordDataArray comes before the indexed writes, which fill slots 0 to 29 with no
    // bounds check of their own.
    for (RankingCacheSaveData* c : {&g.GetRankingTop10SD(), &g.GetRankingAroundSD()}) {
        c->CheckRecordDataArray();
        for (int i = 0; i < 30; ++i) {
            c->mUuid1Array[i] = 1000000000 + i;
            c->mNameArray[i] = "Player " + std::to_string(i);
            c->mUpdateDateArray[i] = "2020/10/14";
        }
    }
    for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) {
        EquipmentSaveData* eq = g.GetEquipmentSD(p);
        eq->mMaxDataNum = 99;
        // Stops only when AddDataValue returns a negative number, so the limit of 99 is set first.
        while (eq->AddDataValue(1002050007) >= 0) {
        }
    }
}

void ReserveEverything(Global& g) {
    ShareData& sd = g.GetShareData();
    for (int f = SaveFileId::PLAYER; f <= SaveFileId::RECORD; ++f) sd.SetSaveReserveFlg(static_cast<SaveFileId::ID>(f), true);
    for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) sd.SetEquipmentEditFlg(static_cast<EquipPartId::ID>(p), true);
}

void WriteFullSet() {
    Global::ResetInstance();
    Global& g = Global::Instance();
    FillEverything(g);
    // Flags are set again before each save, so the second round covers every file whatever the
    // first left reserved.
    for (int round = 0; round < 2; ++round) { // mains and backups
        ReserveEverything(g);
        g.SaveAllSD();
        g.SaveStarSD();
        g.SaveRankingTop10SD();
        g.SaveRankingAroundSD();
    }
}

void BM_GlobalConstructionFromFullSet(benchmark::State& state) {
    std::string dir = MakeFolder();
    WriteFullSet();
    for (auto _ : state) {
        // Dropping the instance makes the next Instance() call build a new one; the time measured
        // includes tearing down the old one.
        Global::ResetInstance();
        benchmark::DoNotOptimize(&Global::Instance());
    }
    Global::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GlobalConstructionFromFullSet)->Unit(benchmark::kMicrosecond);

void BM_SaveAllSDEveryFile(benchmark::State& state) {
    std::string dir = MakeFolder();
    WriteFullSet();
    // Taken after WriteFullSet, which replaces the instance; the reference must not be used past
    // the reset below.
    Global& g = Global::Instance();
    for (auto _ : state) {
        // Runs inside the timed loop, so setting the flags counts towards the figure.
        ReserveEverything(g);
        g.SaveAllSD();
    }
    Global::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllSDEveryFile)->Unit(benchmark::kMicrosecond);

} // namespace
