// SPDX-License-Identifier: MIT
#pragma once
// The menus' shared look: the palette of their texts and panels, and the
// small parts every screen's layout builds from (labels, bilingual labels,
// nine-slice frames, dark panels).
#include "engine/Color.h"
#include "engine/Ui.h"
#include "ui/MenuSpriteMaster.h"

namespace engine {
class SceneObject;
}

namespace MenuStyle {
inline const engine::Color DARK_TEXT = engine::Color::FromBytes(40, 32, 56);
inline const engine::Color SOFT_TEXT = engine::Color::FromBytes(96, 88, 120);
inline const engine::Color LIGHT_TEXT = engine::Color::FromBytes(250, 246, 232);
inline const engine::Color DIM_TEXT = engine::Color::FromBytes(196, 190, 222);
inline const engine::Color GOLD_TEXT = engine::Color::FromBytes(255, 222, 120);
inline const engine::Color NIGHT = engine::Color::FromBytes(34, 30, 52);
inline const engine::Color NIGHT_EDGE = engine::Color::FromBytes(92, 84, 128);

// An empty text without an outline.
engine::UiText* AddLabel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h, int size,
                         engine::Color c, engine::UiText::Align align = engine::UiText::Align::Left);
// A text in Japanese that shows its English form when English is chosen.
engine::UiText* AddLangLabel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                             int size, engine::Color c, const char* ja, const char* en,
                             engine::UiText::Align align = engine::UiText::Align::Center);
// A nine-slice frame of the menu sheet, tinted.
engine::UiImage* AddFrame(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                          MenuSpriteMaster::FRAME frame, engine::Color tint = engine::Color::White());
// A dark panel with a thin light rim: the ground on which the good, bad and
// short colours of the boards read at a glance.
engine::SceneObject* AddPanel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h);
} // namespace MenuStyle
