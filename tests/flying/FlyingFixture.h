// SPDX-License-Identifier: MIT
#pragma once
// The main scene built without a window, on a quest stage that makes no
// monsters of its own: one monster at a time is taken from the pool, born
// and driven frame by frame against a hero that stands where it is put.
#include "battle/BaseObj.h"
#include "battle/BulletManager.h"
#include "save/DebugStartOption.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "common/RecordingMenus.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "app/MainSceneBuilder.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "ids/RandomManager.h"
#include "ui/SwitchCurtain.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace flying {

constexpr float kFrame = 1.0f / 60.0f;

struct Field : ::testing::Test {
    engine::Scene scene{"MainScene"};
    WorldManager* world = nullptr;
    UnitHero* hero = nullptr;
    RecordingMenus menus;

    void SetUp() override {
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        DebugStartOption::Reset();
        auto dataDir = std::filesystem::temp_directory_path() / ("tocklark_flying_data_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        WorldSaveLink::Reset();
        engine::Input::Reset();
        BuildMainScene(scene);
        scene.FlushLifecycle();
        world = scene.Find("WorldManager")->GetComponent<WorldManager>();
        world->MENUS = &menus;
        hero = world->UNIT_HERO;
        world->InitWorldManager(1, 1, false);
        world->SWITCH_CURTAIN->GetObject()->SetActive(false);
        scene.FlushLifecycle();
    }
    void TearDown() override { DebugStartOption::Reset(); }

    // A monster of the kind, born at (x, 0) and through its birth; the hero at (hx, hy).
    template <class T = BaseMonster>
    T* Spawn(MonsterId::ID id, int level, float x, float hx, float hy = 0.0f) {
        hero->SetPos(hx, hy);
        BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, id);
        if (!m) return nullptr;
        m->InitMonster(id, level, false);
        m->SetPos(x, 0.0f);
        for (int i = 0; i < 200 && m->GetState() == BaseMonster::BORN; ++i) Frame(m);
        return dynamic_cast<T*>(m);
    }
    void Frame(BaseMonster* m) {
        engine::Time::Advance(kFrame);
        m->UpdateObj(kFrame);
    }
    // Frames until pred holds (checked after each frame); the frames taken, or -1.
    int Until(BaseMonster* m, const std::function<bool()>& pred, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame(m);
            if (pred()) return i;
        }
        return -1;
    }
};

} // namespace flying
