// The battle's small displays: damage numbers, life bar, combo, field map,
// flash and the talking portrait.
#include "TestWorld.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabel.h"
#include "battle/DamageLabelManager.h"
#include "battle/FlashScreen.h"
#include "battle/HudMap.h"
#include "battle/LifeBar.h"
#include "battle/UnitHero.h"
#include "battle/UnitMob.h"
#include "ui/BitmapFont.h"
#include "ui/OtherSpriteMaster.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterManager.h"

using testworld::World;

TEST_F(World, DamageNumbersRotateThroughTenLabels) {
    StartWideQuest();
    DamageLabelManager* labels = world->DMG_LBL_MANAGER;
    ASSERT_EQ(labels->LIST_DMG_LBL.size(), 10u);
    DamageLabel* first = nullptr;
    for (int i = 0; i < 11; ++i) {
        labels->PopHeroDamageLabel(hero, 100 + i);
        if (i == 0) first = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    }
    EXPECT_EQ(first->GetText(), "110"); // the eleventh reused the first
    // A label of n characters is centred and spaced by 0.04.
    EXPECT_NEAR(first->GROUP->GetLocalPosition().x, 2 * -0.02f + 0.005f, 1e-6);
    EXPECT_NEAR(first->LIST_SPRITE[2]->GetObject()->GetLocalPosition().x, 0.08f, 1e-6);
    EXPECT_EQ(first->LIST_SPRITE[0]->GetColor(), DamageLabelManager::HERO_DMG_LABEL_COLOR);
    EXPECT_NEAR(first->GetBasePosY(), hero->GetPosY() + 0.1f, 1e-6);
    // It hops, fades and hides after 1.8 s.
    for (int i = 0; i < 120; ++i) labels->UpdateDamageLabelManager(1.0f / 60.0f);
    EXPECT_LT(first->LIST_SPRITE[0]->GetColor().a, 1.0f);
    for (int i = 0; i < 100; ++i) labels->UpdateDamageLabelManager(1.0f / 60.0f);
    EXPECT_FALSE(first->GetObject()->IsActiveSelf());
    // A hit of element damage only shows one coloured label at +0.1.
    BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, MonsterId::SLIME);
    m->SetPos(1.0f, 0.0f);
    labels->PopMonsterDamageLabel(m, 0, ElementId::FIRE, 7);
    DamageLabel* l = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    EXPECT_EQ(l->GetText(), "7");
    EXPECT_NEAR(l->GetBasePosY(), 0.1f, 1e-6);
    EXPECT_NE(l->LIST_SPRITE[0]->GetColor(), engine::Color::White());
    // Digits draw their own glyphs of the small font.
    labels->PopHeroDamageLabel(hero, 90);
    DamageLabel* nine = labels->LIST_DMG_LBL[static_cast<size_t>(labels->GetCurrentIndex())];
    ASSERT_NE(nine->LIST_SPRITE[0]->GetSprite(), nullptr);
    EXPECT_EQ(nine->LIST_SPRITE[0]->GetSprite()->x, OtherSpriteMaster::GetFont8x9Sprite(25)->x);
    EXPECT_EQ(nine->LIST_SPRITE[0]->GetSprite()->y, OtherSpriteMaster::GetFont8x9Sprite(25)->y);
}

TEST_F(World, LifeBarWarnsAtAThirdAndTheBackBarFollowsAfterAWait) {
    StartWideQuest();
    LifeBar* bar = hero->LIFE_BAR;
    bar->SetLifeRatioAndValue(1.0f, 50, 50, true);
    bar->SetLifeRatioAndValue(0.357f, 18, 50, false);
    EXPECT_EQ(bar->IMG_METER_FRONT->GetColor(), engine::Color(1, 0.8f, 0));
    EXPECT_EQ(bar->BF_LIFE_VALUE->GetString(), "18/50");
    bar->Update(1.9f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 1.0f);
    bar->Update(0.2f);
    bar->Update(1.0f);
    EXPECT_NEAR(bar->GetBackRatio(), 0.8f, 1e-5);
    for (int i = 0; i < 100; ++i) bar->Update(0.1f);
    EXPECT_FLOAT_EQ(bar->GetBackRatio(), 0.357f);
    bar->SetLifeRatio(0.358f, true);
    EXPECT_EQ(bar->IMG_METER_FRONT->GetColor(), engine::Color(0, 1, 0));
}

