#include "frame/MainSceneBuilder.h"

#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "frame/MainSceneManager.h"
#include "ui/ConfirmBoard.h"
#include "ui/MenuBoard.h"
#include "ui/PopupManager.h"
#include "ui/SwitchCurtain.h"
#include "ui/TitleScreen.h"

using engine::Color;
using engine::SceneObject;

namespace {
// Height of the view centre above the ground, in scene units.
constexpr float kCameraY = 0.62f;

SceneObject* AddBox(SceneObject* parent, const char* name, float x, float y, float w, float h, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* img = o->AddComponent<engine::UiImage>();
    img->SetSize(w, h);
    img->SetColor(c);
    img->SetRaycastTarget(false);
    return o;
}

engine::UiText* AddText(SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* t = o->AddComponent<engine::UiText>();
    t->SetSize(w, h);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetOutline(true);
    return t;
}

void BuildWorld(engine::Scene& scene, WorldManager*& world) {
    SceneObject* camObj = scene.CreateRoot("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // The view is always 1.5 units wide, whatever the screen's shape.
    cam->SetOrthographicSize(0.75f / (static_cast<float>(engine::Screen::Width()) / engine::Screen::Height()));
    cam->SetBackgroundColor(Color(0.55f, 0.82f, 1.0f));
    camObj->SetLocalPosition(0.0f, kCameraY);

    SceneObject* worldObj = scene.CreateRoot("WorldManager");
    world = worldObj->AddComponent<WorldManager>();
    SceneObject* scroll = worldObj->CreateChild("ScrollGroup");
    world->SCROLL_GROUP = scroll;

    // Placeholder town ground: grass over earth, across the whole field.
    SceneObject* ground = scroll->CreateChild("Ground");
    ground->SetLocalPosition(0.7f, -0.4f);
    auto* earth = ground->AddComponent<engine::SpriteRenderer>();
    earth->SetSprite(engine::Resources::WhiteSprite());
    earth->SetSize(6.0f, 0.8f);
    earth->SetColor(Color::FromBytes(150, 104, 62));
    earth->SetSortingOrder(-10);
    SceneObject* grass = scroll->CreateChild("Grass");
    grass->SetLocalPosition(0.7f, -0.02f);
    auto* g = grass->AddComponent<engine::SpriteRenderer>();
    g->SetSprite(engine::Resources::WhiteSprite());
    g->SetSize(6.0f, 0.04f);
    g->SetColor(Color::FromBytes(96, 176, 64));
    g->SetSortingOrder(-9);

    SceneObject* heroObj = scroll->CreateChild("UnitHero");
    auto* hero = heroObj->AddComponent<UnitHero>();
    hero->mFigure = BuildHeroFigure(heroObj);
    hero->DIR_GROUP = hero->mFigure.dirGroup;
    hero->WORLD_MANAGER = world;
    world->UNIT_HERO = hero;
}
} // namespace

void BuildMainScene(engine::Scene& scene) {
    WorldManager* world = nullptr;
    BuildWorld(scene, world);

    SceneObject* canvasObj = scene.CreateRoot("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    SceneObject* top = canvasObj->CreateChild("TopGroup");
    SceneObject* bottom = canvasObj->CreateChild("BottomGroup");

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
    AddText(resetBoard, "Msg", 0, 0, 210, 50, "The ranking season has been reset.", 10, Color::White());
    resetBoard->SetActive(false);

    // The switch curtain covers everything.
    SceneObject* curtainObj = canvasObj->CreateChild("SwitchCurtain");
    auto* curtainImg = curtainObj->AddComponent<engine::UiImage>();
    curtainImg->SetSize(engine::Canvas::REFERENCE_WIDTH + 2, engine::Canvas::REFERENCE_HEIGHT + 2);
    curtainImg->SetColor(Color::Black());
    auto* curtain = curtainObj->AddComponent<SwitchCurtain>();
    curtain->IMG_CURTAIN = curtainImg;
    curtainObj->SetActive(false);

    world->SWITCH_CURTAIN = curtain;
    world->MENU_BOARD = menu;
    world->POPUP_MANAGER = popups;

    auto* mgr = scene.CreateRoot("MainSceneManager")->AddComponent<MainSceneManager>();
    mgr->TITLE_SCREEN = title;
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    mgr->WORLD_MANAGER = world;
    mgr->RESET_MSG_BOARD = resetBoard;
}
