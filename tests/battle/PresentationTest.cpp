// SPDX-License-Identifier: MIT
// The battle's small displays: damage numbers, life bar, combo, field map,
// flash and the talking portrait.
#include "TestWorld.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"
#include "battle/FlashScreen.h"
#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/HudSpriteMaster.h"
#include "battle/MainCamera.h"
#include "battle/LifeBar.h"
#include "battle/UnitHero.h"
#include "battle/UnitMob.h"
#include "ui/BitmapFont.h"
#include "ui/HeroSpriteMaster.h"
#include "save/DebugStartOption.h"
#include "engine/Input.h"
#include "ids/GameConst.h"
#include "ids/WeaponTypeId.h"
#include "save/Global.h"
#include "equipment/HeroStatusData.h"

#include <cmath>
#include <set>
#include "ui/OtherSpriteMaster.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "ui/ColorMaster.h"

using testworld::World;

namespace {
// Compares texture and rectangle, not pointers, so two separate Sprite objects cut from the same
// place count as equal. A null on either side gives false, even when both are null, so a missing
// picture can't pass as a match.
bool SameSprite(const engine::Sprite* a, const engine::Sprite* b) {
    return a && b && a->texture == b->texture && a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}
// The small font's pictures start at the space character, 0x20, so the index is the character code
// less 0x20: '9' is 0x39 and gives 25. A character below the space would give a negative index.
const engine::Sprite* GlyphOf(char c) { return OtherSpriteMaster::GetFont8x9Sprite(c - 0x20); }
constexpr float kPi = 3.14159265f;
} // namespace

// Eleven pops of 100 to 110 go round a ring of ten labels, so the last pop overwrites the label
// that the first one used.
TEST_F(World, DamageNumbersRotateThroughTenLabels) {
    StartWideQuest();
    DamageLabelManager* labels = world->DMG_LBL_MANAGER;
    ASSERT_EQ(labels->LIST_DMG_LBL.size(), 10u);
    DamageLabel* first = nullptr;
    for (int i = 0; i < 11; ++i) {
        labels->PopHeroDamageLabel(hero, 100 + i);
        // After a pop the current index names the label just written, not the next free one.
        // Keeping the pointer from the first pop lets the later checks look at that same label
        // after it is reused.
        if (i == 0) first = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    }
    EXPECT_EQ(first->GetText(), "110"); // the eleventh reused the first
    // A label of n characters is centred and spaced by 0.04.
    EXPECT_NEAR(first->GROUP->GetLocalPosition().x, 2 * -0.02f + 0.005f, 1e-6);
    // Three characters sit at 0, 0.04 and 0.08 inside the group. The group moves left by half the
    // span, 0.04, and right again by 0.005, which gives the -0.035 checked above.
    EXPECT_NEAR(first->LIST_SPRITE[2]->GetObject()->GetLocalPosition().x, 0.08f, 1e-6);
    EXPECT_EQ(first->LIST_SPRITE[0]->GetColor(), DamageLabelManager::HERO_DMG_LABEL_COLOR);
    EXPECT_NEAR(first->GetBasePosY(), hero->GetPosY() + 0.1f, 1e-6);
    // It hops, fades and hides after 1.8 s.
    for (int i = 0; i < 120; ++i) labels->UpdateDamageLabelManager(1.0f / 60.0f);
    // 120 frames are 2.0 s, already past the 1.8 s of life, so this reads the colour that the fade
    // left behind.
    EXPECT_LT(first->LIST_SPRITE[0]->GetColor().a, 1.0f);
    for (int i = 0; i < 100; ++i) labels->UpdateDamageLabelManager(1.0f / 60.0f);
    EXPECT_FALSE(first->GetObject()->IsActiveSelf());
    // A hit of element damage only shows one coloured label at +0.1.
    BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
    m->SetPos(1.0f, 0.0f);
    // With a normal damage of 0 no white label is popped, and the element label takes the lower
    // place at +0.1 instead of standing above a white one.
    labels->PopMonsterDamageLabel(m, 0, ElementId::FIRE, 7);
    DamageLabel* l = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    EXPECT_EQ(l->GetText(), "7");
    EXPECT_NEAR(l->GetBasePosY(), 0.1f, 1e-6);
    EXPECT_NE(l->LIST_SPRITE[0]->GetColor(), engine::Color::White());
    // Digits draw their own glyphs of the small font.
    labels->PopHeroDamageLabel(hero, 90);
    // The text is "90", so the first sprite must be the '9', which is index 25 of the font (0x39 -
    // 0x20).
    DamageLabel* nine = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    ASSERT_NE(nine->LIST_SPRITE[0]->GetSprite(), nullptr);
    EXPECT_EQ(nine->LIST_SPRITE[0]->GetSprite()->x, OtherSpriteMaster::GetFont8x9Sprite(25)->x);
    EXPECT_EQ(nine->LIST_SPRITE[0]->GetSprite()->y, OtherSpriteMaster::GetFont8x9Sprite(25)->y);
}

