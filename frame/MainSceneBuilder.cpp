#include "frame/MainSceneBuilder.h"

#include "battle/AutoPilot.h"
#include "battle/DebugStageStart.h"
#include "battle/HudSceneBuilder.h"
#include "battle/InputSceneBuilder.h"
#include "battle/OverlaySceneBuilder.h"
#include "battle/WorldManager.h"
#include "battle/WorldSceneBuilder.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "frame/MainSceneManager.h"
#include "ui/ConfirmBoard.h"
#include "ui/InitEngText.h"
#include "ui/MenuBoard.h"
#include "ui/PopupManager.h"
#include "ui/SwitchCurtainBuilder.h"
#include "ui/TitleScreen.h"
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

    // Title (the logo group is shown until the menus take over).
    SceneObject* titleObj = canvasObj->CreateChild("TitleScreen");
    auto* title = titleObj->AddComponent<TitleScreen>();
    SceneObject* logo = titleObj->CreateChild("LogoGroup");
    logo->SetLocalPosition(0, 150);
    AddText(logo, "Logo", 0, 0, 260, 40, "Tocklark", 32, Color::FromBytes(255, 236, 140));
    AddText(logo, "Sub", 0, -30, 260, 20, "トクラーク", 14, Color::White());
    title->LOGO_GROUP = logo;

    // Menu board with its confirmation board.
    SceneObject* menuObj = bottom->CreateChild("MenuBoard");
    auto* menu = menuObj->AddComponent<MenuBoard>();
    SceneObject* confirmObj = canvasObj->CreateChild("ConfirmBoard");
    auto* confirm = confirmObj->AddComponent<ConfirmBoard>();
    confirmObj->SetActive(false);
    menu->CONFIRM_BOARD = confirm;

    SceneObject* popupObj = canvasObj->CreateChild("PopupManager");
    auto* popups = popupObj->AddComponent<PopupManager>();

    SceneObject* resetBoard = canvasObj->CreateChild("ResetMsgBoard");
    AddBox(resetBoard, "Back", 0, 0, 220, 60, Color(0, 0, 0, 0.8f));
    // Japanese in the scene; English swapped in when the board first shows.
    engine::UiText* resetMsg =
        AddText(resetBoard, "Msg", 0, 0, 210, 50, "ランキングのシーズンがリセットされました。", 10, Color::White());
    resetMsg->GetObject()->AddComponent<InitEngText>()->STR_ENG = "The ranking season has been reset.";
    resetBoard->SetActive(false);

    // The switch curtain covers everything.
    SwitchCurtain* curtain = BuildSwitchCurtain(canvasObj);

    world->SWITCH_CURTAIN = curtain;
    world->MENU_BOARD = menu;
    world->POPUP_MANAGER = popups;

    auto* mgr = scene.CreateRoot("MainSceneManager")->AddComponent<MainSceneManager>();
    mgr->TITLE_SCREEN = title;
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    mgr->WORLD_MANAGER = world;
    mgr->RESET_MSG_BOARD = resetBoard;

    // After the main scene has set the town up: a stage asked for on the
    // command line.
    auto* starter = scene.CreateRoot("DebugStageStart")->AddComponent<DebugStageStart>();
    starter->WORLD_MANAGER = world;
    starter->TITLE_SCREEN = title;

    // The self-playing pilot (idle unless the command switched it on).
    auto* pilot = scene.CreateRoot("AutoPilot")->AddComponent<AutoPilot>();
    pilot->WORLD_MANAGER = world;
    pilot->POWER_RING = world->POWER_RING;
}
