// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class UiImage;
} // namespace engine

// A row of glyph images drawn from one of the two pixel fonts, under this
// component's object. Strings of unchanged length only swap the glyphs'
// sprites, so counters that tick every frame build no objects.
class BitmapFont : public engine::Component {
    ENGINE_COMPONENT(BitmapFont)
public:
    enum class TYPE { FONT_8X9 = 0, FONT_10X12 = 1 };
    enum class ALIGN { ZERO = 0, LEFT = 1, CENTER = 2, RIGHT = 3 };

    // The glyph image copied for each character (an object with a UiImage).
    engine::SceneObject* TEMPLATE_IMAGE_OBJECT = nullptr;
    TYPE FONT_TYPE = TYPE::FONT_8X9;
    ALIGN FONT_ALIGN = ALIGN::LEFT;
    std::string DEFAULT_TEXT;

    template <class V> void References(V& v) {
        v(ENGINE_REF(TEMPLATE_IMAGE_OBJECT));
        v.Each(ENGINE_REF(mImageList));
    }
    void Start() override;

    void InitString(const std::string& str, ALIGN align);
    void UpdateString(const std::string& str);
    void SetOpacity(float opacity);
    void SetColor(const engine::Color& color);
    // The glyph of a character in a font ("?" for one the fonts lack).
    static const engine::Sprite* GetSprite(TYPE type, const std::string& ch);

    const std::vector<engine::UiImage*>& GetImageList() const { return mImageList; }
    const std::string& GetString() const { return mString; }
    float GetIntervalX() const { return mIntervalX; }

private:
    bool mInitFlg = false;
    std::vector<engine::UiImage*> mImageList;
    float mOpacity = 1.0f;
    engine::Color mColor{1, 1, 1, 1};
    float mFontWidth = 8.0f;
    float mFontHeight = 10.0f;
    float mIntervalX = 7.0f;
    std::string mString;

    engine::Color GlyphColor() const;
};
