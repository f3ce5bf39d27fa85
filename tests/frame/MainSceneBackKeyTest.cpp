// SPDX-License-Identifier: MIT
#include "battle/HudNameBoard.h"
#include "battle/WorldManager.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "app/MainSceneManager.h"
#include "menus/ScreenContext.h"
#include "save/PlayerRecords.h"
#include "menus/ConfirmBoard.h"
#include "menus/MenuBoard.h"
#include "menus/MenusScene.h"
#include "menus/PopupManager.h"

#include <gtest/gtest.h>

namespace {
// The controller with its back-key hook reachable (the press edge itself is
// the base class's, tested with it).
class BackKeyMain : public MainSceneManager {
    ENGINE_COMPONENT(BackKeyMain)
public:
    void Back() { SubBackKeyAction(); }
};

// The parts of the main scene that the back key reaches, wired by hand (the
// confirmation board built as the scene builds it).
struct BackKey : ::testing::Test {
    engine::Scene scene{"S"};
    WorldManager* world = nullptr;
    MenuBoard* menu = nullptr;
    ConfirmBoard* confirm = nullptr;
    BackKeyMain* mgr = nullptr;
    PlayerRecords records;
    const ScreenContext context{records};
    void SetUp() override {
        engine::SceneObject* root = scene.CreateRoot("Root");
        world = root->CreateChild("World")->AddComponent<WorldManager>();
        MenusScene ms;
        ms.context = &context;
        ms.world = world;
        ms.canvas = root;
        ms.top = root->CreateChild("Top");
        ms.bottom = root->CreateChild("Bottom");
        BuildConfirmBoard(ms);
        engine::SceneObject* nameObj = ms.top->CreateChild("NameBoard");
        ms.nameBoard = nameObj->AddComponent<HudNameBoard>();
        ms.nameBoard->IMG_ICON = nameObj->CreateChild("Icon")->AddComponent<engine::UiImage>();
        ms.nameBoard->TXT_NAME = nameObj->CreateChild("Name")->AddComponent<engine::UiText>();
        confirm = ms.confirm;
        ms.popups = root->CreateChild("Popups")->AddComponent<PopupManager>();
        BuildMenuBoard(ms);
        HandScreenContext(root, &context);
        menu = ms.menu;
        mgr = root->CreateChild("Manager")->AddComponent<BackKeyMain>();
        mgr->WORLD_MANAGER = world;
        mgr->MENU_BOARD = menu;
        mgr->CONFIRM_BOARD = confirm;
        mgr->POPUP_MANAGER = ms.popups;
    }
    void PressBack() { mgr->Back(); }
};
} // namespace

TEST_F(BackKey, CancelsAnOpenConfirmBoardBeforeAnythingElse) {
    bool okRan = false;
    confirm->OpenConfirmBoard([&okRan] { okRan = true; });
    menu->OpenMenuBoard(true);
    PressBack();
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_FALSE(okRan);
    EXPECT_TRUE(menu->IsOpenMenuBoard()); // the menu board was left alone
}

TEST_F(BackKey, OtherwiseTogglesTheMenuBoardOncePerPress) {
    ASSERT_FALSE(menu->IsOpenMenuBoard());
    PressBack();
    EXPECT_TRUE(menu->IsOpenMenuBoard());
    menu->Update(1.0f); // the slide in ends
    PressBack();
    EXPECT_FALSE(menu->IsOpenMenuBoard());
}
