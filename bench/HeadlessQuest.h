// SPDX-License-Identifier: MIT
#pragma once
// The headless game as the benchmarks run it: a fresh data folder, the build's
// resources, the main scene started in a stage and past its opening curtain.
#include "battle/BulletManager.h"
#include "battle/DamageLabelManager.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/Clock.h"
#include "battle/MonsterManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"
#include "save/DebugStartOption.h"

#include <filesystem>
#include <memory>
#include <string>

namespace benchutil {

struct HeadlessQuest {
    std::unique_ptr<engine::App> app;
    WorldManager* world = nullptr;
};

// rank 0, stage 1 is the town. An app that cannot start leaves both empty.
// With headless false the game opens its window instead (on the renderer SDL
// picks, or the one SDL_RENDER_DRIVER names), still at a fixed time step.
inline HeadlessQuest StartHeadlessQuest(const std::string& dataDirName, int rank, int stageNo, bool headless = true) {
    HeadlessQuest q;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / dataDirName;
    std::filesystem::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    engine::Resources::SetAssetDir(BuildInfo::AssetDir());
    RegisterGameScenes();
    if (rank != 0 || stageNo != 1) DebugStartOption::SetStartStage(rank, stageNo);
    engine::AppConfig c;
    c.headless = headless;
    q.app = std::make_unique<engine::App>(c);
    if (!q.app->Init()) {
        q.app.reset();
        return q;
    }
    q.app->LoadScene("MainScene");
    for (int i = 0; i < 70; ++i) q.app->RunFrame(); // past the opening curtain
    if (engine::SceneObject* o = q.app->GetScene()->Find("WorldManager")) q.world = o->GetComponent<WorldManager>();
    return q;
}

// A stage's packed field with its monster counts replaced (the minimum is one
// digit, the maximum two).
inline int WithMonsterCounts(int packed, int minNum, int maxNum) {
    int minPart = (packed / 10000) % 10, maxPart = (packed / 100) % 100;
    return packed - minPart * 10000 - maxPart * 100 + minNum * 10000 + maxNum * 100;
}

// Keeps a quest at its heaviest: the hero alive and attacking, the clock
// held, every free bullet taken by a dropped item, a damage label each frame.
inline void KeepQuestBusy(WorldManager* world) {
    UnitHero* hero = world->UNIT_HERO;
    world->mQuestTimer = 30.0f;
    if (HeroStatusData* st = hero->GetStatus()) st->mNowHp = st->mMaxHp;
    if (!hero->IsAttacking()) {
        float r = hero->GetPosRatioX();
        bool left = r > 0.97f ? true : (r < 0.03f ? false : hero->IsLeft());
        hero->SetLeftFlg(left, false);
        hero->DoAttack(1.0f, left ? 180.0f : 0.0f, 1.0f);
    }
    while (ObjBullet* b = world->BULLET_MANAGER->GetFreeBullet()) {
        if (b->IsObjEnable()) break; // the pool is full: it handed out a bullet in play
        b->InitMaterial(MaterialId::STONE, hero->GetPosX() + 0.6f, 0.3f, 0.0f);
    }
    world->DMG_LBL_MANAGER->PopHeroDamageLabel(hero, 12);
}

// Monsters that fell are replaced at once, so the stage's most stay alive.
inline void KeepMonstersUp(WorldManager* world) {
    const int most = world->mStageParam.GetMonsterNumMax();
    for (int tries = 0; tries < 2 * most && world->MONSTER_MANAGER->CountMonsterNum() < most; ++tries)
        world->CreateMonster();
}

// The busiest field: the underwater field of stage 2-10 (land, a see-through
// wall, the sky gradient, the distant view and decorations, the most layers
// of the field catalog), with the stage's most monsters alive, the bullet pool
// full, the damage labels in play and the HUD shown, 120 frames in. A fixed
// clock seeds the game's random source the same way every run, so the
// monsters, scenery and camera stand in the same places.
inline HeadlessQuest StartBusiestField(const std::string& dataDirName, bool headless = true) {
    engine::Clock::SetClockSource([] { return int64_t{1798000000}; });
    HeadlessQuest q = StartHeadlessQuest(dataDirName, 2, 10, headless);
    if (!q.world) return q;
    for (int i = 0; i < 120; ++i) {
        KeepMonstersUp(q.world);
        KeepQuestBusy(q.world);
        q.app->RunFrame(); // born and fighting
    }
    return q;
}

} // namespace benchutil
