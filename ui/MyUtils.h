// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class UiText;
class UiImage;
class SpriteRenderer;
class SceneObject;
} // namespace engine

// Colour and opacity of a scene text, keeping the components not set.
class MyTextUtil {
public:
    static void SetColor(engine::UiText* text, float r, float g, float b, float a);
    static void SetOpacity(engine::UiText* text, float opacity);
};

// Colour and opacity of an interface image.
class MyImageUtil {
public:
    static void SetColor(engine::UiImage* image, float r, float g, float b, float a);
    static void SetOpacity(engine::UiImage* image, float opacity);
};

// Colour and opacity of a world sprite.
class MySpriteUtil {
public:
    static void SetColor(engine::SpriteRenderer* sprite, float r, float g, float b, float a);
    static void SetOpacity(engine::SpriteRenderer* sprite, float opacity);
};

// One or more components of a scene object's local transform, keeping the
// others.
class MySceneObjectUtil {
public:
    static void SetLocalPosition(engine::SceneObject* o, float x, float y, float z);
    static void SetLocalPositionXY(engine::SceneObject* o, float x, float y);
    static void SetLocalPositionX(engine::SceneObject* o, float x);
    static void SetLocalPositionY(engine::SceneObject* o, float y);
    static void SetLocalPositionZ(engine::SceneObject* o, float z);
    static void SetLocalEuler(engine::SceneObject* o, float x, float y, float z);
    static void SetLocalEulerX(engine::SceneObject* o, float x);
    static void SetLocalEulerY(engine::SceneObject* o, float y);
    static void SetLocalEulerZ(engine::SceneObject* o, float z);
    static void AddLocalEulerZ(engine::SceneObject* o, float dz);
    static void SetLocalScale(engine::SceneObject* o, float x, float y, float z);
    static void SetLocalScaleXY(engine::SceneObject* o, float x, float y);
    static void SetLocalScaleX(engine::SceneObject* o, float x);
    static void SetLocalScaleY(engine::SceneObject* o, float y);
};
