// SPDX-License-Identifier: MIT
#include "ui/InitLangSwitch.h"

#include "engine/SceneObject.h"
#include "save/Global.h"

void InitLangSwitch::UpdateLangSwitch() {
    const bool eng = Global::Instance().IsEnglish();
    if (OBJ_ENG) OBJ_ENG->SetActive(eng);
    if (OBJ_JPN) OBJ_JPN->SetActive(!eng);
}
