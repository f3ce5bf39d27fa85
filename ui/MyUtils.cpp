// SPDX-License-Identifier: MIT
#include "ui/MyUtils.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

// Sets colour, opacity and transform components on engine objects through static helpers that keep
// no state. Each one does nothing when given a null pointer, so callers may pass an object that is
// absent. Where only some components are given, the helper reads the current value, replaces those
// and writes the whole value back, because the engine's setters take all components together.
void MyTextUtil::SetColor(engine::UiText* text, float r, float g, float b, float a) {
    if (text) text->SetColor(engine::Color(r, g, b, a));
}
void MyTextUtil::SetOpacity(engine::UiText* text, float opacity) {
    if (!text) return;
    // c is a local copy: the text changes only when SetColor writes it back.
    engine::Color c = text->GetColor();
    c.a = opacity;
    text->SetColor(c);
}

void MyImageUtil::SetColor(engine::UiImage* image, float r, float g, float b, float a) {
    if (image) image->SetColor(engine::Color(r, g, b, a));
}
void MyImageUtil::SetOpacity(engine::UiImage* image, float opacity) {
    if (!image) return;
    engine::Color c = image->GetColor();
    c.a = opacity;
    image->SetColor(c);
}

// Replaces all four components, alpha included; use SetOpacity to keep the colour.
void MySpriteUtil::SetColor(engine::SpriteRenderer* sprite, float r, float g, float b, float a) {
    if (sprite) sprite->SetColor(engine::Color(r, g, b, a));
}
void MySpriteUtil::SetOpacity(engine::SpriteRenderer* sprite, float opacity) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    c.a = opacity;
    sprite->SetColor(c);
}

void MySceneObjectUtil::SetLocalPosition(engine::SceneObject* o, float x, float y, float z) {
    if (o) o->SetLocalPosition(x, y, z);
}
void MySceneObjectUtil::SetLocalPositionXY(engine::SceneObject* o, float x, float y) {
    // z is read back from the object, so a move in the plane keeps its depth.
    if (o) o->SetLocalPosition(x, y, o->GetLocalPosition().z);
}
void MySceneObjectUtil::SetLocalPositionX(engine::SceneObject* o, float x) {
    if (!o) return;
    // Reads the position at the time of the call, so an earlier change to y or z is kept.
    engine::Vec3 p = o->GetLocalPosition();
    p.x = x;
    o->SetLocalPosition(p);
}
void MySceneObjectUtil::SetLocalPositionY(engine::SceneObject* o, float y) {
    if (!o) return;
    engine::Vec3 p = o->GetLocalPosition();
    p.y = y;
    o->SetLocalPosition(p);
}
void MySceneObjectUtil::SetLocalPositionZ(engine::SceneObject* o, float z) {
    if (!o) return;
    engine::Vec3 p = o->GetLocalPosition();
    p.z = z;
    o->SetLocalPosition(p);
}
// Sets all three angles at once, so nothing needs to be read first.
void MySceneObjectUtil::SetLocalEuler(engine::SceneObject* o, float x, float y, float z) {
    if (o) o->SetLocalEuler(x, y, z);
}
void MySceneObjectUtil::SetLocalEulerX(engine::SceneObject* o, float x) {
    if (!o) return;
    engine::Vec3 e = o->GetLocalEuler();
    e.x = x;
    o->SetLocalEuler(e);
}
void MySceneObjectUtil::SetLocalEulerY(engine::SceneObject* o, float y) {
    if (!o) return;
    engine::Vec3 e = o->GetLocalEuler();
    e.y = y;
    o->SetLocalEuler(e);
}
void MySceneObjectUtil::SetLocalEulerZ(engine::SceneObject* o, float z) {
    if (!o) return;
    engine::Vec3 e = o->GetLocalEuler();
    e.z = z;
    o->SetLocalEuler(e);
}
// Relative, unlike the setters around it, so repeated calls add up: from 30, two calls with 15
// lead to 60. The sum is not wrapped here, and a negative dz turns the other way.
void MySceneObjectUtil::AddLocalEulerZ(engine::SceneObject* o, float dz) {
    if (!o) return;
    engine::Vec3 e = o->GetLocalEuler();
    e.z += dz;
    o->SetLocalEuler(e);
}
void MySceneObjectUtil::SetLocalScale(engine::SceneObject* o, float x, float y, float z) {
    if (o) o->SetLocalScale(x, y, z);
}
void MySceneObjectUtil::SetLocalScaleXY(engine::SceneObject* o, float x, float y) {
    // Keeps the z scale, which the two-component call has no value for.
    if (o) o->SetLocalScale(x, y, o->GetLocalScale().z);
}
void MySceneObjectUtil::SetLocalScaleX(engine::SceneObject* o, float x) {
    // Stretches along x alone; y and z keep their current scale.
    if (!o) return;
    engine::Vec3 s = o->GetLocalScale();
    s.x = x;
    o->SetLocalScale(s);
}
void MySceneObjectUtil::SetLocalScaleY(engine::SceneObject* o, float y) {
    if (!o) return;
    engine::Vec3 s = o->GetLocalScale();
    s.y = y;
    o->SetLocalScale(s);
}
