// SPDX-License-Identifier: MIT
#include "ui/UiBuild.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

using engine::Color;
using engine::SceneObject;

// Builds small interface pieces, each a new child of the parent with its component already set up.
// AddPicture goes through AddBox and so takes over its size, colour and touch-through setting,
// while AddBitmapText also creates a glyph object for its font to use as a template.
SceneObject* AddBox(SceneObject* parent, const char* name, float x, float y, float w, float h, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* img = o->AddComponent<engine::UiImage>();
    img->SetSize(w, h);
    img->SetColor(c);
    img->SetRaycastTarget(false);
    return o;
}

// Unlike AddBox, this leaves the raycast setting at the component's default.
engine::UiText* AddText(SceneObject* parent, const char* name, float x, float y, float w, float h,
                        const std::string& text, int size, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* t = o->AddComponent<engine::UiText>();
    t->SetSize(w, h);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetOutline(true);
    return t;
}

engine::UiImage* AddPicture(SceneObject* parent, const char* name, float x, float y, const engine::Sprite* sprite,
                            float w, float h, Color c) {
    SceneObject* o = AddBox(parent, name, x, y, w, h, c);
    // AddBox returns the object and has just added the image, so this look-up finds it.
    auto* img = o->GetComponent<engine::UiImage>();
    img->SetSprite(sprite);
    return img;
}

// No text is set here; the caller receives the font with its type, alignment and colour and
// supplies the text.
BitmapFont* AddBitmapText(SceneObject* parent, const char* name, float x, float y, BitmapFont::TYPE type,
                          BitmapFont::ALIGN align, Color c) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* font = o->AddComponent<BitmapFont>();
    SceneObject* glyph = o->CreateChild("Glyph");
    glyph->AddComponent<engine::UiImage>()->SetRaycastTarget(false);
    // The template stays inactive so that it does not show up as a stray glyph itself.
    glyph->SetActive(false);
    font->TEMPLATE_IMAGE_OBJECT = glyph;
    font->FONT_TYPE = type;
    font->FONT_ALIGN = align;
    font->SetColor(c);
    return font;
}
