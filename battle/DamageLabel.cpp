// SPDX-License-Identifier: MIT
#include "battle/DamageLabel.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "ui/AsciiMaster.h"
#include "ui/OtherSpriteMaster.h"

#include <cmath>

namespace {
// Lays a text out as one sprite per character and animates it for ACTION_TIME. InitDamageLabel
// sets text and colour, DoAction places and shows the label, and UpdateDamageLabel moves, fades
// and finally hides it. InitDamageLabel goes before DoAction, since the opacity scales the stored
// colour.
constexpr float kPi = 3.14159265f;
// The "?" glyph, drawn for a character without one.
constexpr int QUESTION_INDEX = 31;

} // namespace

void DamageLabel::InitDamageLabel(const std::string& str, const engine::Color& color) {
    mText = str;
    mColor = color;
    const std::vector<std::string> chars = AsciiMaster::SplitChars(str);
    size_t n = chars.size();
    // The list only grows, by copying its first sprite; sprites beyond a shorter text are switched
    // off below.
    while (LIST_SPRITE.size() < n && !LIST_SPRITE.empty()) {
        engine::SceneObject* copy = LIST_SPRITE.front()->GetObject()->Copy();
        LIST_SPRITE.push_back(copy->GetComponent<engine::SpriteRenderer>());
    }
    for (size_t i = 0; i < LIST_SPRITE.size(); ++i) {
        engine::SpriteRenderer* sr = LIST_SPRITE[i];
        bool used = i < n;
        sr->GetObject()->SetActive(used);
        if (!used) continue;
        int index = AsciiMaster::GetCodeIndex(chars[i]);
        sr->SetSprite(OtherSpriteMaster::GetFont8x9Sprite(index < 0 ? QUESTION_INDEX : index));
        sr->SetColor(color);
        sr->GetObject()->SetLocalPosition(static_cast<float>(i) * FONT_WIDTH, 0.0f);
    }
    // Shifts the group left by half a character width per extra character to centre the text:
    // three characters give -0.04 + 0.005 = -0.035.
    GROUP->SetLocalPosition((static_cast<float>(n) - 1.0f) * -0.02f + 0.005f, 0.0f);
}

void DamageLabel::DoAction(float x, float y) {
    mBasePosY = y;
    mActionCount = ACTION_TIME;
    GetObject()->SetActive(true);
    GetObject()->SetLocalPosition(x, y);
    SetOpacity(1.0f);
}

void DamageLabel::SetOpacity(float a) {
    for (auto* sr : LIST_SPRITE) {
        engine::Color c = mColor;
        c.a = mColor.a * a;
        sr->SetColor(c);
    }
}

void DamageLabel::UpdateDamageLabel(float deltaTime) {
    if (mActionCount <= 0.0f) return;
    mActionCount -= deltaTime;
    if (mActionCount <= 0.0f) {
        mActionCount = 0.0f;
        GetObject()->SetActive(false);
        return;
    }
    float r = mActionCount / ACTION_TIME;
    const auto& p = GetObject()->GetLocalPosition();
    float y = mBasePosY;
    // The hop fills the first 0.54 s and peaks 0.2 above the base at r = 0.85.
    if (r > 0.7f) y = mBasePosY + 0.2f * std::sin((r - 0.7f) / 0.3f * kPi);
    GetObject()->SetLocalPosition(p.x, y);
    // The fade takes the last 0.72 s.
    if (r <= 0.4f) SetOpacity(r / 0.4f);
}
