// SPDX-License-Identifier: MIT
#include "ui/InitEngText.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "save/Global.h"

// Replaces the text on this object with STR_ENG at start when English is chosen.
void InitEngText::Start() {
    if (!Global::Instance().IsEnglish()) return;
    if (auto* text = GetObject()->GetComponent<engine::UiText>()) text->SetText(STR_ENG);
}
