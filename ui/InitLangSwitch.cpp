// SPDX-License-Identifier: MIT
#include "ui/InitLangSwitch.h"

#include "engine/SceneObject.h"
#include "save/Global.h"

void InitLangSwitch::RemapReferences(const engine::CloneMap& map) {
    OBJ_ENG = map.Map(OBJ_ENG);
    OBJ_JPN = map.Map(OBJ_JPN);
}

void InitLangSwitch::UpdateLangSwitch() {
    const bool eng = Global::Instance().IsEnglish();
    if (OBJ_ENG) OBJ_ENG->SetActive(eng);
    if (OBJ_JPN) OBJ_JPN->SetActive(!eng);
}
