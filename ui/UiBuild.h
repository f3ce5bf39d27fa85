// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "ui/BitmapFont.h"

#include <string>

namespace engine {
class SceneObject;
class UiImage;
class UiText;
struct Sprite;
} // namespace engine

// The small parts every screen builder puts on a canvas. Each creates one
// child of `parent` at the local position (x, y) and returns its component.

// A plain coloured rectangle that lets touches through.
engine::SceneObject* AddBox(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                            engine::Color c);

// A line of outlined text in the scalable font.
engine::UiText* AddText(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, engine::Color c);

// A picture (or a tinted rectangle when `sprite` is null) that lets touches through.
engine::UiImage* AddPicture(engine::SceneObject* parent, const char* name, float x, float y,
                            const engine::Sprite* sprite, float w, float h, engine::Color c = engine::Color::White());

// A line of the pixel font: its glyph template is a hidden child.
BitmapFont* AddBitmapText(engine::SceneObject* parent, const char* name, float x, float y, BitmapFont::TYPE type,
                          BitmapFont::ALIGN align, engine::Color c);

// The same helpers under the kit's name, as the screens' builders call them.
namespace UiBuild {
using ::AddBitmapText;
using ::AddBox;
using ::AddPicture;
using ::AddText;
} // namespace UiBuild
