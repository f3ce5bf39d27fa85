// SPDX-License-Identifier: MIT
// The small behaviours attached to scene objects: sparkle, language of scene
// texts and parts, the closer, frame-and-picture pairs, and the colour,
// opacity and transform helpers that keep what they do not set.
#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sound.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "save/Global.h"
#include "ui/Closer.h"
#include "ui/FramePicImage.h"
#include "ui/InitEngText.h"
#include "ui/InitLangSwitch.h"
#include "ui/KirakiraImage.h"
#include "ui/MyStringUtil.h"
#include "ui/MyUtils.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A sound back end that only writes down what was played.
class PlayLog : public engine::SoundBackend {
public:
    // Holds one resource path per Play call, in call order, so a test can check both how many
    // sounds were started and which ones.
    std::vector<std::string> plays;
    int Play(const engine::SoundClip* clip, float, bool) override {
        plays.push_back(clip->GetPath());
        // The handle is the number of entries after the append: 1 for the first sound, 2 for the
        // second. It is never 0, and no two sounds share one.
        return static_cast<int>(plays.size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    // Every sound counts as finished at once, so a caller that asks before playing again is not
    // held back by this back end.
    bool IsPlaying(int) const override { return false; }
};

// The language comes from the save store; its files go to a folder of this
// test process.
struct Lang : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty scene
    // of its own.
    engine::Scene scene{"lang"};
    bool wasEnglish = true;
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time out of
        // each other's save files.
        auto dir = std::filesystem::temp_directory_path() / ("tocklark_text_lang_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could still hold a language.
        // It goes before the path is set and before the flag is read.
        std::filesystem::remove_all(dir);
        engine::DataFolder::SetPath(dir.string());
        wasEnglish = Global::Instance().IsEnglish();
    }
    void TearDown() override {
        // The flag sits behind a shared instance that outlives the fixture, so the language a test
        // chose would otherwise carry over into later tests.
        Global::Instance().SetEnglishFlg(wasEnglish);
        std::error_code ec;
        // The overload with an error code reports a failed removal through ec instead of throwing
        // out of the teardown.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("tocklark_text_lang_" + std::to_string(::getpid())),
                                    ec);
    }
};

// Both bounds are inclusive, so pure white passes as a light colour. Alpha is not looked at; the
// sparkle test compares it separately.
bool InLightRange(const engine::Color& c) {
    return c.r >= 0.5f && c.r <= 1.0f && c.g >= 0.5f && c.g <= 1.0f && c.b >= 0.5f && c.b <= 1.0f;
}

