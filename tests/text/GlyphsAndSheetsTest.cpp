// SPDX-License-Identifier: MIT
// The character table and the bitmap fonts, the colour table, the sprite
// sheet look-ups with their sprite-0 fallback, and the small image effects.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ids/EquipPartId.h"
#include "bestiary/MonsterParamData.h"
#include "ui/AsciiMaster.h"
#include "ui/BitmapFont.h"
#include "ui/ColorMaster.h"
#include "ui/Gradient.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/ImageBlinker.h"
#include "ui/MonsterSpriteMaster.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ParaparaImage.h"

#include <cmath>

namespace {

// The sprite tests compare pictures by texture and rectangle through SameSprite, which is false
// when either pointer is null, so two missing sprites do not pass as equal. Sheets sets the asset
// folder before each test that looks up sprites, and Font adds a scene with a canvas, a BitmapFont
// and a hidden glyph template. The tables are checked without a fixture. The image effect tests
// mostly build a scene of their own and call Update by hand with chosen time steps, so each
// expected value can be worked out.
bool SameSprite(const engine::Sprite* a, const engine::Sprite* b) {
    return a && b && a->texture == b->texture && a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

class Sheets : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR); }
};

TEST(CharTable, FollowsTheCodeRule) {
    struct Case {
        const char* ch;
        int index;
    };
    // The index is the code less 32 for ASCII, so "A" is 65 - 32 = 33, and the code point less
    // 0xFF00 for half-width katakana, so U+FF71 is 0x71 = 113. -1 stands for a character without a
    // glyph and also for a string that is not exactly one character.
    const Case cases[] = {
        {" ", 0},  {"?", 31}, {"0", 16}, {"A", 33},  {"~", 94},   {"a", 65},  {"y", 89},
        {"b", -1}, {"z", -1}, {"\\", -1}, {"`", -1}, {"\xef\xbd\xa2", 98},          // U+FF62
        {"\xef\xbd\xb1", 113},                                                     // U+FF71 "ｱ"
        {"\xef\xbe\x9f", 159},                                                     // U+FF9F
        {"\xef\xbd\xa4", -1},                                                      // U+FF64 has none
        {"\xe3\x81\x82", -1},                                                      // a full-width kana
        {"ab", -1},        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(AsciiMaster::GetCodeIndex(c.ch), c.index);
    }
    // The rule gives 80 ASCII characters and 61 katakana signs.
    EXPECT_EQ(AsciiMaster::CHAR_MAP().size(), 141u);
}

TEST(CharTable, SplitsUtf8IntoCharacters) {
    // Each katakana sign takes three bytes in UTF-8, so these eight bytes make four characters.
    const auto chars = AsciiMaster::SplitChars("1\xef\xbd\xb1\xef\xbd\xb2x");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[1], "\xef\xbd\xb1");
    // A cut-off sequence becomes single bytes, never a read past the end.
    EXPECT_EQ(AsciiMaster::SplitChars("7\xef\xbd").size(), 3u);
}

TEST(ColorTable, KnownColoursAndTheWhiteFallback) {
    EXPECT_EQ(ColorMaster::GetColor(ColorId::SKY_NIGHT_LOW), engine::Color(0, 0.47f, 0.79f));
    EXPECT_EQ(ColorMaster::GetColor(ColorId::VOLCANO_UP), engine::Color(0.73f, 0.18f, 0));
    EXPECT_EQ(ColorMaster::GetColor(ColorId::ELM_DARK), engine::Color(0.62f, 0, 1));
    // One id below the range, the first one past it and one far beyond.
    for (int id : {-1, static_cast<int>(ColorId::NUM), 99})
        EXPECT_EQ(ColorMaster::GetColor(id), engine::Color::White()) << id;
    for (int id = 0; id < ColorId::NUM; ++id) {
        // GetColor would hide a missing entry behind its opaque white fallback, so the map itself
        // is asked.
        EXPECT_EQ(ColorMaster::COLOR_MAP().count(static_cast<ColorId::ID>(id)), 1u) << id;
        EXPECT_EQ(ColorMaster::GetColor(id).a, 1.0f);
    }
}

