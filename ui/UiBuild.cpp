#include "ui/UiBuild.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace UiBuild {

engine::SceneObject* AddBox(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                            engine::Color c) {
    engine::SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* img = o->AddComponent<engine::UiImage>();
    img->SetSize(w, h);
    img->SetColor(c);
    img->SetRaycastTarget(false);
    return o;
}

engine::UiText* AddText(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, engine::Color c) {
    engine::SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* t = o->AddComponent<engine::UiText>();
    t->SetSize(w, h);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetOutline(true);
    return t;
}

engine::UiImage* AddPicture(engine::SceneObject* parent, const char* name, float x, float y,
                            const engine::Sprite* sprite, float w, float h, engine::Color c) {
    engine::UiImage* img = AddBox(parent, name, x, y, w, h, c)->GetComponent<engine::UiImage>();
    img->SetSprite(sprite);
    return img;
}

} // namespace UiBuild
