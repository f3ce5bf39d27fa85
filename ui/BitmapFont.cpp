// SPDX-License-Identifier: MIT
#include "ui/BitmapFont.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/AsciiMaster.h"
#include "ui/OtherSpriteMaster.h"

namespace {
// The "?" glyph, drawn for characters the fonts lack.
constexpr int QUESTION_INDEX = 31;
} // namespace

// A non-empty DEFAULT_TEXT replaces whatever InitString put up before Start ran; an empty one
// leaves the row alone.
void BitmapFont::Start() {
    if (!DEFAULT_TEXT.empty()) InitString(DEFAULT_TEXT, FONT_ALIGN);
}

const engine::Sprite* BitmapFont::GetSprite(TYPE type, const std::string& ch) {
    // A negative index means the character has no glyph, and "?" stands in for it, so the row
    // keeps its length.
    int index = AsciiMaster::GetCodeIndex(ch);
    if (index < 0) index = QUESTION_INDEX;
    return type == TYPE::FONT_10X12 ? OtherSpriteMaster::GetFont10x12Sprite(index)
                                    : OtherSpriteMaster::GetFont8x9Sprite(index);
}

engine::Color BitmapFont::GlyphColor() const {
    engine::Color c = mColor;
    // Below full opacity mOpacity replaces the colour's own alpha; the two are not multiplied.
    if (mOpacity < 1.0f) c.a = mOpacity;
    return c;
}

void BitmapFont::InitString(const std::string& str, ALIGN align) {
    FONT_ALIGN = align;
    mString = str;
    // Size and spacing are picked once, so FONT_TYPE has to be set before the first call.
    if (!mInitFlg) {
        mInitFlg = true;
        if (FONT_TYPE == TYPE::FONT_10X12) {
            mFontWidth = 10.0f;
            mFontHeight = 12.0f;
            mIntervalX = 7.0f;
        } else {
            mFontWidth = 8.0f;
            mFontHeight = 9.0f;
            mIntervalX = 4.0f;
        }
    }
    // The list holds plain pointers into the glyph objects, so it is emptied together with them.
    for (engine::UiImage* img : mImageList) img->GetObject()->Destroy();
    mImageList.clear();

    const std::vector<std::string> chars = AsciiMaster::SplitChars(str);
    const float n = static_cast<float>(chars.size());
    float x0 = 0.0f;
    // Four glyphs at spacing 4 start at -12 for RIGHT and end at 0; for CENTER they run from -6 to
    // 6. ZERO and LEFT start at 0.
    if (align == ALIGN::RIGHT) x0 = -mIntervalX * (n - 1.0f);
    else if (align == ALIGN::CENTER) x0 = -mIntervalX * (n - 1.0f) / 2.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        engine::SceneObject* copy = TEMPLATE_IMAGE_OBJECT->Copy();
        copy->SetParent(GetObject());
        // Activated here, so the template itself can stay hidden.
        copy->SetActive(true);
        copy->SetLocalScale(1.0f, 1.0f, 1.0f);
        copy->SetLocalEuler(0.0f, 0.0f, 0.0f);
        copy->SetLocalPosition(x0 + mIntervalX * static_cast<float>(i), 0.0f);
        auto* img = copy->GetComponent<engine::UiImage>();
        if (!img) img = copy->AddComponent<engine::UiImage>();
        img->SetSize(mFontWidth, mFontHeight);
        img->SetSprite(GetSprite(FONT_TYPE, chars[i]));
        img->SetRaycastTarget(false);
        img->SetColor(GlyphColor());
        mImageList.push_back(img);
    }
}

void BitmapFont::UpdateString(const std::string& str) {
    const std::vector<std::string> chars = AsciiMaster::SplitChars(str);
    // Characters are counted, not bytes. "10" to "11" swaps sprites in place, keeping positions
    // and colours; "99" to "100" rebuilds the row, and an empty string clears it.
    if (!str.empty() && chars.size() == mImageList.size()) {
        mString = str;
        for (size_t i = 0; i < chars.size(); ++i) mImageList[i]->SetSprite(GetSprite(FONT_TYPE, chars[i]));
        return;
    }
    InitString(str, FONT_ALIGN);
}

void BitmapFont::SetOpacity(float opacity) {
    // Kept so that glyphs built later by InitString get it too.
    mOpacity = opacity;
    for (engine::UiImage* img : mImageList) {
        engine::Color c = img->GetColor();
        c.a = opacity;
        img->SetColor(c);
    }
}

void BitmapFont::SetColor(const engine::Color& color) {
    mColor = color;
    // Glyphs already up take their alpha from mOpacity, not from the colour passed in.
    for (engine::UiImage* img : mImageList) img->SetColor(engine::Color(color.r, color.g, color.b, mOpacity));
}
