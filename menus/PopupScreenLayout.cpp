#include "engine/SceneObject.h"
#include "menus/ConfirmBoard.h"
#include "menus/MenusScene.h"
#include "menus/PopupManager.h"

using engine::SceneObject;

void BuildPopupScreens(MenusScene& s) {
    SceneObject* popupObj = s.canvas->CreateChild("PopupManager");
    s.popups = popupObj->AddComponent<PopupManager>();
    SceneObject* confirmObj = s.canvas->CreateChild("ConfirmBoard");
    s.confirm = confirmObj->AddComponent<ConfirmBoard>();
    confirmObj->SetActive(false);
}