// Each case counts how far the ring index moves as well as reading the labels, so a label too many
// or too few fails even if the texts are right.
TEST_F(World, MonsterHitsShowANormalAndAnElementLabelInTheirColours) {
    StartWideQuest();
    DamageLabelManager* labels = world->DMG_LBL_MANAGER;
    BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
    m->SetPos(1.0f, 0.3f);
    struct Shown {
        std::string text;
        float y;
        engine::Color color;
    };
    // The monster stands at y 0.3, so a lone label starts at 0.4. When both kinds of damage are
    // shown, the element label goes 0.06 higher, at 0.46, so that the two numbers don't cover each
    // other.
    const struct Case {
        int damage, elmId, elmDmg;
        // The expected labels in the order they are popped, the normal one before the element one.
        // An empty list means that the hit must take no label at all.
        std::vector<Shown> shown;
    } cases[] = {
        {12, ElementId::NORMAL, 0, {{"12", 0.4f, engine::Color::White()}}},
        {12, ElementId::FIRE, 5,
         {{"12", 0.4f, engine::Color::White()}, {"5", 0.46f, ColorMaster::GetColor(ColorId::ELM_FIRE)}}},
        {0, ElementId::DARK, 9, {{"9", 0.4f, ColorMaster::GetColor(ColorId::ELM_DARK)}}},
        {0, ElementId::WATER, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage * 100 + c.elmDmg);
        // The index is read before each hit because the cases share one ring and carry on from
        // wherever the last one stopped.
        const int before = labels->GetCurrentIndex();
        labels->PopMonsterDamageLabel(m, c.damage, c.elmId, c.elmDmg);
        // The distance moved round the ring. Going from 9 to 1 gives (1 - 9 + 10) % 10 = 2;
        // without the added ten the remainder would be negative. This holds as long as one hit
        // takes fewer than ten labels.
        const int used = (labels->GetCurrentIndex() - before + DamageLabelManager::MAX_LBL_NUM) %
                         DamageLabelManager::MAX_LBL_NUM;
        ASSERT_EQ(used, static_cast<int>(c.shown.size()));
        for (size_t k = 0; k < c.shown.size(); ++k) {
            // The first label of this hit is the one after the old index, again taken round the
            // ring: with before at 9 and k at 0 it is label 0.
            const DamageLabel* l = labels->LIST_DMG_LBL[static_cast<size_t>((before + 1 + static_cast<int>(k)) %
                                                                            DamageLabelManager::MAX_LBL_NUM)];
            EXPECT_EQ(l->GetText(), c.shown[k].text);
            EXPECT_NEAR(l->GetBasePosY(), c.shown[k].y, 1e-5);
            EXPECT_NEAR(l->GetObject()->GetLocalPosition().x, 1.0f, 1e-5);
            EXPECT_EQ(l->LIST_SPRITE[0]->GetColor(), c.shown[k].color);
        }
    }
    // The hero's numbers: damage in red, recovery in green, nothing for 0.
    const struct {
        bool recovery;
        int value;
        // A null text marks a case in which no label may appear.
        const char* text;
        engine::Color color;
    } heroCases[] = {
        {false, 8, "8", DamageLabelManager::HERO_DMG_LABEL_COLOR},
        {true, 15, "15", DamageLabelManager::HERO_RCV_LABEL_COLOR},
        {false, 0, nullptr, {}},
        {true, 0, nullptr, {}},
    };
    for (const auto& c : heroCases) {
        SCOPED_TRACE(c.value);
        const int before = labels->GetCurrentIndex();
        if (c.recovery) labels->PopHeroRecoveryLabel(hero, c.value);
        else labels->PopHeroDamageLabel(hero, c.value);
        if (!c.text) {
            // The index must not move. The rest of the loop is skipped because the current label
            // still belongs to an earlier number.
            EXPECT_EQ(labels->GetCurrentIndex(), before);
            continue;
        }
        const DamageLabel* l = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
        EXPECT_EQ(l->GetText(), c.text);
        EXPECT_NEAR(l->GetBasePosY(), hero->GetPosY() + 0.1f, 1e-5);
        EXPECT_EQ(l->LIST_SPRITE[0]->GetColor(), c.color);
    }
    EXPECT_EQ(DamageLabelManager::HERO_RCV_LABEL_COLOR, engine::Color(128 / 255.0f, 1, 0, 1));
    EXPECT_EQ(DamageLabelManager::HERO_DMG_LABEL_COLOR, engine::Color(220 / 255.0f, 0, 0, 1));
}

// The label is stepped directly instead of through the manager, so its time moves only by the
// amounts given here.
TEST_F(World, DamageNumberHopsThenStaysThenFades) {
    StartWideQuest();
    DamageLabelManager* labels = world->DMG_LBL_MANAGER;
    labels->PopHeroDamageLabel(hero, 3);
    DamageLabel* l = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    // The hop is measured from this base, so the expected heights don't depend on where the hero
    // stands.
    const float base = l->GetBasePosY();
    // Remaining ratio r after each step of 0.18 s (a tenth of 1.8 s).
    const struct {
        // The hop fills the first 30 percent of the life, while r falls from 1 to 0.7. At 0.9 and
        // at 0.8 the sine is 0.866, so both heights are about 0.173. The fade starts below 0.4
        // with alpha r / 0.4, so 0.3 gives 0.75.
        float r, dy, alpha;
    } steps[] = {
        {0.9f, 0.2f * std::sin((0.9f - 0.7f) / 0.3f * kPi), 1.0f},
        {0.8f, 0.2f * std::sin((0.8f - 0.7f) / 0.3f * kPi), 1.0f},
        {0.7f, 0.0f, 1.0f},
        {0.6f, 0.0f, 1.0f},
        {0.5f, 0.0f, 1.0f},
        {0.4f, 0.0f, 1.0f},
        {0.3f, 0.0f, 0.75f},
        {0.2f, 0.0f, 0.5f},
        {0.1f, 0.0f, 0.25f},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.r);
        l->UpdateDamageLabel(0.18f);
        EXPECT_NEAR(l->GetObject()->GetLocalPosition().y, base + st.dy, 2e-3);
        EXPECT_NEAR(l->LIST_SPRITE[0]->GetColor().a, st.alpha, 2e-3);
        EXPECT_TRUE(l->GetObject()->IsActiveSelf());
    }
    // The tenth step uses up the 1.8 s. The label stays active through the ninth, at a quarter of
    // its alpha, and is switched off only here.
    l->UpdateDamageLabel(0.18f);
    EXPECT_FALSE(l->GetObject()->IsActiveSelf());
}