TEST(Sparkle, ImageAndTextTakeALightColourEveryIntervalKeepingAlpha) {
    engine::Scene scene("fx");
    engine::SceneObject* o = scene.CreateRoot("Star");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* txt = o->CreateChild("Text")->AddComponent<engine::UiText>();
    auto* ki = o->AddComponent<KirakiraImage>();
    auto* kt = o->AddComponent<KirakiraText>();
    ki->IMG_TARGET = img;
    kt->TXT_TARGET = txt;
    img->SetColor(engine::Color(0, 0, 0, 0.3f));
    ki->SetEnableFlg(true);
    kt->SetEnableFlg(true);
    EXPECT_EQ(img->GetColor(), engine::Color::White()); // enabling starts from white
    EXPECT_EQ(txt->GetColor(), engine::Color::White());
    // The alphas are set only now because enabling has just overwritten the whole colour. They
    // differ, 0.4 and 0.6, so a value carried from one target to the other would show.
    img->SetColor(engine::Color(1, 1, 1, 0.4f));
    txt->SetColor(engine::Color(1, 1, 1, 0.6f));
    ki->Update(0.1f);
    kt->Update(0.1f);
    EXPECT_EQ(img->GetColor(), engine::Color(1, 1, 1, 0.4f)); // 0.15 s not yet over
    bool changed = false;
    // The first pass brings the elapsed time to 0.2 s, past the 0.15 s interval. The white set
    // above already lies in the light range, so the range checks would pass even if nothing
    // happened; only the changed flag proves that a new colour was drawn.
    for (int i = 0; i < 20; ++i) {
        ki->Update(0.1f);
        kt->Update(0.1f);
        EXPECT_TRUE(InLightRange(img->GetColor()));
        EXPECT_TRUE(InLightRange(txt->GetColor()));
        EXPECT_FLOAT_EQ(img->GetColor().a, 0.4f);
        EXPECT_FLOAT_EQ(txt->GetColor().a, 0.6f);
        changed = changed || !(img->GetColor() == engine::Color(1, 1, 1, 0.4f));
    }
    EXPECT_TRUE(changed);
    // Switched off, the colour stays where it is.
    ki->SetEnableFlg(false);
    // This colour lies outside the light range, so any repaint would be noticed. The five steps
    // below add up to 0.5 s, more than three intervals.
    img->SetColor(engine::Color(0.2f, 0.3f, 0.4f, 1));
    for (int i = 0; i < 5; ++i) ki->Update(0.1f);
    EXPECT_EQ(img->GetColor(), engine::Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(Lang, SceneTextsTakeTheirEnglishTextOnlyInEnglish) {
    for (bool eng : {true, false}) {
        SCOPED_TRACE(eng);
        Global::Instance().SetEnglishFlg(eng);
        engine::SceneObject* o = scene.CreateRoot("Label");
        auto* txt = o->AddComponent<engine::UiText>();
        txt->SetText("閉じる");
        o->AddComponent<InitEngText>()->STR_ENG = "Close";
        // The flush lets the component act, so the scene text and STR_ENG must both be in place
        // before it. In Japanese the text set above has to survive unchanged.
        scene.FlushLifecycle();
        EXPECT_EQ(txt->GetText(), eng ? "Close" : "閉じる");
    }
}

TEST_F(Lang, LanguageSwitchShowsOneVariantAtStartAndOnUpdate) {
    // The flag is set before the flush because the switch picks its variant there. Both child
    // objects must be assigned by then too.
    Global::Instance().SetEnglishFlg(false);
    engine::SceneObject* o = scene.CreateRoot("Banner");
    auto* sw = o->AddComponent<InitLangSwitch>();
    sw->OBJ_ENG = o->CreateChild("Eng");
    sw->OBJ_JPN = o->CreateChild("Jpn");
    scene.FlushLifecycle();
    EXPECT_FALSE(sw->OBJ_ENG->IsActiveSelf());
    EXPECT_TRUE(sw->OBJ_JPN->IsActiveSelf());
    Global::Instance().SetEnglishFlg(true);
    // After the start, a changed flag is applied by this call. It has to show one variant as well
    // as hide the other, so both objects are checked again.
    sw->UpdateLangSwitch();
    EXPECT_TRUE(sw->OBJ_ENG->IsActiveSelf());
    EXPECT_FALSE(sw->OBJ_JPN->IsActiveSelf());
}

// The closer is given no target: the object it is attached to is the one that gets hidden.
TEST(CloserButton, PlaysTheCancelSoundAndHidesItsBoard) {
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    PlayLog log;
    engine::SoundBackend::SetCurrent(&log);
    engine::Time::Advance(1.0f); // apart from any earlier cancel sound
    engine::Scene scene("board");
    engine::SceneObject* board = scene.CreateRoot("Board");
    board->AddComponent<Closer>()->DoClose();
    EXPECT_FALSE(board->IsActiveSelf());
    // This has to be an ASSERT, since the next check reads the first entry and would run past the
    // end of an empty list.
    ASSERT_EQ(log.plays.size(), 1u);
    EXPECT_EQ(log.plays[0], SoundId::GetResourcePath(SoundId::SE_CANCEL));
    engine::SoundBackend::SetCurrent(nullptr);
}

TEST(FramePicture, FrameAndPictureAreSetTogether) {
    engine::Scene scene("icons");
    engine::SceneObject* o = scene.CreateRoot("Icon");
    auto* fp = o->AddComponent<FramePicImage>();
    fp->IMG_FRAME = o->CreateChild("Frame")->AddComponent<engine::UiImage>();
    fp->IMG_PIC = o->CreateChild("Pic")->AddComponent<engine::UiImage>();
    // The first value of each sprite is its texture number. With 1 and 2 the checks below can tell
    // a swapped frame and picture apart.
    engine::Sprite frame{1, 0, 0, 4, 4}, pic{2, 0, 0, 4, 4};
    fp->SetSprite(&frame, &pic);
    fp->SetColor(engine::Color(0, 0, 0, 1));
    fp->SetSize(20, 20);
    EXPECT_EQ(fp->IMG_FRAME->GetSprite()->texture, 1);
    EXPECT_EQ(fp->IMG_PIC->GetSprite()->texture, 2);
    for (engine::UiImage* img : {fp->IMG_FRAME, fp->IMG_PIC}) {
        EXPECT_EQ(img->GetColor(), engine::Color(0, 0, 0, 1));
        EXPECT_FLOAT_EQ(img->GetSize().x, 20.0f);
    }
}

TEST(SceneHelpers, ColourAndOpacityKeepWhatTheyDoNotSet) {
    engine::Scene scene("helpers");
    engine::SceneObject* o = scene.CreateRoot("O");
    auto* txt = o->AddComponent<engine::UiText>();
    auto* img = o->CreateChild("I")->AddComponent<engine::UiImage>();
    auto* spr = o->CreateChild("S")->AddComponent<engine::SpriteRenderer>();
    // All four channels differ, so a setter that mixes two of them up fails the comparison with
    // the wanted colour. The opacity calls then replace 0.4 by 0.9 and must leave the other three
    // alone.
    MyTextUtil::SetColor(txt, 0.1f, 0.2f, 0.3f, 0.4f);
    MyImageUtil::SetColor(img, 0.1f, 0.2f, 0.3f, 0.4f);
    MySpriteUtil::SetColor(spr, 0.1f, 0.2f, 0.3f, 0.4f);
    MyTextUtil::SetOpacity(txt, 0.9f);
    MyImageUtil::SetOpacity(img, 0.9f);
    MySpriteUtil::SetOpacity(spr, 0.9f);
    const engine::Color want(0.1f, 0.2f, 0.3f, 0.9f);
    EXPECT_EQ(txt->GetColor(), want);
    EXPECT_EQ(img->GetColor(), want);
    EXPECT_EQ(spr->GetColor(), want);
    MyStringUtil::SetOpacity(txt, 0.25f);
    EXPECT_EQ(txt->GetColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
    // Nothing to set on: no crash.
    MyTextUtil::SetOpacity(nullptr, 1.0f);
    MyStringUtil::SetOpacity(nullptr, 1.0f);
}

TEST(SceneHelpers, TransformSettersChangeOnlyTheirComponents) {
    engine::Scene scene("helpers");
    engine::SceneObject* o = scene.CreateRoot("O");
    // Each component gets its own number, and each later call brings a new one, so a setter that
    // writes to the wrong axis cannot pass by chance.
    MySceneObjectUtil::SetLocalPosition(o, 1, 2, 3);
    MySceneObjectUtil::SetLocalPositionX(o, 4);
    EXPECT_EQ(o->GetLocalPosition().x, 4.0f);
    EXPECT_EQ(o->GetLocalPosition().y, 2.0f);
    MySceneObjectUtil::SetLocalPositionY(o, 5);
    MySceneObjectUtil::SetLocalPositionZ(o, 6);
    EXPECT_EQ(o->GetLocalPosition().x, 4.0f);
    EXPECT_EQ(o->GetLocalPosition().y, 5.0f);
    EXPECT_EQ(o->GetLocalPosition().z, 6.0f);
    MySceneObjectUtil::SetLocalPositionXY(o, 7, 8);
    EXPECT_EQ(o->GetLocalPosition().z, 6.0f);
    EXPECT_EQ(o->GetLocalPosition().x, 7.0f);

    MySceneObjectUtil::SetLocalEuler(o, 10, 20, 30);
    MySceneObjectUtil::SetLocalEulerX(o, 11);
    MySceneObjectUtil::SetLocalEulerY(o, 21);
    // Add works on the present angle, 30 + 5 = 35, while the Set call further down replaces it
    // with 1 whatever it was.
    MySceneObjectUtil::AddLocalEulerZ(o, 5);
    EXPECT_EQ(o->GetLocalEuler().x, 11.0f);
    EXPECT_EQ(o->GetLocalEuler().y, 21.0f);
    EXPECT_EQ(o->GetLocalEuler().z, 35.0f);
    MySceneObjectUtil::SetLocalEulerZ(o, 1);
    EXPECT_EQ(o->GetLocalEuler().x, 11.0f);
    EXPECT_EQ(o->GetLocalEuler().z, 1.0f);

    MySceneObjectUtil::SetLocalScale(o, 2, 3, 4);
    MySceneObjectUtil::SetLocalScaleX(o, 5);
    EXPECT_EQ(o->GetLocalScale().y, 3.0f);
    MySceneObjectUtil::SetLocalScaleY(o, 6);
    EXPECT_EQ(o->GetLocalScale().x, 5.0f);
    // The depth of 4 comes from the first scale call and must outlast all three partial setters.
    MySceneObjectUtil::SetLocalScaleXY(o, 7, 8);
    EXPECT_EQ(o->GetLocalScale().z, 4.0f);
    EXPECT_EQ(o->GetLocalScale().y, 8.0f);
}

} // namespace
