// SPDX-License-Identifier: MIT
#include "bots/AutoCareer.h"

#include "bots/AutoPilot.h"
#include "menus/DebugStageStart.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "engine/App.h"
#include "engine/DebugLog.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "bots/AutoOutfitter.h"
#include "equipment/HeroStatusData.h"
#include "ids/EquipPartId.h"
#include "ids/GameConst.h"
#include "quests/QuestResultData.h"
#include "bots/CareerStagePicker.h"
#include "save/Global.h"
#include "menus/TitleScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <vector>

namespace {
// A quest lasts 40 s, a fall adds 3 s, the finish curtain 2 s: at 60 frames
// a second it always ends well inside this.
constexpr int kMaxQuestFrames = 60 * 60;
// The colosseum goes on while every kill adds two seconds; a fight that
// still runs after ten minutes is retired.
constexpr int kMaxColosseumFrames = 60 * 600;

long long Coins() { return Global::Instance().GetMaterialSD().GetCoinNum(); }
} // namespace

int RunAutoCareer(engine::App& app, long quests, std::ostream& out) {
    auto started = std::chrono::steady_clock::now();
    AutoPilot::SetEnabled(true);
    app.LoadScene("MainScene");
    // Past the opening curtain of the town.
    for (int i = 0; i < 70; ++i) app.RunFrame();
    engine::Scene* scene = app.GetScene();
    engine::SceneObject* worldObj = scene ? scene->Find("WorldManager") : nullptr;
    WorldManager* world = worldObj ? worldObj->GetComponent<WorldManager>() : nullptr;
    if (!world) {
        out << "autoplay: the main scene has no quest world\n";
        return 1;
    }
    // The title lies over the town until the first swipe; the career starts
    // as a player past it.
    if (engine::SceneObject* o = scene->Find("DebugStageStart"))
        if (auto* starter = o->GetComponent<DebugStageStart>(); starter && starter->TITLE_SCREEN)
            starter->TITLE_SCREEN->CloseTitleScreen(true);

    CareerStagePicker picker;
    long played = 0;
    long long totalKills = 0, totalCoins = 0;
    int totalStars = 0;
    char line[384];
    for (long q = 0; q < quests; ++q) {
        // The town: gear first.
        std::vector<AutoOutfitter::Step> steps = AutoOutfitter::Outfit();
        int rank = 1, stageNo = 1;
        picker.Pick(rank, stageNo);
        long long coinsBefore = Coins();
        const long dodgesBefore = AutoPilot::DodgeCount();
        world->InitWorldManager(rank, stageNo, false);
        int frames = 0;
        const int maxFrames = world->mStageType == WorldManager::COLOSSEUM ? kMaxColosseumFrames : kMaxQuestFrames;
        while (!world->IsFinished() && frames < maxFrames) {
            app.RunFrame();
            ++frames;
        }
        if (!world->IsFinished()) {
            engine::DebugLog::Write("autoplay: quest " + std::to_string(rank) + "-" + std::to_string(stageNo) +
                                    " did not end; retiring");
            world->DoFinishQuest();
        }
        const QuestResultData* result = world->GetQuestResult();
        int stars = result ? result->mStarNum : 0;
        int kills = result ? result->mTotalKillNum : 0;
        long long gained = Coins() - coinsBefore;
        const HeroStatusData* hero = world->GetHeroStatus();
        picker.Report(stars, kills, gained, result && result->mNowHp <= 0);
        ++played;
        totalKills += kills;
        totalCoins += gained;
        totalStars += stars;
        // After the counts: the weapon worn, how the quest ended (the hero
        // fell, or lasted to the clock) with the HP left, and which missions
        // were met, for reading why a stage holds a career back.
        const int weapon = hero ? hero->GetEquipmentStatus(EquipPartId::WEAPON).GetEquipmentId() : 0;
        const bool fell = result && result->mNowHp <= 0;
        // What felled the hero: the last hit it took, a monster's shot or its body.
        const int lastHit = world->UNIT_HERO->GetLastHitFrom();
        const char* fellBy = !fell ? "-" : lastHit == 1 ? "shot" : lastHit == 2 ? "body" : "other";
        char missions[4] = "---";
        for (int i = 0; i < 3 && result; ++i)
            if (result->mResultStarArray[static_cast<size_t>(i)]) missions[i] = static_cast<char>('1' + i);
        std::snprintf(line, sizeof line,
                      "quest %d stage %d-%d stars %d kills %d coins %+lld attack %d hp %d crafted %d weapon %d "
                      "end %s hp-left %d time %.1f missions %s hits-shot %d hits-body %d dodges %ld fell-by %s\n",
                      WorldSaveLink::GetTotalQuestNum(), rank, stageNo, stars, kills, gained,
                      hero ? hero->mAttackPower : 0, hero ? hero->mMaxHp : 0, static_cast<int>(steps.size()), weapon,
                      fell ? "fell" : "clock", result ? std::max(result->mNowHp, 0) : 0,
                      result ? result->mPlayTime : 0.0f, missions, world->UNIT_HERO->GetShotHitNum(),
                      world->UNIT_HERO->GetBodyHitNum(), AutoPilot::DodgeCount() - dodgesBefore,
                      fellBy);
        out << line << std::flush;
        // Back to the town, as the result's town button does.
        world->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, false);
    }
    AutoOutfitter::Outfit();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int topRank = 0, topStage = 0;
    CareerStagePicker::FindHighestCleared(topRank, topStage);
    int savedStars = Global::Instance().GetStarSD().CountTotalStarNum();
    std::snprintf(line, sizeof line,
                  "career quests %ld highest %d-%d stars %d saved-stars %d kills %lld coins %+lld time %.1fs "
                  "quests/s %.2f\n",
                  played, topRank, topStage, totalStars, savedStars, totalKills, totalCoins, seconds,
                  seconds > 0 ? played / seconds : 0.0);
    out << line << std::flush;
    AutoPilot::SetEnabled(false);
    return 0;
}