TEST_F(World, LifeBarWarnsAtAThirdAndTheBackBarFollowsAfterAWait) {
    StartWideQuest();
    LifeBar* bar = hero->LIFE_BAR;
    // The instant form puts the front and the back bar on the new ratio together. The next call is
    // not instant, so it moves the front alone and leaves the back bar at 1.0.
    bar->SetLifeRatioAndValue(1.0f, 50, 50, true);
    bar->SetLifeRatioAndValue(0.357f, 18, 50, false);
    EXPECT_EQ(bar->IMG_METER_FRONT->GetColor(), engine::Color(1, 0.8f, 0));
    EXPECT_EQ(bar->BF_LIFE_VALUE->GetString(), "18/50");
    // Still 0.1 s short of the two seconds of wait, so the back bar may not have moved.
    bar->Update(1.9f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 1.0f);
    // This step ends the wait and overruns it by 0.1 s. The overrun is not spent on movement:
    // after the next full second the bar is at 0.8, where carrying it over would have given 0.78.
    bar->Update(0.2f);
    bar->Update(1.0f);
    EXPECT_NEAR(bar->GetBackRatio(), 0.8f, 1e-5);
    // Ten seconds are far more than the 2.2 s needed from 0.8 to 0.357 at 0.2 per second, so this
    // shows that the bar stops on the front and doesn't run past it.
    for (int i = 0; i < 100; ++i) bar->Update(0.1f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 0.357f);
    // The smallest step above the warning limit, to show that the colour also goes back to green
    // when life rises.
    bar->SetLifeRatio(0.358f, true);
    EXPECT_EQ(bar->IMG_METER_FRONT->GetColor(), engine::Color(0, 1, 0));
}

TEST_F(World, ComboBonusCapsAtTheFiftiethHitAndRunsOut) {
    StartWideQuest();
    ComboBoard* c = world->COMBO_BOARD;
    // Each hit adds 2 percent here, so 49 hits give 98. The fiftieth reaches 100 and the
    // fifty-first no longer changes it, which makes the damage ratio 1 + 100 / 100 = 2.
    for (int i = 0; i < 49; ++i) c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 98);
    c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 100);
    c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 100);
    EXPECT_FLOAT_EQ(c->CalcDamageBonusRatio(), 2.0f);
    // A combo lasts 4.5 s after its last hit, so 4.6 s ends it. The count and the maximum are kept
    // apart: the first drops to 0 while the second stays at 51.
    c->UpdateComboBoard(4.6f);
    EXPECT_EQ(c->GetComboNum(), 0);
    EXPECT_EQ(c->GetMaxComboNum(), 51);
}

TEST_F(World, FieldMapPlacesTheHeroAndMonstersOnlyWithRadar) {
    StartWideQuest();
    HudMap* map = world->HUD_MAP;
    map->UpdateHeroPos(0.5f);
    EXPECT_FLOAT_EQ(map->HERO_CHIP->GetLocalPosition().x, 25.0f); // 24.5 + 0.5
    Step(0.5f);
    // The monster chips are refreshed by this once-a-second update. The test calls it by hand, and
    // calls it again after the radar is switched on.
    world->UpdateWorldManagerBySec();
    EXPECT_FALSE(map->LIST_MNS_CHIP[0]->IsActiveSelf()); // no radar
    map->SetEnemyRadarFlg(true);
    world->UpdateWorldManagerBySec();
    int shown = 0;
    // An active chip adds 1 and a hidden one 0, so the sum is the number of chips shown. It must
    // equal the monster count, which also means that spare chips stay hidden.
    for (auto* chip : map->LIST_MNS_CHIP) shown += chip->IsActiveSelf();
    EXPECT_EQ(shown, world->MONSTER_MANAGER->CountMonsterNum());
}

TEST_F(World, FieldMapMarksFlyingMonstersOneHigherAndToTheRight) {
    StartWideQuest();
    HudMap* map = world->HUD_MAP;
    map->SetEnemyRadarFlg(true);
    world->MONSTER_MANAGER->InitMonstertManager();
    const float w = world->GetFieldWidth();
    struct Case {
        MonsterId::ID id;
        // The offset in map pixels, added to x and to y alike.
        float f;
    } cases[] = {{MonsterId::SLIME, 0.0f}, {MonsterId::BAT, 1.0f}};
    for (const Case& c : cases) {
        // The monsters are cleared before each case so that the one created next is the one that
        // the first chip stands for.
        world->MONSTER_MANAGER->InitMonstertManager();
        BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, c.id);
        ASSERT_NE(m, nullptr);
        m->InitMonster(c.id, 1, false);
        // Half the field width is the ratio 0.5, and 0.5 x 50 + 0.5 = 25.5 is cut to 25. Setting
        // the place by the width keeps this true for any field size.
        m->SetPos(0.5f * w, 0.0f);
        world->UpdateWorldManagerBySec();
        // x = truncate(0.5 x 50 + 0.5) + f, y = f
        EXPECT_FLOAT_EQ(map->LIST_MNS_CHIP[0]->GetLocalPosition().x, 25.0f + c.f) << c.id;
        EXPECT_FLOAT_EQ(map->LIST_MNS_CHIP[0]->GetLocalPosition().y, c.f) << c.id;
    }
}