TEST_F(Sheets, OutsideASheetGivesItsFirstSprite) {
    // If the sheet were missing, the comparisons below would fail with no hint of the cause, so
    // the test stops here instead.
    ASSERT_TRUE(MonsterSpriteMaster::CheckSize16SpriteArray());
    const engine::Sprite* first = MonsterSpriteMaster::GetSize16Sprite(0);
    EXPECT_TRUE(SameSprite(MonsterSpriteMaster::GetSize16Sprite(100000), first));
    EXPECT_TRUE(SameSprite(MonsterSpriteMaster::GetSize16Sprite(-1), first));
    // Shows that cells 0 and 1 differ, so the matches above really mean a fallback to the first
    // sprite.
    EXPECT_FALSE(SameSprite(MonsterSpriteMaster::GetSize16Sprite(1), first));
    // A monster whose picture number runs past its sheet.
    MonsterParamData far(MonsterId::SLIME, "x", "x", 1199913005, 1000000000, 1000000000, 1000000000, 1000000000);
    // The fallback must also hold when the cell is worked out from a monster's data and a pose
    // rather than passed in directly.
    EXPECT_TRUE(SameSprite(MonsterSpriteMaster::GetSprite(far, 3), first));
    // Size class 2 picture 1 pose 1 is cell 2 of the 20-pixel sheet.
    MonsterParamData mid(MonsterId::SLIME, "x", "x", 1200113005, 1000000000, 1000000000, 1000000000, 1000000000);
    EXPECT_TRUE(SameSprite(MonsterSpriteMaster::GetSprite(mid, 1), MonsterSpriteMaster::GetSize20Sprite(2)));
    // The 40-pixel class has no sheet.
    MonsterParamData big(MonsterId::SLIME, "x", "x", 1400113005, 1000000000, 1000000000, 1000000000, 1000000000);
    // A missing sheet gives null, unlike a cell outside an existing sheet, so a caller has to be
    // ready for both.
    EXPECT_EQ(MonsterSpriteMaster::GetSprite(big, 0), nullptr);
    EXPECT_TRUE(SameSprite(OtherSpriteMaster::GetMaterialSprite(5000), OtherSpriteMaster::GetMaterialSprite(0)));
}

TEST_F(Sheets, EquipmentSheetsByPartAndAMissingSheet) {
    // The part chooses the sheet, so the result must be the same cell that the part's own getter
    // returns.
    EXPECT_TRUE(SameSprite(HeroSpriteMaster::GetEquipmentSprite(EquipPartId::WEAPON, 3),
                           HeroSpriteMaster::GetWeaponSprite(3)));
    EXPECT_TRUE(SameSprite(HeroSpriteMaster::GetEquipmentSprite(EquipPartId::RING, 2), HeroSpriteMaster::GetRingSprite(2)));
    // An EXPECT lets the test run on after a failure, so this ASSERT guards the dereference below.
    ASSERT_NE(HeroSpriteMaster::GetWeaponSprite(3), nullptr);
    EXPECT_EQ(HeroSpriteMaster::GetWeaponSprite(3)->w, 31);
    EXPECT_EQ(HeroSpriteMaster::GetRingSprite(2)->w, 15);
    EXPECT_EQ(HeroSpriteMaster::GetEquipmentSprite(EquipPartId::ZERO, 3), nullptr);
    // For weapon and ring the picture size equals the sprite width checked above. A part value
    // without pictures, such as NUM, gives 0.
    EXPECT_EQ(HeroSpriteMaster::GetEquipmentPicSize(EquipPartId::WEAPON), 31);
    EXPECT_EQ(HeroSpriteMaster::GetEquipmentPicSize(EquipPartId::RING), 15);
    EXPECT_EQ(HeroSpriteMaster::GetEquipmentPicSize(EquipPartId::HELMET), 16);
    EXPECT_EQ(HeroSpriteMaster::GetEquipmentPicSize(EquipPartId::NUM), 0);
    // Building a holder for a sheet that does not exist is allowed. The failure shows in Check and
    // in the null results.
    SpriteSheetHolder missing("Sprites/Unit/no_such_sheet9x9");
    EXPECT_FALSE(missing.Check());
    EXPECT_EQ(missing.GetSprite(0), nullptr);
    EXPECT_EQ(missing.GetSheet(), nullptr);
}

