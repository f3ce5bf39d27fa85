// SPDX-License-Identifier: MIT
// The main scene as the game builds it, on a fresh save in a temporary data
// folder, for tests that look at its wiring.
#pragma once
#include "app/MainSceneBuilder.h"
#include "battle/WorldSaveLink.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "save/DebugStartOption.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// Gives each test a main scene built on an empty save folder of its own, named from the process id
// and the test's name so that runs side by side don't share files. The folder is set and the
// static state reset before the scene is built, so nothing an earlier test left there reaches it.
// Tests derive from this and start from canvas.
struct BuiltMainScene : ::testing::Test {
    engine::Scene scene{"MainScene"};
    engine::SceneObject* canvas = nullptr;
    std::filesystem::path dataDir;

    void SetUp() override {
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        DebugStartOption::Reset();
        dataDir = std::filesystem::temp_directory_path() /
                  ("tocklark_main_scene_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        WorldSaveLink::Reset();
        engine::Input::Reset();
        BuildMainScene(scene);
        scene.FlushLifecycle();
        canvas = scene.Find("Canvas");
        // A fatal failure here skips the test body, so tests can use canvas unchecked.
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override {
        DebugStartOption::Reset();
        Global::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};
