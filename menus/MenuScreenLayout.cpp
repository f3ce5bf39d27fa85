#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/ConfirmBoard.h"
#include "menus/MenuBoard.h"
#include "menus/MenusScene.h"
#include "menus/TitleScreen.h"
#include "ui/InitEngText.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;

void BuildMenuScreens(MenusScene& s) {
    // Title (the logo group is shown until the menus take over).
    SceneObject* titleObj = s.canvas->CreateChild("TitleScreen");
    s.title = titleObj->AddComponent<TitleScreen>();
    SceneObject* logo = titleObj->CreateChild("LogoGroup");
    logo->SetLocalPosition(0, 150);
    UiBuild::AddText(logo, "Logo", 0, 0, 260, 40, "Tocklark", 32, Color::FromBytes(255, 236, 140));
    UiBuild::AddText(logo, "Sub", 0, -30, 260, 20, "トクラーク", 14, Color::White());
    s.title->LOGO_GROUP = logo;

    // Menu board with its confirmation board.
    SceneObject* menuObj = s.bottom->CreateChild("MenuBoard");
    s.menu = menuObj->AddComponent<MenuBoard>();
    s.menu->CONFIRM_BOARD = s.confirm;

    s.resetNotice = s.canvas->CreateChild("ResetMsgBoard");
    UiBuild::AddBox(s.resetNotice, "Back", 0, 0, 220, 60, Color(0, 0, 0, 0.8f));
    // Japanese in the scene; English swapped in when the board first shows.
    engine::UiText* resetMsg = UiBuild::AddText(s.resetNotice, "Msg", 0, 0, 210, 50,
                                                "ランキングのシーズンがリセットされました。", 10, Color::White());
    resetMsg->GetObject()->AddComponent<InitEngText>()->STR_ENG = "The ranking season has been reset.";
    s.resetNotice->SetActive(false);
}