// The flash is wired up in a bare scene, without the battle world, and is stepped by calling
// Update directly.
TEST(Flash, FadesAndSwells) {
    engine::Scene scene{"S"};
    engine::SceneObject* o = scene.CreateRoot("Flash");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* f = o->AddComponent<FlashScreen>();
    f->IMG_FLASH = img;
    f->DoFlash(engine::Color(1, 0, 0), 0.3f);
    // The flash is in its colour at once, before any frame has passed.
    EXPECT_EQ(img->GetColor(), engine::Color(1, 0, 0, 0.8f));
    EXPECT_FLOAT_EQ(o->GetLocalScale().x, 1.0f);
    f->Update(0.15f);
    // Alpha falls evenly from 0.8 to 0, so half of the 0.3 s leaves 0.4. The scale grows over the
    // same time and has gained 0.05 by now.
    EXPECT_NEAR(img->GetColor().a, 0.4f, 1e-5);
    EXPECT_NEAR(o->GetLocalScale().x, 1.05f, 1e-5);
    EXPECT_NEAR(o->GetLocalScale().y, 1.05f, 1e-5);
    // A flash started during another replaces it, colour and time.
    f->DoFlash(engine::Color(0, 0, 1), 1.0f);
    EXPECT_EQ(img->GetColor(), engine::Color(0, 0, 1, 0.8f));
    // Half of the new one second leaves 0.4 again. Had the first flash's 0.3 s been kept, the
    // alpha would already be 0 here.
    f->Update(0.5f);
    EXPECT_NEAR(img->GetColor().a, 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(img->GetColor().b, 1.0f);
    f->DoFlash(engine::Color::White(), 0.0f); // a flash of no time still fades safely
    // Remaining time over total time would be 0 / 0 here. The alpha check also catches that, since
    // NaN does not compare equal to 0.
    f->Update(0.1f);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.0f);
}

TEST(TalkingPortrait, MouthTogglesAndTheBodySquashes) {
    engine::Scene scene{"S"};
    engine::SceneObject* o = scene.CreateRoot("King");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* mob = o->AddComponent<UnitMob>();
    engine::Sprite shut, open;
    // The two sprites differ only in x, so reading x is enough to tell which picture the portrait
    // shows.
    shut.x = 1;
    open.x = 2;
    mob->PIC_1 = &shut;
    mob->PIC_2 = &open;
    mob->IMG_BODY = img;
    // The mouth starts shut, so the first call opens it. Each call flips the mouth and starts a
    // new squash.
    mob->DoKutiPaku();
    EXPECT_TRUE(mob->IsKutiOpen());
    EXPECT_EQ(img->GetSprite()->x, 2);
    mob->Update(0.1f); // half way: the squash is at its largest
    // The body gets narrower by the amount that it gets taller. The next call reverses this, and x
    // becomes 1.1.
    EXPECT_NEAR(o->GetLocalScale().x, 1.0f - 0.1f, 1e-5);
    EXPECT_NEAR(o->GetLocalScale().y, 1.0f + 0.1f, 1e-5);
    mob->DoKutiPaku(); // the next character squashes the other way
    EXPECT_FALSE(mob->IsKutiOpen());
    mob->Update(0.1f);
    EXPECT_NEAR(o->GetLocalScale().x, 1.1f, 1e-5);
    mob->DoKutiPaku();
    // The third call has just opened the mouth again, so the stop has to shut it and put back the
    // first picture, whatever state the talking was left in.
    mob->StopKutiPaku();
    EXPECT_FALSE(mob->IsKutiOpen());
    EXPECT_EQ(img->GetSprite()->x, 1);
}

TEST_F(World, LifeBarColourFollowsTheRatioWithTheWarningAtAndBelow0357) {
    StartWideQuest();
    LifeBar* bar = hero->LIFE_BAR;
    const engine::Color green(0, 1, 0), warning(1, 0.8f, 0);
    // 0.358 and 0.357 stand on either side of the limit: the warning colour includes 0.357 itself.
    struct Case {
        float ratio;
        engine::Color colour;
    } cases[] = {{1.0f, green}, {0.5f, green}, {0.358f, green}, {0.357f, warning}, {0.2f, warning}, {0.0f, warning}};
    for (const Case& c : cases) {
        // The flag decides only how the back bar follows, so the colour and the front ratio must
        // come out the same for both values.
        for (bool instant : {true, false}) {
            bar->SetLifeRatio(c.ratio, instant);
            EXPECT_EQ(bar->IMG_METER_FRONT->GetColor(), c.colour) << c.ratio << " instant " << instant;
            EXPECT_FLOAT_EQ(bar->GetFrontRatio(), c.ratio);
        }
    }
}

