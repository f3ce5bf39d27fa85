// SPDX-License-Identifier: MIT
#include "menus/MenuStyle.h"

#include "engine/SceneObject.h"
#include "ui/InitEngText.h"
#include "ui/UiBuild.h"

namespace MenuStyle {

engine::UiText* AddLabel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h, int size,
                         engine::Color c, engine::UiText::Align align) {
    engine::UiText* t = UiBuild::AddText(parent, name, x, y, w, h, "", size, c);
    // Switched off here, so AddLangLabel, which builds on this function, gives texts without an
    // outline too.
    t->SetOutline(false);
    t->SetAlign(align);
    return t;
}

engine::UiText* AddLangLabel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                             int size, engine::Color c, const char* ja, const char* en, engine::UiText::Align align) {
    engine::UiText* t = AddLabel(parent, name, x, y, w, h, size, c, align);
    t->SetText(ja);
    // The Japanese text is set first and stands unless this component puts the English one in its
    // place.
    t->GetObject()->AddComponent<InitEngText>()->STR_ENG = en;
    return t;
}

engine::UiImage* AddFrame(engine::SceneObject* parent, const char* name, float x, float y, float w, float h,
                          MenuSpriteMaster::FRAME frame, engine::Color tint) {
    engine::UiImage* img = UiBuild::AddBox(parent, name, x, y, w, h, tint)->GetComponent<engine::UiImage>();
    MenuSpriteMaster::ApplyFrame(img, frame);
    return img;
}

// Returns the rim, not the fill. Children added to it later come after the fill and are drawn over
// it.
engine::SceneObject* AddPanel(engine::SceneObject* parent, const char* name, float x, float y, float w, float h) {
    engine::SceneObject* rim = UiBuild::AddBox(parent, name, x, y, w, h, NIGHT_EDGE);
    // Smaller by 2 and centred, the fill leaves a rim of 1 on each side: a panel of 100 by 40 gets
    // a fill of 98 by 38.
    UiBuild::AddBox(rim, "Fill", 0, 0, w - 2, h - 2, NIGHT);
    return rim;
}

} // namespace MenuStyle
