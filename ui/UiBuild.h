#pragma once
#include "engine/Color.h"

#include <string>

namespace engine {
class SceneObject;
struct Sprite;
class UiImage;
class UiText;
} // namespace engine

// Small helpers for building interface trees in code: a child with a box, a
// picture or a text, at a position in its parent's interface pixels.
namespace UiBuild {
engine::SceneObject* AddBox(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                            engine::Color c);
engine::UiText* AddText(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, engine::Color c);
engine::UiImage* AddPicture(engine::SceneObject* parent, const char* name, float x, float y,
                            const engine::Sprite* sprite, float w, float h, engine::Color c = engine::Color::White());
} // namespace UiBuild
