// SPDX-License-Identifier: MIT
#pragma once
// The main scene run headless by the application loop, with the popups, the
// confirmation board and the world at hand, a fresh save folder, and a
// recorder of every sound played.
#include "battle/WorldManager.h"
#include "common/TestImage.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sound.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "menus/HeroEquipInfoBoard.h"
#include "menus/CollectionDetailHeaderBoard.h"
#include "menus/CollectionIndexHeaderBoard.h"
#include "menus/ShopInteriorBoard.h"
#include "app/MainSceneBuilder.h"
#include "ids/SoundId.h"
#include "menus/ConfirmBoard.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupHeader.h"
#include "menus/PopupManager.h"
#include "save/Global.h"

#include "common/SoundRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace popuptest {

using testutil::SoundRecorder;

struct Popups : ::testing::Test {
    std::unique_ptr<engine::App> app;
    engine::Scene* scene = nullptr;
    WorldManager* world = nullptr;
    PopupManager* popups = nullptr;
    PopupGeneralButtonList* list = nullptr;
    PopupHeader* header = nullptr;
    ConfirmBoard* confirm = nullptr;
    SoundRecorder sound;
    std::filesystem::path dataDir;

    void SetUp() override {
        engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
        dataDir = std::filesystem::temp_directory_path() / ("tocklark_popups_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        engine::Input::Reset();
        engine::SceneRegistry::Register("PopupTestScene", BuildMainScene);
        engine::AppConfig c;
        c.headless = true;
        app = std::make_unique<engine::App>(c);
        ASSERT_TRUE(app->Init());
        app->LoadScene("PopupTestScene");
        app->RunFrame();
        scene = app->GetScene();
        world = scene->Find("WorldManager")->GetComponent<WorldManager>();
        popups = scene->Find("Canvas/PopupManager")->GetComponent<PopupManager>();
        list = popups->POPUP_GENERAL_BTN_LIST;
        header = popups->POPUP_HEADER;
        confirm = scene->Find("Canvas/ConfirmBoard")->GetComponent<ConfirmBoard>();
        engine::SoundBackend::SetCurrent(&sound);
        English(true);
        // Apart from the start's sounds and the last test's (the same effect
        // twice in a moment plays once, and each test's clock starts afresh).
        static int testCount = 0;
        engine::Time::Advance(1.0f + 5.0f * static_cast<float>(++testCount));
    }
    void TearDown() override {
        engine::SoundBackend::SetCurrent(nullptr);
        app.reset();
        Global::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static void English(bool eng) { Global::Instance().SetEnglishFlg(eng); }
    static void SetStars(int rank, int stageNo, int stars) {
        StarSaveData& sd = Global::Instance().GetStarSD();
        sd.UpdateStarNum(rank, stageNo - 1, stars);
        sd.UpdateStarSum(rank);
    }
    // Drives the manager alone by a frame time.
    void StepPopups(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(dt);
            popups->Update(dt);
        }
    }
    // Opens a list and lets its opening end.
    void OpenAndSettle(const std::function<void()>& open) {
        open();
        StepPopups(PopupManager::OPEN_TIME + 0.01f);
        sound.played.clear();
    }
    float GroupScaleX() const { return popups->ALL_GROUP->GetLocalScale().x; }
    // A scene object under the list's scrolled content.
    engine::SceneObject* Content(const std::string& path) const { return list->SCROLL_CONTENT->FindChild(path); }
    PopupGeneralButton* Row(int i) const {
        engine::SceneObject* o = Content("Row" + std::to_string(i));
        return o ? o->GetComponent<PopupGeneralButton>() : nullptr;
    }
    std::vector<std::string> ShownLeftTexts() const {
        std::vector<std::string> texts;
        for (PopupGeneralButton* b : list->GetShownButtons()) texts.push_back(b->GetLeftText());
        return texts;
    }
    // Presses a button as a tap does, by its path from a root object.
    static void Tap(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* o = path.empty() ? root : root->FindChild(path);
        ASSERT_NE(o, nullptr) << path;
        auto* b = o->GetComponent<engine::UiButton>();
        ASSERT_NE(b, nullptr) << path;
        engine::Time::Advance(0.1f);
        b->Press();
    }
};

} // namespace popuptest