TEST_F(World, LifeBarBackBarWaitsThenFollowsAtAFifthPerSecond) {
    StartWideQuest();
    LifeBar* bar = hero->LIFE_BAR;
    struct Case {
        // The wait depends on where the bar ends: a drop to 0 waits 0.5 s, and the other two cases
        // wait 2 s.
        float from, to, wait;
    } cases[] = {
        {1.0f, 0.5f, 2.0f}, // an ordinary hit: two seconds of wait
        {0.4f, 0.0f, 0.5f}, // the last hit: half a second
        {0.3f, 0.9f, 2.0f}, // healing: the back bar rises to the front
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Sets both bars to the starting ratio and so ends whatever movement the case before left.
        bar->SetLifeRatio(c.from, true);
        EXPECT_FLOAT_EQ(bar->GetBackRatio(), c.from);
        bar->SetLifeRatio(c.to, false);
        EXPECT_FLOAT_EQ(bar->GetFrontRatio(), c.to);
        // The back bar stays on the old ratio for the whole wait ...
        const int waitFrames = static_cast<int>(c.wait * 100.0f + 0.5f);
        // Runs one frame less than the wait, 199 of 200 or 49 of 50, so that the check below falls
        // on the last moment at which the back bar must still stand.
        for (int i = 0; i < waitFrames - 1; ++i) bar->Update(0.01f);
        EXPECT_FLOAT_EQ(bar->GetBackRatio(), c.from);
        bar->Update(0.01f);
        // ... then moves 0.2 per second towards the front ...
        for (int i = 0; i < 50; ++i) bar->Update(0.01f);
        // The absolute value is needed because the bar rises in the healing case and falls in the
        // others.
        const float moved = std::fabs(bar->GetBackRatio() - c.from);
        // 50 frames of 0.01 s at 0.2 per second make 0.1. One frame moves 0.002, so the tolerance
        // covers the single frame in which the wait may end early or late.
        EXPECT_NEAR(moved, 0.1f, 0.003f);
        // ... and stops on it.
        for (int i = 0; i < 600; ++i) bar->Update(0.01f);
        // The longest way is 0.6, which takes 3 s. The loop gives it 6 s, so the bar must be
        // exactly on the front and its moving flag must be down.
        EXPECT_FLOAT_EQ(bar->GetBackRatio(), c.to);
        EXPECT_FALSE(bar->mMeterMoveFlg);
    }
}

TEST_F(World, LifeValueIsDrawnInTheSmallPixelFont) {
    StartWideQuest();
    LifeBar* bar = hero->LIFE_BAR;
    BitmapFont* value = bar->BF_LIFE_VALUE;
    ASSERT_NE(value, nullptr);
    bar->SetLifeRatioAndValue(35.0f / 120.0f, 35, 120, false);
    EXPECT_EQ(value->GetString(), "35/120");
    // One image for each character, with the slash counted as a glyph like the digits.
    ASSERT_EQ(value->GetImageList().size(), 6u);
    const std::string text = "35/120";
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_TRUE(SameSprite(value->GetImageList()[i]->GetSprite(), GlyphOf(text[i]))) << text[i];
    // Glyphs step by the small font's advance of 4.
    EXPECT_FLOAT_EQ(value->GetImageList()[1]->GetObject()->GetLocalPosition().x -
                        value->GetImageList()[0]->GetObject()->GetLocalPosition().x,
                    4.0f);
    // A value of the same length swaps the pictures of the same glyphs.
    const engine::UiImage* first = value->GetImageList()[0];
    bar->SetLifeRatioAndValue(99.0f / 120.0f, 99, 120, false);
    // The same image object must still be first, so a text of equal length reuses the glyph images
    // instead of building new ones.
    EXPECT_EQ(value->GetImageList()[0], first);
    EXPECT_TRUE(SameSprite(first->GetSprite(), GlyphOf('9')));
    // The world shows the hero's full life at the start of a quest.
    Start(world->mRank, world->mStageNo);
    // The number is read through the pointer taken before the restart, so the life bar's font has
    // to outlive a new start of the quest.
    const std::string full = std::to_string(hero->GetStatus()->mMaxHp);
    EXPECT_EQ(value->GetString(), full + "/" + full);
}

TEST_F(World, ComboBonusTextAndCapByHits) {
    StartWideQuest();
    ComboBoard* c = world->COMBO_BOARD;
    struct Case {
        int hits, bonus;
        const char* text;
    } cases[] = {{1, 2, "DMG+2%"}, {5, 10, "DMG+10%"}, {25, 50, "DMG+50%"},
                 {49, 98, "DMG+98%"}, {50, 100, "DMG+100%"}, {80, 100, "DMG+100%"}};
    for (const Case& k : cases) {
        // Sets the count back to zero. Without it the hits of one case would add to the next.
        c->InitComboBoard(2);
        for (int i = 0; i < k.hits; ++i) c->DoCountUp();
        // The bonus is hits times step, held at 100: 25 hits give 50, and 80 hits would give 160
        // but stay at 100. The hit number itself is not capped and still shows 80.
        EXPECT_EQ(c->GetBonusValue(), k.bonus) << k.hits;
        EXPECT_EQ(c->BF_BONUS->GetString(), k.text) << k.hits;
        EXPECT_EQ(c->BF_NUMBER->GetString(), std::to_string(k.hits));
        EXPECT_FLOAT_EQ(c->CalcDamageBonusRatio(), 1.0f + k.bonus / 100.0f);
    }
    // The bonus step comes from the set-up.
    c->InitComboBoard(3);
    for (int i = 0; i < 4; ++i) c->DoCountUp();
    // Four hits at a step of 3 give 12.
    EXPECT_EQ(c->GetBonusValue(), 12);
}

