#include "menus/TitleScreen.h"

#include "engine/SceneObject.h"

void TitleScreen::OpenTitleScreen() {
    mOpenFlg = true;
    if (LOGO_GROUP) LOGO_GROUP->SetActive(true);
}

void TitleScreen::CloseTitleScreen(bool instant) {
    mOpenFlg = false;
    if (LOGO_GROUP) LOGO_GROUP->SetActive(false);
}
