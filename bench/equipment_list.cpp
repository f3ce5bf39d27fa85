// SPDX-License-Identifier: MIT
// The longest equipment list: the weapon box at its largest size and full,
// in the town, headless. Opening it (rows, icons, the header's status and
// skills) and one frame while it stands open, updated alone and updated and
// drawn into the 540 x 960 picture.
#include "engine/App.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "equipment/ExtensionParamMaster.h"
#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"
#include "ids/WeaponId.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"

#include "bench/HeadlessQuest.h"

#include <benchmark/benchmark.h>

namespace {
struct Town {
    std::unique_ptr<engine::App> app;
    PopupManager* popups = nullptr;
    int rows = 0;
};

// The town with every place of the largest weapon box filled by pieces
// of different kinds and levels.
Town StartWithFullBox() {
    Town t;
    t.app = benchutil::StartHeadlessQuest("tocklark_bench_equipment", 0, 1).app;
    if (!t.app) return t;
    for (int i = 0; i < 50; ++i) t.app->RunFrame();
    engine::SceneObject* o = t.app->GetScene()->Find("Canvas/PopupManager");
    t.popups = o ? o->GetComponent<PopupManager>() : nullptr;
    Global& g = Global::Instance();
    const int top = ExtensionParamMaster::GetParam(ExtensionId::EQUIPBOXEXTEND).mMaxLevel;
    g.GetExtensionSD().SetLevel(ExtensionId::EQUIPBOXEXTEND, top);
    EquipmentSaveData* box = g.GetEquipmentSD(EquipPartId::WEAPON);
    box->mMaxDataNum = top;
    box->CheckDataValueArray();
    for (int i = 2; i < box->GetMaxDataNum(); ++i)
        box->SetDataValue(i, EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD + i % 40, 1 + i % 20, 100 + i));
    t.rows = box->CountDataNum();
    return t;
}

void RunUntilClosed(Town& t) {
    t.popups->ClosePopup();
    for (int i = 0; i < 120 && t.popups->IsOpenPopup(); ++i) t.app->RunFrame();
}

void BM_FullEquipmentListOpen(benchmark::State& state) {
    Town t = StartWithFullBox();
    if (!t.popups) {
        state.SkipWithError("no headless app or no popup manager");
        return;
    }
    for (auto _ : state) {
        t.popups->OpenPopupSelectEquipment(EquipPartId::WEAPON);
        state.PauseTiming();
        RunUntilClosed(t);
        state.ResumeTiming();
    }
    state.counters["rows"] = t.rows;
}
BENCHMARK(BM_FullEquipmentListOpen)->Unit(benchmark::kMillisecond);

Town StartWithFullListOpen() {
    Town t = StartWithFullBox();
    if (!t.popups) return t;
    t.popups->OpenPopupSelectEquipment(EquipPartId::WEAPON);
    for (int i = 0; i < 30; ++i) t.app->RunFrame(); // past the opening animation
    return t;
}

void BM_FullEquipmentListFrame(benchmark::State& state) {
    Town t = StartWithFullListOpen();
    if (!t.popups) {
        state.SkipWithError("no headless app or no popup manager");
        return;
    }
    for (auto _ : state) t.app->RunFrame();
    state.counters["rows"] = t.rows;
}
BENCHMARK(BM_FullEquipmentListFrame)->Unit(benchmark::kMicrosecond);

void BM_FullEquipmentListFrameDrawn(benchmark::State& state) {
    Town t = StartWithFullListOpen();
    if (!t.popups) {
        state.SkipWithError("no headless app or no popup manager");
        return;
    }
    for (auto _ : state) {
        t.app->RunFrame();
        t.app->DrawFrame();
    }
    state.counters["drawCalls"] = t.app->LastDrawCalls();
    state.counters["quads"] = t.app->LastQuadCount();
}
BENCHMARK(BM_FullEquipmentListFrameDrawn)->Unit(benchmark::kMillisecond);
} // namespace