class Font : public Sheets {
protected:
    void SetUp() override {
        Sheets::SetUp();
        root = scene.CreateRoot("Canvas");
        root->AddComponent<engine::Canvas>();
        engine::SceneObject* obj = root->CreateChild("Text");
        font = obj->AddComponent<BitmapFont>();
        engine::SceneObject* tmpl = obj->CreateChild("Glyph");
        tmpl->AddComponent<engine::UiImage>();
        // The template itself stays hidden. Glyphs made from it are switched on, which the layout
        // test checks.
        tmpl->SetActive(false);
        // Must be set before FlushLifecycle, because a font draws its default text when it starts
        // and needs the template for that.
        font->TEMPLATE_IMAGE_OBJECT = tmpl;
        scene.FlushLifecycle();
    }
    engine::Scene scene{"test"};
    // Both point into the scene above, and nothing here deletes them.
    engine::SceneObject* root = nullptr;
    BitmapFont* font = nullptr;
};

TEST_F(Font, LaysOutGlyphsByAlignmentAndFallsBackToQuestionMark) {
    font->InitString("1b3", BitmapFont::ALIGN::CENTER);
    const auto& list = font->GetImageList();
    ASSERT_EQ(list.size(), 3u);
    // Small font: advance 4, centred on the object.
    EXPECT_FLOAT_EQ(list[0]->GetObject()->GetLocalPosition().x, -4.0f);
    EXPECT_FLOAT_EQ(list[2]->GetObject()->GetLocalPosition().x, 4.0f);
    EXPECT_EQ(list[0]->GetSize().x, 8.0f);
    EXPECT_EQ(list[0]->GetSize().y, 9.0f);
    EXPECT_TRUE(list[0]->GetObject()->IsActiveSelf());
    EXPECT_FALSE(list[0]->IsRaycastTarget());
    // "1" has code 49, and 49 - 32 = 17 is both its table index and its cell in the font sheet.
    EXPECT_TRUE(SameSprite(list[0]->GetSprite(), OtherSpriteMaster::GetFont8x9Sprite(17)));
    // "b" has no glyph: the "?" one.
    EXPECT_TRUE(SameSprite(list[1]->GetSprite(), OtherSpriteMaster::GetFont8x9Sprite(31)));

    font->InitString("12", BitmapFont::ALIGN::RIGHT);
    ASSERT_EQ(font->GetImageList().size(), 2u);
    // Aligned right, the last glyph sits at 0 and the earlier ones go to the left of it. Aligned
    // left, the first sits at 0.
    EXPECT_FLOAT_EQ(font->GetImageList()[0]->GetObject()->GetLocalPosition().x, -4.0f);
    EXPECT_FLOAT_EQ(font->GetImageList()[1]->GetObject()->GetLocalPosition().x, 0.0f);
    font->InitString("12", BitmapFont::ALIGN::LEFT);
    EXPECT_FLOAT_EQ(font->GetImageList()[1]->GetObject()->GetLocalPosition().x, 4.0f);
}

TEST_F(Font, LargeFontAdvancesSeven) {
    font->FONT_TYPE = BitmapFont::TYPE::FONT_10X12;
    // The literal is split before "5" because a hex escape takes in every hex digit after it, and
    // 5 would become part of the last one. With an advance of 7, the first of three glyphs aligned
    // right sits at -2 * 7 = -14.
    font->InitString("\xef\xbd\xb1\xef\xbd\xb2" "5", BitmapFont::ALIGN::RIGHT);
    const auto& list = font->GetImageList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0]->GetObject()->GetLocalPosition().x, -14.0f);
    EXPECT_EQ(list[0]->GetSize().x, 10.0f);
    EXPECT_EQ(list[0]->GetSize().y, 12.0f);
    // The coin icon's left half sits at the katakana position of "ｱ".
    EXPECT_TRUE(SameSprite(list[0]->GetSprite(), OtherSpriteMaster::GetFont10x12Sprite(113)));
}

