// SPDX-License-Identifier: MIT
#include "app/MainSceneBuilder.h"

#include "bots/AutoPilot.h"
#include "battle/HudSceneBuilder.h"
#include "battle/InputSceneBuilder.h"
#include "battle/OverlaySceneBuilder.h"
#include "battle/WorldManager.h"
#include "battle/WorldSceneBuilder.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/DebugStageStart.h"
#include "app/MainSceneManager.h"
#include "menus/MenusScene.h"
#include "menus/ScreenContext.h"
#include "save/PlayerRecords.h"
#include "ui/SwitchCurtainBuilder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;

void BuildMainScene(engine::Scene& scene) {
    WorldParts parts = BuildWorld(scene);
    WorldManager* world = parts.world;

    SceneObject* canvasObj = scene.CreateRoot("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    // The play area takes every touch that no element above it takes.
    BuildInputPanel(canvasObj, world);
    SceneObject* top = canvasObj->CreateChild("TopGroup");
    SceneObject* bottom = canvasObj->CreateChild("BottomGroup");
    BuildHud(top, world, parts.hero);
    BuildVirtualPad(canvasObj, world);

    // The flash over the field, then the finish curtain that holds the touches.
    BuildFlashScreen(canvasObj, world);
    BuildFinishCurtain(canvasObj, world);

    // The screens: popups, results, title and menu board.
    // The screens' one context for the whole run: the records' query
    // follows the save loaded at each moment, so it outlives any scene.
    static PlayerRecords records;
    static const ScreenContext context(records);
    MenusScene menus;
    menus.context = &context;
    menus.world = world;
    menus.canvas = canvasObj;
    menus.top = top;
    menus.bottom = bottom;
    menus.powerRing = world->POWER_RING;
    menus.nameBoard = world->HUD_NAME_BOARD;
    BuildMenusScene(menus);

    // The switch curtain covers everything.
    SwitchCurtain* curtain = BuildSwitchCurtain(canvasObj);

    world->SWITCH_CURTAIN = curtain;

    auto* mgr = scene.CreateRoot("MainSceneManager")->AddComponent<MainSceneManager>();
    mgr->TITLE_SCREEN = menus.title;
    mgr->MENU_BOARD = menus.menu;
    mgr->POPUP_MANAGER = menus.popups;
    mgr->CONFIRM_BOARD = menus.confirm;
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    mgr->WORLD_MANAGER = world;
    mgr->RESET_MSG_BOARD = menus.resetNotice;
    mgr->CARD_ROOT = canvasObj;
    if (menus.shareButton)
        menus.shareButton->GetComponent<engine::UiButton>()->AddOnClick(mgr, &MainSceneManager::BtnTweet);

    // After the main scene has set the town up: a stage asked for on the
    // command line.
    auto* starter = scene.CreateRoot("DebugStageStart")->AddComponent<DebugStageStart>();
    starter->WORLD_MANAGER = world;
    starter->TITLE_SCREEN = menus.title;

    // The self-playing pilot (idle unless the command switched it on).
    auto* pilot = scene.CreateRoot("AutoPilot")->AddComponent<AutoPilot>();
    pilot->WORLD_MANAGER = world;
    pilot->POWER_RING = world->POWER_RING;

    // Everything is wired: a declared reference left empty stops the start-up
    // here, before the first frame, with the component, its object and the field.
    engine::RequireReferences(scene);
}
