// SPDX-License-Identifier: MIT
#pragma once
#include <unistd.h>
#include "quests/StageParamMaster.h"
#include "engine/DataFolder.h"
#include <filesystem>
// The main scene built without a window, with the world driven by hand, and
// a sound recorder that notes every clip played.
#include "save/DebugStartOption.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "common/RecordingMenus.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sound.h"
#include "app/MainSceneBuilder.h"
#include "ids/SoundId.h"
#include "ui/SwitchCurtain.h"

#include "common/SoundRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testworld {

// Every clip handed to the sound output, by resource path.
using testutil::SoundRecorder;

// The compiled sheets and sounds of the build, so that sounds have clips the
// recorder can name.
inline void UseTestAssets() { engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR); }

struct World : ::testing::Test {
    engine::Scene scene{"MainScene"};
    WorldManager* world = nullptr;
    UnitHero* hero = nullptr;
    RecordingMenus menus;
    SoundRecorder sound;

    void SetUp() override {
        UseTestAssets();
        DebugStartOption::Reset();
        // Saves go to a fresh folder of this test process, never the player's.
        auto dataDir = std::filesystem::temp_directory_path() / ("tocklark_battle_data_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        static struct Cleanup {
            std::filesystem::path dir;
            ~Cleanup() {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        } cleanup{dataDir};
        WorldSaveLink::Reset();
        engine::Input::Reset();
        BeforeBuild();
        BuildMainScene(scene);
        scene.FlushLifecycle();
        world = scene.Find("WorldManager")->GetComponent<WorldManager>();
        world->MENUS = &menus;
        hero = world->UNIT_HERO;
        engine::SoundBackend::SetCurrent(&sound);
        // Apart from the last test's sounds (the same effect twice in a moment plays once).
        engine::Time::Advance(1.0f);
    }
    // Start settings a fixture wants the scene built with.
    virtual void BeforeBuild() {}
    void TearDown() override {
        engine::SoundBackend::SetCurrent(nullptr);
        DebugStartOption::Reset();
    }
    // Sets a stage up and lifts the opening curtain at once.
    void Start(int rank, int stageNo) {
        world->InitWorldManager(rank, stageNo, false);
        world->SWITCH_CURTAIN->GetObject()->SetActive(false);
        scene.FlushLifecycle();
        sound.played.clear();
    }
    // A normal quest on a field three screens wide with a boss: the first such
    // stage of the catalog, so that the tests do not hang on one stage's design.
    void StartWideQuest() {
        for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank)
            for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
                const StageParamData& p = StageParamMaster::GetStageParam(rank, no);
                if (p.GetStageSize() == 3 && p.GetBossId() != MonsterId::ZERO && p.GetMonsterNumMin() >= 2) {
                    Start(rank, no);
                    return;
                }
            }
        ADD_FAILURE() << "no three-screen stage with a boss in the catalog";
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(dt);
            world->UpdateWorldManager(dt);
        }
    }
};

} // namespace testworld
