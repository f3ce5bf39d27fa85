// SPDX-License-Identifier: MIT
#include "menus/OptionHeaderBoard.h"

#include "engine/SceneObject.h"
#include "engine/UiControls.h"
#include "menus/HeroDoll.h"
#include "save/PlayerRecords.h"
#include "save/SystemSaveData.h"
#include "ui/ScreenBinder.h"

#include <cmath>

void OptionHeaderBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    INPUT_FIELD->SetCharacterLimit(SystemSaveData::MAX_PLAYER_NAME_LENGTH);
    INPUT_FIELD->AddOnValueChanged([this](const std::string& s) { OnValueChangedPlayerName(s); });
    INPUT_FIELD->AddOnEndEdit([this](const std::string& s) { OnValueChangedPlayerName(s); });
}

void OptionHeaderBoard::InitOptionHeaderBoard() {
    PlayerRecords& g = CONTEXT->Records();
    INPUT_FIELD->SetText(g.System().mPlayerName);
    engine::SceneObject* doll = HERO_DOLL->GetObject();
    doll->SetLocalPosition(HERO_DOLL_X, HERO_DOLL_Y);
    const engine::Vec3& s = doll->GetLocalScale();
    doll->SetLocalScale(-std::abs(s.x), s.y, s.z);
    HERO_DOLL->InitHeroDoll(g.Session().mHeroStatusData.get());
}

// The record keeps what the rules allow: control characters dropped, at most
// 16 characters (never cut inside one). An empty name stays empty until the
// popup closes, where it becomes the default name.
void OptionHeaderBoard::OnValueChangedPlayerName(const std::string& str) {
    CONTEXT->Records().SetPlayerName(str);
}
