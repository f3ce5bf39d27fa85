// SPDX-License-Identifier: MIT
#include "ui/InitLangSwitch.h"

#include "engine/SceneObject.h"
#include "save/Global.h"

// Activates one language object and hides the other; call again after a language change.
void InitLangSwitch::UpdateLangSwitch() {
    const bool eng = Global::Instance().IsEnglish();
    OBJ_ENG->SetActive(eng);
    OBJ_JPN->SetActive(!eng);
}