TEST_F(Font, SameLengthOnlySwapsSpritesAndColourKeepsOpacity) {
    font->InitString("10", BitmapFont::ALIGN::LEFT);
    engine::UiImage* first = font->GetImageList()[0];
    font->UpdateString("25");
    ASSERT_EQ(font->GetImageList().size(), 2u);
    // The same image object is kept when the length does not change, so a pointer to a glyph
    // survives such an update.
    EXPECT_EQ(font->GetImageList()[0], first);
    EXPECT_TRUE(SameSprite(first->GetSprite(), OtherSpriteMaster::GetFont8x9Sprite(18)));
    // A new length builds new glyphs, with the stored alignment.
    font->UpdateString("100");
    ASSERT_EQ(font->GetImageList().size(), 3u);
    EXPECT_NE(font->GetImageList()[0], first);
    // The old glyph is read through its pointer after the rebuild. This relies on no lifecycle
    // flush in between, as the object must be marked destroyed but still be there.
    EXPECT_TRUE(first->GetObject()->IsDestroyed());
    // Left alignment came from the first InitString, as UpdateString takes none: the third glyph
    // sits at 2 * 4 = 8.
    EXPECT_FLOAT_EQ(font->GetImageList()[2]->GetObject()->GetLocalPosition().x, 8.0f);

    font->SetOpacity(0.5f);
    // The colour passed in has alpha 1, yet the glyphs keep 0.5: SetColor supplies red, green and
    // blue, and SetOpacity the alpha.
    font->SetColor(engine::Color(1, 0, 0, 1));
    for (engine::UiImage* img : font->GetImageList()) EXPECT_EQ(img->GetColor(), engine::Color(1, 0, 0, 0.5f));
    // Glyphs drawn later take the stored colour and opacity.
    font->InitString("7", BitmapFont::ALIGN::LEFT);
    EXPECT_EQ(font->GetImageList()[0]->GetColor(), engine::Color(1, 0, 0, 0.5f));
}

TEST_F(Font, DrawsItsDefaultTextWhenItStarts) {
    // A second font is needed because the one in the fixture has already started. The default text
    // has to be set before the flush that starts this one.
    engine::SceneObject* obj = root->CreateChild("Default");
    auto* f = obj->AddComponent<BitmapFont>();
    engine::SceneObject* tmpl = obj->CreateChild("Glyph");
    tmpl->AddComponent<engine::UiImage>();
    tmpl->SetActive(false);
    f->TEMPLATE_IMAGE_OBJECT = tmpl;
    f->DEFAULT_TEXT = "x9";
    scene.FlushLifecycle();
    EXPECT_EQ(f->GetImageList().size(), 2u);
    EXPECT_EQ(f->GetString(), "x9");
}

TEST(ImageEffects, GradientColoursTheCorners) {
    engine::Scene scene("fx");
    engine::SceneObject* o = scene.CreateRoot("Image");
    auto* img = o->AddComponent<engine::UiImage>();
    img->SetSize(10, 20);
    auto* g = o->AddComponent<Gradient>();
    scene.FlushLifecycle();
    // A new effect: horizontal, black to white, multiplied.
    ASSERT_EQ(img->GetVertexColors().size(), 4u);
    // The corners run bottom left, bottom right, top right, top left, so 0 and 3 share the left
    // colour. Multiplying a white image shows the gradient unchanged.
    EXPECT_EQ(img->GetVertexColors()[0], engine::Color(0, 0, 0, 1));
    EXPECT_EQ(img->GetVertexColors()[1], engine::Color(1, 1, 1, 1));
    EXPECT_EQ(img->GetVertexColors()[3], engine::Color(0, 0, 0, 1));
    g->SetEffectGradient({{{0.0f, engine::Color(1, 0, 0, 1)}, {1.0f, engine::Color(0, 0, 1, 1)}}});
    // The setters recolour the image at once, with no flush before the next reads. Vertical runs
    // from the bottom, corners 0 and 1, to the top.
    g->SetGradientType(Gradient::Type::Vertical);
    EXPECT_EQ(img->GetVertexColors()[0], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(img->GetVertexColors()[1], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(img->GetVertexColors()[2], engine::Color(0, 0, 1, 1));
    // An offset shifts where the gradient is read: the top reads it at 0.5.
    g->SetOffset(0.5f);
    // The top is at place 1, and 1 - 0.5 = 0.5 is halfway from red to blue.
    EXPECT_EQ(img->GetVertexColors()[2], engine::Color(0.5f, 0, 0.5f, 1));
    g->SetBlendMode(Gradient::Blend::Add);
    // Add sums alpha as well: 0.5 + 0.5 = 1.
    EXPECT_EQ(g->BlendColor(engine::Color(0.25f, 0, 0, 0.5f), engine::Color(0.5f, 1, 0, 0.5f)),
              engine::Color(0.75f, 1, 0, 1));
}

TEST(ImageEffects, GradientOverManyVerticesEveryBlendAndAFlatShape) {
    // This Gradient belongs to no object, so its fields are set directly and ModifyVertices is
    // called by hand.
    Gradient g;
    g._effectGradient = {{{0.0f, engine::Color(0, 0, 0, 1)}, {1.0f, engine::Color(1, 1, 1, 1)}}};
    // A text mesh of several glyph quads: each vertex reads its place along x.
    std::vector<Gradient::Vertex> v;
    // Places are relative to the whole width of 8, so these vertices read the gradient at 0, 0.25,
    // 0.5 and 1.
    for (float x : {0.0f, 2.0f, 4.0f, 8.0f}) v.push_back({{x, 0.0f}, engine::Color(0.5f, 0.5f, 0.5f, 1)});
    const struct {
        Gradient::Blend blend;
        float want[4];
    } cases[] = {
        {Gradient::Blend::Override, {0.0f, 0.25f, 0.5f, 1.0f}},
        {Gradient::Blend::Add, {0.5f, 0.75f, 1.0f, 1.5f}},
        {Gradient::Blend::Multiply, {0.0f, 0.125f, 0.25f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.blend));
        g._blendMode = c.blend;
        // ModifyVertices changes the list in place, so each blend starts from a fresh copy.
        // Otherwise the results would build on each other.
        std::vector<Gradient::Vertex> w = v;
        g.ModifyVertices(w);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i].color.r, c.want[i], 1e-6) << i;
    }
    // Every vertex at one x: no division by an empty span, the gradient's
    // start colour (less the offset) for all.
    g._blendMode = Gradient::Blend::Override;
    std::vector<Gradient::Vertex> flat = {{{3, 0}, engine::Color::White()}, {{3, 5}, engine::Color::White()}};
    g.ModifyVertices(flat);
    for (const auto& x : flat) {
        EXPECT_FALSE(std::isnan(x.color.r));
        EXPECT_EQ(x.color, engine::Color(0, 0, 0, 1));
    }
    // An empty mesh has no vertex to measure a span from, and the call must leave it empty.
    std::vector<Gradient::Vertex> none;
    g.ModifyVertices(none);
    EXPECT_TRUE(none.empty());
}

