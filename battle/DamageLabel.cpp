#include "battle/DamageLabel.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;

const engine::Sprite* Glyph(int index) {
    const engine::SpriteSheet* s = engine::Resources::LoadSheet("Sprites/Ui/font_8x9");
    if (!s || s->sprites.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(s->sprites.size())) index = 0;
    return &s->sprites[static_cast<size_t>(index)];
}
} // namespace

void DamageLabel::RemapReferences(const engine::CloneMap& map) {
    GROUP = map.Map(GROUP);
    for (auto*& s : LIST_SPRITE) s = map.Map(s);
}

int DamageLabel::GetGlyphIndex(char c) {
    // The font holds every printable character but the backslash, the grave
    // accent and some lower-case letters; numbers and signs are all there.
    static const std::string kMissing = "\\`bcefgijlquwxz";
    if (c < 0x20 || c > 0x7e || kMissing.find(c) != std::string::npos) return 31;
    return c - 0x20;
}

void DamageLabel::InitDamageLabel(const std::string& str, const engine::Color& color) {
    mText = str;
    mColor = color;
    size_t n = str.size();
    while (LIST_SPRITE.size() < n && !LIST_SPRITE.empty()) {
        engine::SceneObject* copy = LIST_SPRITE.front()->GetObject()->Copy();
        LIST_SPRITE.push_back(copy->GetComponent<engine::SpriteRenderer>());
    }
    for (size_t i = 0; i < LIST_SPRITE.size(); ++i) {
        engine::SpriteRenderer* sr = LIST_SPRITE[i];
        bool used = i < n;
        sr->GetObject()->SetActive(used);
        if (!used) continue;
        sr->SetSprite(Glyph(GetGlyphIndex(str[i])));
        sr->SetColor(color);
        sr->GetObject()->SetLocalPosition(static_cast<float>(i) * FONT_WIDTH, 0.0f);
    }
    if (GROUP) GROUP->SetLocalPosition((static_cast<float>(n) - 1.0f) * -0.02f + 0.005f, 0.0f);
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
    if (r > 0.7f) y = mBasePosY + 0.2f * std::sin((r - 0.7f) / 0.3f * kPi);
    GetObject()->SetLocalPosition(p.x, y);
    if (r <= 0.4f) SetOpacity(r / 0.4f);
}