TEST_F(World, ComboBonusCapsAtTheFiftiethHitAndRunsOut) {
    StartWideQuest();
    ComboBoard* c = world->COMBO_BOARD;
    for (int i = 0; i < 49; ++i) c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 98);
    c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 100);
    c->DoCountUp();
    EXPECT_EQ(c->GetBonusValue(), 100);
    EXPECT_FLOAT_EQ(c->CalcDamageBonusRatio(), 2.0f);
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
    world->UpdateWorldManagerBySec();
    EXPECT_FALSE(map->LIST_MNS_CHIP[0]->IsActiveSelf()); // no radar
    map->SetEnemyRadarFlg(true);
    world->UpdateWorldManagerBySec();
    int shown = 0;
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
        float f;
    } cases[] = {{MonsterId::SLIME, 0.0f}, {MonsterId::BAT, 1.0f}};
    for (const Case& c : cases) {
        world->MONSTER_MANAGER->InitMonstertManager();
        BaseMonster* m = world->MONSTER_MANAGER->GetFreeMonster(true, c.id);
        ASSERT_NE(m, nullptr);
        m->InitMonster(c.id, 1, false);
        m->SetPos(0.5f * w, 0.0f);
        world->UpdateWorldManagerBySec();
        // x = truncate(0.5 x 50 + 0.5) + f, y = f
        EXPECT_FLOAT_EQ(map->LIST_MNS_CHIP[0]->GetLocalPosition().x, 25.0f + c.f) << c.id;
        EXPECT_FLOAT_EQ(map->LIST_MNS_CHIP[0]->GetLocalPosition().y, c.f) << c.id;
    }
}

TEST(Flash, FadesAndSwells) {
    engine::Scene scene{"S"};
    engine::SceneObject* o = scene.CreateRoot("Flash");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* f = o->AddComponent<FlashScreen>();
    f->IMG_FLASH = img;
    f->DoFlash(engine::Color(1, 0, 0), 0.3f);
    f->Update(0.15f);
    EXPECT_NEAR(img->GetColor().a, 0.4f, 1e-5);
    EXPECT_NEAR(o->GetLocalScale().x, 1.05f, 1e-5);
    f->DoFlash(engine::Color::White(), 0.0f); // a flash of no time still fades safely
    f->Update(0.1f);
    EXPECT_FLOAT_EQ(img->GetColor().a, 0.0f);
}

TEST(TalkingPortrait, MouthTogglesAndTheBodySquashes) {
    engine::Scene scene{"S"};
    engine::SceneObject* o = scene.CreateRoot("King");
    auto* img = o->AddComponent<engine::UiImage>();
    auto* mob = o->AddComponent<UnitMob>();
    engine::Sprite shut, open;
    shut.x = 1;
    open.x = 2;
    mob->PIC_1 = &shut;
    mob->PIC_2 = &open;
    mob->IMG_BODY = img;
    mob->DoKutiPaku();
    EXPECT_TRUE(mob->IsKutiOpen());
    EXPECT_EQ(img->GetSprite()->x, 2);
    mob->Update(0.1f); // half way: the squash is at its largest
    EXPECT_NEAR(o->GetLocalScale().x, 1.0f - 0.1f, 1e-5);
    EXPECT_NEAR(o->GetLocalScale().y, 1.0f + 0.1f, 1e-5);
    mob->DoKutiPaku(); // the next character squashes the other way
    EXPECT_FALSE(mob->IsKutiOpen());
    mob->Update(0.1f);
    EXPECT_NEAR(o->GetLocalScale().x, 1.1f, 1e-5);
    mob->DoKutiPaku();
    mob->StopKutiPaku();
    EXPECT_FALSE(mob->IsKutiOpen());
    EXPECT_EQ(img->GetSprite()->x, 1);
}