TEST_F(World, ComboBoardUnfoldsPopsAndFolds) {
    StartWideQuest();
    ComboBoard* c = world->COMBO_BOARD;
    engine::SceneObject* number = c->BF_NUMBER->GetObject();
    engine::SceneObject* bonus = c->BF_BONUS->GetObject();
    engine::SceneObject* label = c->IMG_COMBO_LABEL_FRONT->GetObject();
    engine::SceneObject* labelBack = c->IMG_COMBO_LABEL_BACK->GetObject();
    // The resting places are read before any hit, because the pops are offsets from them and must
    // return to them.
    const engine::Vec3 numberBase = number->GetLocalPosition();
    const engine::Vec3 bonusBase = bonus->GetLocalPosition();
    // Folded after the set-up: number and label have no width, the bonus no height.
    EXPECT_FLOAT_EQ(number->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(label->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(labelBack->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(bonus->GetLocalScale().y, 0.0f);

    // The first hit unfolds over 0.2 s: scale sin((1 - r) x pi / 2).
    c->DoCountUp();
    c->UpdateComboBoard(0.05f); // r = 0.75
    // A quarter of the way gives sin(pi / 8), about 0.383. The curve is steep at first and
    // flattens as it nears 1.
    const float s = std::sin(0.25f * kPi / 2);
    EXPECT_NEAR(number->GetLocalScale().x, s, 1e-5);
    EXPECT_NEAR(label->GetLocalScale().x, s, 1e-5);
    EXPECT_NEAR(bonus->GetLocalScale().y, s, 1e-5);
    c->UpdateComboBoard(0.15f);
    EXPECT_FLOAT_EQ(number->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(bonus->GetLocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(c->IMG_COMBO_LABEL_FRONT->GetFillAmount(), 1.0f);

    // Every further hit pops: c = sin(r x pi), largest half way.
    c->DoCountUp();
    c->UpdateComboBoard(0.1f); // r = 0.5, c = 1
    EXPECT_NEAR(number->GetLocalPosition().y, numberBase.y + 2.0f, 1e-4);
    // At the top of the pop the number is 2 higher and a tenth larger, the bonus text is 5 further
    // left and the label is a fifth larger.
    EXPECT_NEAR(number->GetLocalScale().x, 1.1f, 1e-5);
    EXPECT_NEAR(bonus->GetLocalPosition().x, bonusBase.x - 5.0f, 1e-4);
    EXPECT_NEAR(label->GetLocalScale().x, 1.2f, 1e-5);
    EXPECT_NEAR(labelBack->GetLocalScale().y, 1.2f, 1e-5);
    c->UpdateComboBoard(0.1f); // the end of the pop: all at rest
    EXPECT_NEAR(number->GetLocalPosition().y, numberBase.y, 1e-4);
    EXPECT_NEAR(bonus->GetLocalPosition().x, bonusBase.x, 1e-4);
    EXPECT_NEAR(label->GetLocalScale().x, 1.0f, 1e-5);

    // The hero is hit: the board folds with sin(r x pi / 2), keeping the last count.
    c->DoCountReset();
    EXPECT_EQ(c->GetComboNum(), 0);
    EXPECT_EQ(c->GetBonusValue(), 0);
    c->UpdateComboBoard(0.1f);
    // Half way through the fold the scale is sin(pi / 4), about 0.707.
    EXPECT_NEAR(number->GetLocalScale().x, std::sin(0.5f * kPi / 2), 1e-5);
    // The count is already 0, but the text still says 2, so the board doesn't flash a zero while
    // it closes.
    EXPECT_EQ(c->BF_NUMBER->GetString(), "2");
    c->UpdateComboBoard(0.1f);
    EXPECT_FLOAT_EQ(number->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(bonus->GetLocalScale().y, 0.0f);
    // A reset without a combo starts no fold.
    c->DoCountReset();
    // The timer stays at 0. A fold started here would make the closed board jump open before
    // closing again.
    EXPECT_FLOAT_EQ(c->GetActionCount(), 0.0f);
}

TEST_F(World, ComboGaugeDrainsOverTheLastFourFifthsAndTheComboRunsOut) {
    StartWideQuest();
    ComboBoard* c = world->COMBO_BOARD;
    engine::UiImage* gauge = c->IMG_COMBO_LABEL_FRONT;
    c->DoCountUp();
    c->DoCountUp();
    struct Case {
        // The times count from the last hit, and the fill is remaining / 4.5 / 0.8, held at 1. At
        // 3.0 s there are 1.5 s left, which gives about 0.417. Draining starts when 3.6 s remain,
        // four fifths of 4.5.
        float elapsed, fill;
    } cases[] = {
        {0.5f, 1.0f},                       // the first fifth keeps it full
        {0.85f, 1.0f},                      // remaining 3.65 s, still above 3.6
        {1.0f, 3.5f / 4.5f / 0.8f},         // remaining 3.5 s
        {3.0f, 1.5f / 4.5f / 0.8f},         // remaining 1.5 s
        {4.4f, 0.1f / 4.5f / 0.8f},         // remaining 0.1 s
    };
    float done = 0.0f;
    for (const Case& k : cases) {
        // The table holds total times but the board takes the time since the last call, so the
        // part already passed is subtracted.
        c->UpdateComboBoard(k.elapsed - done);
        done = k.elapsed;
        EXPECT_NEAR(gauge->GetFillAmount(), k.fill, 1e-4) << k.elapsed;
        EXPECT_EQ(c->GetComboNum(), 2) << k.elapsed;
    }
    c->UpdateComboBoard(0.2f); // 4.6 s: the combo ran out
    EXPECT_EQ(c->GetComboNum(), 0);
    EXPECT_EQ(c->GetBonusValue(), 0);
    EXPECT_FLOAT_EQ(gauge->GetFillAmount(), 0.0f);
    // The timer stands at its full value: the update that ends the combo starts the fold but takes
    // no time from it yet.
    EXPECT_FLOAT_EQ(c->GetActionCount(), ComboBoard::ACTION_TIME); // folding
    EXPECT_EQ(c->GetMaxComboNum(), 2);
}

TEST_F(World, NameBoardShowsTheIconOfEachWeaponKind) {
    StartWideQuest();
    HudNameBoard* board = world->HUD_NAME_BOARD;
    ASSERT_NE(board, nullptr);
    struct Case {
        // ZERO, HAND and the unknown number 99 share icon 9, so the nine cases show seven
        // pictures.
        int weaponType, icon;
    } cases[] = {{WeaponTypeId::ZERO, 9},   {WeaponTypeId::HAND, 9},   {WeaponTypeId::SWORD, 10},
                 {WeaponTypeId::KNIFE, 11}, {WeaponTypeId::SPEAR, 12}, {WeaponTypeId::HAMMER, 13},
                 {WeaponTypeId::WAND, 14},  {WeaponTypeId::BOW, 15},   {99, 9}};
    std::set<int> iconsSeen;
    for (const Case& k : cases) {
        board->InitHudNameBoard(k.weaponType, "Tock");
        EXPECT_TRUE(SameSprite(board->IMG_ICON->GetSprite(), HeroSpriteMaster::GetEquipIconSprite(k.icon)))
            << k.weaponType;
        EXPECT_EQ(board->TXT_NAME->GetText(), "Tock");
        // Packs the picture's place into one number for the set. Two places stay distinct as long
        // as y is below 1000.
        iconsSeen.insert(board->IMG_ICON->GetSprite()->x * 1000 + board->IMG_ICON->GetSprite()->y);
    }
    EXPECT_EQ(iconsSeen.size(), 7u); // seven different pictures
    // Changing the weapon must leave the name alone, and changing the name below must leave the
    // weapon alone.
    board->ChangeWeaponType(WeaponTypeId::BOW);
    EXPECT_EQ(board->TXT_NAME->GetText(), "Tock");
    EXPECT_TRUE(SameSprite(board->IMG_ICON->GetSprite(), HeroSpriteMaster::GetEquipIconSprite(15)));
    board->ChangeName("トクラーク");
    EXPECT_EQ(board->TXT_NAME->GetText(), "トクラーク");
    EXPECT_EQ(board->GetWeaponTypeId(), WeaponTypeId::BOW);
}

TEST_F(World, TheWorldSetsTheNameBoardUpWithTheWeaponAndThePlayersName) {
    Global& g = Global::Instance();
    // A fresh save: the starting weapon and the language's default name.
    StartWideQuest();
    HudNameBoard* board = world->HUD_NAME_BOARD;
    const WeaponParamData* weapon = world->GetHeroStatus()->GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(board->GetWeaponTypeId(), weapon->GetWeaponTypeId());
    // An empty saved name makes the world use the default of the current language. The quest is
    // started again because the board gets its name and weapon at the start.
    g.GetSystemSD().mPlayerName.clear();
    Start(world->mRank, world->mStageNo);
    EXPECT_EQ(board->TXT_NAME->GetText(),
              g.IsEnglish() ? GameConst::DEFAULT_PLAYER_NAME_ENG : GameConst::DEFAULT_PLAYER_NAME_JPN);
    // The saved name and a weapon tried from the command line.
    g.GetSystemSD().mPlayerName = "Tock";
    // Has to be set before the start, which is when the hero's weapon is chosen and handed to the
    // name board.
    DebugStartOption::SetWeaponId(WeaponId::WOODBOW);
    Start(world->mRank, world->mStageNo);
    EXPECT_EQ(board->TXT_NAME->GetText(), "Tock");
    EXPECT_EQ(board->GetWeaponTypeId(), WeaponTypeId::BOW);
    EXPECT_TRUE(SameSprite(board->IMG_ICON->GetSprite(), HeroSpriteMaster::GetEquipIconSprite(15)));
}

TEST(MainCameraView, IsOneAndAHalfUnitsWideOnEveryScreenShape) {
    // The screen size is shared by the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const int oldW = engine::Screen::Width(), oldH = engine::Screen::Height();
    struct Case {
        int w, h;
        // The size is half the view's height: 1.5 x h / w / 2. For 1080 x 2400 that is 0.75 x
        // 2.222 = 1.667, and for a square screen 0.75.
        float size;
    } cases[] = {{540, 960, 4.0f / 3.0f},   {1080, 1920, 4.0f / 3.0f}, {1080, 2400, 5.0f / 3.0f},
                 {768, 1024, 1.0f},         {1000, 1000, 0.75f},       {960, 540, 0.421875f}};
    for (const Case& k : cases) {
        engine::Screen::SetSize(k.w, k.h);
        engine::Scene scene{"S"};
        engine::SceneObject* o = scene.CreateRoot("MainCamera");
        auto* cam = o->AddComponent<engine::Camera>();
        o->AddComponent<MainCamera>();
        // No Update is called in this test, so the size has to be in place once the start-up
        // callbacks have run. The screen size is therefore set before this.
        scene.FlushLifecycle();
        EXPECT_NEAR(cam->GetOrthographicSize(), k.size, 1e-5) << k.w << "x" << k.h;
        // The view's width: twice the size times the screen's shape.
        EXPECT_NEAR(2.0f * cam->GetOrthographicSize() * k.w / k.h, 1.5f, 1e-5);
    }
    engine::Screen::SetSize(oldW, oldH);
}

TEST(MainCameraView, ShakesWithinThePowerEveryIntervalAndReturnsHome) {
    engine::Scene scene{"S"};
    engine::SceneObject* o = scene.CreateRoot("MainCamera");
    o->AddComponent<engine::Camera>();
    auto* cam = o->AddComponent<MainCamera>();
    scene.FlushLifecycle();
    EXPECT_FLOAT_EQ(cam->mShakePowerMin, 1.0f);
    EXPECT_FLOAT_EQ(cam->mShakePowerMax, 1.0f);
    struct Case {
        float time, power;
    } cases[] = {{0.3f, 1.0f}, {0.5f, 3.0f}, {0.1f, 0.5f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.power);
        cam->DoShake(k.time, k.power);
        // The power scales the largest offset on each axis separately, so a shake may reach the
        // bound in x and y at once.
        const float bound = k.power * MainCamera::SHAKE_POWER;
        int jumps = 0, frames = 0;
        engine::Vec3 last = o->GetLocalPosition();
        float maxSeen = 0.0f;
        while (cam->IsShaking()) {
            cam->Update(0.005f); // 200 frames a second: four frames per jump
            ++frames;
            const engine::Vec3 p = o->GetLocalPosition();
            EXPECT_LE(std::fabs(p.x), bound + 1e-6f);
            EXPECT_LE(std::fabs(p.y), bound + 1e-6f);
            maxSeen = std::max({maxSeen, std::fabs(p.x), std::fabs(p.y)});
            // A jump is counted whenever the place differs from the frame before. The return home
            // in the last frame counts as one too, which the upper limit below allows for.
            if (!(p == last)) ++jumps;
            last = p;
            // Stops the test if the shake never ends, which would otherwise loop for ever.
            ASSERT_LT(frames, 10000);
        }
        // It jumped once per 0.02 s (give or take the frame that the
        // interval's end falls in), used the room it had, and is home.
        EXPECT_GE(jumps, static_cast<int>(k.time / (MainCamera::SHAKE_INTERVAL + 0.005f)));
        EXPECT_LE(jumps, static_cast<int>(k.time / MainCamera::SHAKE_INTERVAL) + 2);
        // A shake that stayed near the middle would pass the upper bound, so at least 30 percent
        // of the room must have been used.
        EXPECT_GT(maxSeen, bound * 0.3f);
        EXPECT_EQ(o->GetLocalPosition(), engine::Vec3(0.0f, 0.0f, 0.0f));
    }
    // Without a shake the camera stays where it is.
    o->SetLocalPosition(0.1f, 0.2f);
    cam->Update(0.1f);
    EXPECT_EQ(o->GetLocalPosition(), engine::Vec3(0.1f, 0.2f, 0.0f));
}

TEST_F(World, TheSceneCameraCarriesTheCameraBehaviour) {
    engine::SceneObject* rig = scene.Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* cam = rig->GetComponentInChildren<MainCamera>();
    ASSERT_NE(cam, nullptr);
    auto* camera = cam->GetObject()->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->GetOrthographicSize(),
                MainCamera::CalcOrthographicSize(engine::Screen::Width(), engine::Screen::Height()), 1e-6);
    EXPECT_TRUE(cam->IsTicked());
    // A shake moves only the camera, around the rig, and brings it back.
    const engine::Vec2 home = cam->GetObject()->GetWorldPosition();
    cam->DoShake(0.1f, 2.0f);
    // 0.03 s is past one 0.02 s interval but inside the 0.1 s shake, so the camera has jumped and
    // is not yet back.
    cam->Update(0.03f);
    EXPECT_FALSE(cam->GetObject()->GetLocalPosition() == engine::Vec3(0.0f, 0.0f, 0.0f));
    // Brings the total to 0.13 s, which is past the end of the shake.
    cam->Update(0.1f);
    EXPECT_FLOAT_EQ(cam->GetObject()->GetWorldPosition().x, home.x);
    EXPECT_FLOAT_EQ(cam->GetObject()->GetWorldPosition().y, home.y);
}

TEST_F(World, TheDisplaysPicturesAreDrawnAtTheSizesTheLayoutUses) {
    ASSERT_TRUE(HudSpriteMaster::CheckBarSpriteArray());
    ASSERT_TRUE(HudSpriteMaster::CheckIconSpriteArray());
    ASSERT_TRUE(HudSpriteMaster::CheckComboLabelSpriteArray());
    // The bar's fill is as wide as the life bar, so that fills cut whole pixels.
    const engine::Sprite* bar = HudSpriteMaster::GetBarSprite();
    // At 100 pixels wide, one percent of life is one pixel of the fill.
    EXPECT_EQ(bar->w, 100);
    EXPECT_EQ(bar->h, 6);
    EXPECT_FALSE(bar->empty);
    for (auto icon : {HudSpriteMaster::ICON_HEART, HudSpriteMaster::ICON_HOURGLASS, HudSpriteMaster::ICON_FLAG}) {
        const engine::Sprite* s = HudSpriteMaster::GetIconSprite(icon);
        EXPECT_EQ(s->w, 10);
        EXPECT_EQ(s->h, 10);
        EXPECT_FALSE(s->empty) << icon;
    }
    const engine::Sprite* back = HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_BACK);
    const engine::Sprite* front = HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_FRONT);
    EXPECT_FALSE(back->empty);
    EXPECT_FALSE(front->empty);
    // The gauge draws the front label over the back one, so the draining could not be seen if both
    // were the same picture.
    EXPECT_FALSE(SameSprite(back, front));
    // The display uses them: the life bar's fills and the combo label.
    StartWideQuest();
    EXPECT_TRUE(SameSprite(hero->LIFE_BAR->IMG_METER_FRONT->GetSprite(), bar));
    EXPECT_TRUE(SameSprite(world->COMBO_BOARD->IMG_COMBO_LABEL_FRONT->GetSprite(), front));
    // The combo gauge drains through the fill amount, and the horizontal method makes it shrink
    // along the label's width.
    EXPECT_EQ(world->COMBO_BOARD->IMG_COMBO_LABEL_FRONT->GetFillMethod(), engine::UiImage::FillMethod::Horizontal);
}