TEST(ImageEffects, BlinkerAndTwoFrameFlip) {
    engine::Scene scene("fx");
    engine::SceneObject* o = scene.CreateRoot("Image");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* blink = o->AddComponent<ImageBlinker>();
    blink->IMG_TARGET = img;
    blink->BLINK_TIME = 2.0f;
    blink->MIN_OPACITY = 0.2f;
    blink->MAX_OPACITY = 0.6f;
    // The opacity is the minimum plus the span times sin(pi * count / BLINK_TIME). The restart
    // sets the count to the full 2, not 2 - 0.5, so the sine is 0 and the opacity 0.2. At count 1
    // it is 0.2 + 0.4 * 1 = 0.6.
    blink->Update(0.5f);  // restarts at 2, then sin(pi) = 0
    EXPECT_NEAR(img->GetColor().a, 0.2f, 1e-5);
    blink->Update(1.0f);  // count 1: sin(pi / 2) = 1
    EXPECT_NEAR(img->GetColor().a, 0.6f, 1e-5);
    // Switched off, the opacity stays; a blink time of 0 holds the minimum
    // instead of dividing by nothing.
    blink->BLINK_ENABLE_FLG = false;
    blink->Update(0.5f);
    EXPECT_NEAR(img->GetColor().a, 0.6f, 1e-5);
    blink->BLINK_ENABLE_FLG = true;
    blink->BLINK_TIME = 0.0f;
    blink->Update(0.5f);
    EXPECT_FALSE(std::isnan(img->GetColor().a));
    EXPECT_NEAR(img->GetColor().a, 0.2f, 1e-5);

    // The two sprites differ only in texture number, which tells below which of them is shown.
    engine::Sprite a{1, 0, 0, 4, 4}, b{2, 0, 0, 4, 4};
    auto* flip = o->AddComponent<ParaparaImage>();
    flip->IMG_TARGET = img;
    flip->PIC_1 = &a;
    flip->PIC_2 = &b;
    flip->PARA_INTERVAL = 0.5f;
    scene.FlushLifecycle();
    EXPECT_EQ(img->GetSprite()->texture, 1);
    // 0.6 uses up the interval of 0.5, but the picture changes only on the next Update, so a flip
    // needs one more call after the count has run out. The same two steps later flip back to the
    // first picture.
    flip->Update(0.6f);  // the count runs out
    EXPECT_EQ(img->GetSprite()->texture, 1);
    flip->Update(0.1f);
    EXPECT_EQ(img->GetSprite()->texture, 2);
    flip->Update(0.6f);
    flip->Update(0.1f);
    EXPECT_EQ(img->GetSprite()->texture, 1);
}

} // namespace
