// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "ids/MonsterId.h"
#include "ids/SoundId.h"
#include "quests/StageParamData.h"

#include <memory>

namespace engine {
class SceneObject;
}
class Background;
class BaseObj;
class BulletManager;
class ComboBoard;
class DamageLabelManager;
class FinishCurtain;
class FlashScreen;
class HudMap;
class HudNameBoard;
class HeroStatusData;
class MonsterManager;
class PowerRing;
class QuestClock;
class QuestResultData;
class SwitchCurtain;
class UnitHero;
class WorldMenus;

// One run of the battle world: the town, a normal quest or the colosseum. It
// sets the world up for a stage, advances it every frame (music cue, timers,
// the hero, the monsters, the bullets, the damage labels, the scrolling view),
// decides when and where monsters appear, ends the quest when the 40-second
// timer runs out or the hero falls, and turns the end into a result.
class WorldManager : public engine::Component {
    ENGINE_COMPONENT(WorldManager)
public:
    enum STAGE_TYPE { ZERO, TOWN, COLOSSEUM };
    static constexpr float DEATH_SLOW_TIME = 3.0f;
    static constexpr float START_JINGLE_TIME = 0.7f;

    SwitchCurtain* SWITCH_CURTAIN = nullptr;
    FinishCurtain* FINISH_CURTAIN = nullptr;
    FlashScreen* FLASH_SCREEN = nullptr;
    // The screens around the world (none in tools and tests: the world
    // then runs without menus). The world is never copied, so this is not
    // remapped.
    WorldMenus* MENUS = nullptr;
    HudNameBoard* HUD_NAME_BOARD = nullptr;
    HudMap* HUD_MAP = nullptr;
    ComboBoard* COMBO_BOARD = nullptr;
    QuestClock* QUEST_CLOCK = nullptr;
    PowerRing* POWER_RING = nullptr;
    engine::SceneObject* SCROLL_GROUP = nullptr;
    Background* BACKGROUND = nullptr;
    UnitHero* UNIT_HERO = nullptr;
    MonsterManager* MONSTER_MANAGER = nullptr;
    BulletManager* BULLET_MANAGER = nullptr;
    DamageLabelManager* DMG_LBL_MANAGER = nullptr;

    template <class V> void References(V& v) {
        v(ENGINE_REF(SWITCH_CURTAIN));
        v.Optional(ENGINE_REF(MENUS)); // a world without screens (tools, tests) runs with none
        v(ENGINE_REF(FINISH_CURTAIN));
        v(ENGINE_REF(FLASH_SCREEN));
        v(ENGINE_REF(HUD_NAME_BOARD));
        v(ENGINE_REF(HUD_MAP));
        v(ENGINE_REF(COMBO_BOARD));
        v(ENGINE_REF(QUEST_CLOCK));
        v(ENGINE_REF(POWER_RING));
        v(ENGINE_REF(SCROLL_GROUP));
        v(ENGINE_REF(BACKGROUND));
        v(ENGINE_REF(UNIT_HERO));
        v(ENGINE_REF(MONSTER_MANAGER));
        v(ENGINE_REF(BULLET_MANAGER));
        v(ENGINE_REF(DMG_LBL_MANAGER));
    }

    static STAGE_TYPE StageTypeOf(int rank, int stageNo);
    void InitWorldManager(int rank, int stageNo, bool printTips);
    void DoRetryQuest();
    void UpdateWorldManager(float deltaTime);
    void UpdateWorldManagerBySec();
    bool IsPause() const;
    void InputSlingPower(float power, float deg, float chargeRatio);
    void DoHitStop(float time) { mHitStopCount = time; }
    void DoShake(float time) { mShakeCount = time; }
    void DoCriticalFlash(const engine::Color& color);
    void SetScrollPos(float posX, bool instant);
    // The hero's centre stays at least this far inside the view's edges.
    static constexpr float HERO_VIEW_MARGIN = 0.22f;
    // The scroll offset nearest to scrollX that shows the whole hero.
    float KeepHeroInView(float scrollX) const;
    void CreateMonster();
    void CreatePet(MonsterId::ID id);
    void DoFinishQuest();
    void RequestReview();
    // The hero's damage reflection onto a monster.
    void ReflectDamage(BaseObj* monster, int damage, float blowPowerX);

    SwitchCurtain* GetSwitchCurtain() const { return SWITCH_CURTAIN; }
    WorldMenus* GetMenus() const { return MENUS; }
    PowerRing* GetPowerRing() const { return POWER_RING; }
    QuestResultData* GetQuestResult() const { return mQuestResult.get(); }
    HeroStatusData* GetHeroStatus() const { return mHeroStatus.get(); }
    float GetFieldWidth() const { return mFieldWidth; }
    const StageParamData& GetStageParam() const { return mStageParam; }
    // Whether the end of a quest has run since the last set-up.
    bool IsFinished() const { return mFinishedFlg; }

    STAGE_TYPE mStageType = ZERO;
    int mRank = 0;
    int mStageNo = 1;
    StageParamData mStageParam;
    float mScrollPosXTarget = 0.0f;
    float mScrollPosXTCurrent = 0.0f;
    float mHitStopCount = 0.0f;
    float mShakeCount = 0.0f;
    float mMonsterRespawnCountNow = 0.0f;
    float mMonsterRespawnCountMax = 0.0f;
    float mMonsterAddCountNow = 0.0f;
    float mMonsterAddCountMax = 0.0f;
    float mQuestTimer = 0.0f;
    float mQuestPlayTime = 0.0f;
    float mDeathSlowCount = 0.0f;
    int mMonsterCreateNum = 0;
    SoundId::ID mReserveBgmId = SoundId::SE_ZERO;
    float mReserveBgmCount = 0.0f;

private:
    bool HasEncounter() const;
    // Puts a monster at random, alternating behind and ahead of the hero.
    float CalcRandomPosX(int createNum) const;
    float PushAwayFromHero(float x) const;

    float mFieldWidth = 1.4f;
    bool mFinishedFlg = false;
    std::shared_ptr<HeroStatusData> mHeroStatus;
    std::shared_ptr<QuestResultData> mQuestResult;
};
