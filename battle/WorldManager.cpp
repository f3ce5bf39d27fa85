// SPDX-License-Identifier: MIT
#include "battle/WorldManager.h"

#include "battle/MainCamera.h"

#include "battle/Background.h"
#include "battle/BulletManager.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabelManager.h"
#include "battle/FinishCurtain.h"
#include "battle/FlashScreen.h"
#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/PowerRing.h"
#include "battle/QuestClock.h"
#include "battle/UnitHero.h"
#include "battle/WorldSaveLink.h"
#include "battle/WorldMenus.h"
#include "engine/SceneObject.h"
#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "battle/BaseMonster.h"
#include "monsters/DebugMonsterOption.h"
#include "battle/MonsterManager.h"
#include "quests/ColosseumMaster.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamMaster.h"
#include "ids/RandomManager.h"
#include "ui/AudioManager.h"
#include "ui/SwitchCurtain.h"

#include <algorithm>
#include <cmath>

// Sets up and runs one stage at a time. InitWorldManager resets the run state, places the hero and
// starts the timers; UpdateWorldManager then moves the world on frame by frame. Its steps share
// one local dt: the end-of-play step shortens it, so scrolling, spawning and the objects after it
// slow down together, while pauses and hit stop leave the method early. CreateMonster picks
// monsters by a running creation number, so their order follows from mMonsterCreateNum.
// DoFinishQuest turns the run into rewards, records and a save through WorldSaveLink.
WorldManager::STAGE_TYPE WorldManager::StageTypeOf(int rank, int stageNo) {
    if (rank == GameConst::TOWN_RANK && stageNo == GameConst::TOWN_STAGE_NO) return TOWN;
    if (rank == GameConst::COLOSSEUM_RANK && stageNo == GameConst::COLOSSEUM_STAGE_NO) return COLOSSEUM;
    return ZERO;
}

// False before the first set-up, when no hero status is held yet. The skill has two effects: it
// halves the add interval and makes monsters come in pairs.
bool WorldManager::HasEncounter() const {
    return mHeroStatus && mHeroStatus->GetSkillLevel(SkillId::ENCOUNTER) > 0;
}

// The order matters: the stage data feeds the later steps, the field width must be known before
// the hero is placed, and the hero status must be filled before the HUD, the hero and HasEncounter
// read it.
void WorldManager::InitWorldManager(int rank, int stageNo, bool printTips) {
    // 1. The stage.
    mStageType = StageTypeOf(rank, stageNo);
    mRank = rank;
    mStageNo = stageNo;
    mStageParam = StageParamMaster::GetStageParam(rank, stageNo);
    mQuestTimer = GameConst::NORMAL_QUEST_TIME;
    mQuestPlayTime = 0.0f;
    // Left-overs of the last run must not reach into this one.
    mHitStopCount = 0.0f;
    mShakeCount = 0.0f;
    mDeathSlowCount = 0.0f;
    mFinishedFlg = false;
    GetObject()->SetLocalPosition(0.0f, 0.0f);

    // 2. Tips: until two have been shown, every quest start shows one.
    if (WorldSaveLink::GetTipsIndex() <= 1) printTips = mStageType != TOWN;
    // While the tips index is 0 or 1 the caller's printTips has been overwritten: true for a
    // quest, false for the town. In that state the town's review request below cannot happen
    // either.
    if (MENUS) {
        if (printTips) MENUS->OpenTipsBoard(-1);
        else MENUS->CloseTipsBoard();
    }

    // 3.
    if (mStageType == COLOSSEUM) ColosseumMaster::ShuffleBossList();

    // 4. Music after a pause.
    AudioManager::Instance().StopBgm();
    mReserveBgmId = mStageParam.GetStageBgm();
    mReserveBgmCount = 1.2f;

    // 5.
    if (mStageType == TOWN) {
        // A timer of 0 skips the countdown branch in UpdateWorldManager, so the town has no time
        // limit and gathers no play time.
        mQuestTimer = 0.0f;
        bool shown = false;
        if (MENUS) {
            MENUS->SetMenuPauseFlg(false);
            MENUS->OpenMenuBoard(true);
            shown = MENUS->ShowInterstitial();
            if (!shown) MENUS->RequestInterstitial(GameConst::AD_INTERSTITIAL_INTERVAL);
        }
        // The review is asked for when no advertisement was shown, tips were wanted, and the quest
        // total is a multiple of 17: 0, 17, 34 and so on.
        if (!shown && printTips && WorldSaveLink::GetTotalQuestNum() % 17 == 0) RequestReview();
    } else {
        if (MENUS) {
            MENUS->SetMenuPauseFlg(true);
            MENUS->CloseMenuBoard(true);
        }
        // A quest's cue starts at 1.2 + 0.7 = 1.9 seconds. UpdateWorldManager can play the
        // encounter sound when it passes 0.7, after 1.2 seconds, and starts the music 0.7 seconds
        // later.
        mReserveBgmCount += START_JINGLE_TIME;
    }

    // 6. The field.
    BACKGROUND->InitBackground(mStageParam);
    mFieldWidth = mStageParam.GetStageSize() * Background::DISPLAY_WIDTH;
    BaseObj::SetFieldRightEdge(mFieldWidth);

    // 7. The hero's start.
    float ratio = mStageParam.GetStartPosRatio();
    // A start ratio of 0 or less means a random start, kept off the outer tenth at both ends of
    // the field.
    if (ratio <= 0.0f) ratio = RandomManager::Instance().GetFloatRand(0.1f, 0.9f);
    // The hero must stand in place before SetScrollPos runs, because KeepHeroInView reads the
    // hero's position.
    UNIT_HERO->SetPos(ratio * mFieldWidth, 0.0f);
    UNIT_HERO->SetLeftFlg(ratio > 0.5f, false);
    SetScrollPos(mFieldWidth * UNIT_HERO->GetPosRatioX(), true);

    // 8. The hero's status from the equipment set in use.
    mHeroStatus = WorldSaveLink::GetShareHeroStatusData();
    mHeroStatus->InitHeroStatusData(WorldSaveLink::GetEquipSetIndex(), WorldSaveLink::GetEquipSets());
    mQuestResult = WorldSaveLink::GetShareQuestResultData();

    // 9. Displays and results.
    const WeaponParamData* weapon = mHeroStatus->GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
    // With no weapon worn the pointer is null and the name board gets the ZERO type.
    HUD_NAME_BOARD->InitHudNameBoard(weapon ? weapon->GetWeaponTypeId() : WeaponTypeId::ZERO,
                                     WorldSaveLink::GetPlayerName());
    HUD_MAP->SetEnemyRadarFlg(mHeroStatus->GetSkillLevel(SkillId::RADAR) > 0);
    QUEST_CLOCK->SetMeterRatio(1.0f);
    COMBO_BOARD->InitComboBoard(2);
    mQuestResult->InitQuestResultData();
    if (MENUS) {
        MENUS->InitProgressLogInfo();
        MENUS->ClosePopup();
    }
    FINISH_CURTAIN->CloseCurtain();

    // 10. The field's objects.
    UNIT_HERO->InitHero(mHeroStatus);
    MONSTER_MANAGER->InitMonstertManager();
    BULLET_MANAGER->InitBulletManager();
    DMG_LBL_MANAGER->InitDamageLabelManager();

    // 11. Monster timers.
    mMonsterRespawnCountMax = mMonsterRespawnCountNow = mStageParam.GetMonsterRespawnInterval();
    mMonsterAddCountMax = mStageParam.GetMonsterAddInterval();
    if (HasEncounter()) mMonsterAddCountMax *= 0.5f;
    mMonsterAddCountNow = mMonsterAddCountMax;
    // Creation number 0 is the boss slot, so the count must restart for the boss to appear again.
    mMonsterCreateNum = 0;

    // 12.
    SWITCH_CURTAIN->DoAction(0.0f, 1.0f, 0.3f);
}

// Passes no wish for tips, but the set-up can still show one while the tips index is 1 or less.
void WorldManager::DoRetryQuest() { InitWorldManager(mRank, mStageNo, false); }

// Gates both the world's update and the sling input. Without menus the two curtains alone decide.
bool WorldManager::IsPause() const {
    if (SWITCH_CURTAIN->IsActiveCurtain()) return true;
    if (FINISH_CURTAIN->IsOpenCurtain()) return true;
    if (MENUS && (MENUS->IsMenuPausing() || MENUS->IsOpenPopup())) return true;
    return false;
}

void WorldManager::InputSlingPower(float power, float deg, float chargeRatio) {
    if (IsPause()) return;
    UNIT_HERO->DoAttack(power, deg, chargeRatio);
}

void WorldManager::DoCriticalFlash(const engine::Color& color) {
    FLASH_SCREEN->DoFlash(color, 0.3f);
}

// Example: with a room of 0.5 and the hero at 1.0, the offset must lie between -1.5 and -0.5. The
// room must not be negative, or the clamp's bounds would cross.
float WorldManager::KeepHeroInView(float scrollX) const {
    // The hero is drawn at heroX + scrollX; near the field's edges the view
    // goes a little past them rather than cut the hero (and the numbers over
    // it) in half.
    const float room = MainCamera::VIEW_HALF_WIDTH - HERO_VIEW_MARGIN;
    const float heroX = UNIT_HERO->GetPosX();
    return std::clamp(scrollX, -heroX - room, -heroX + room);
}

// posX is a place in the field; the offset is its negative, since the scroll group moves against
// the view. The inner max keeps the clamp's bounds in order on fields narrower than 1.4: at a
// width of 1.0 both bounds are 0.7. Without instant just the target changes, and
// UpdateWorldManager glides towards it.
void WorldManager::SetScrollPos(float posX, bool instant) {
    posX = std::clamp(posX, 0.7f, std::max(0.7f, mFieldWidth - 0.7f));
    mScrollPosXTarget = KeepHeroInView(-posX);
    if (instant) {
        mScrollPosXTCurrent = mScrollPosXTarget;
        const auto& p = SCROLL_GROUP->GetLocalPosition();
        SCROLL_GROUP->SetLocalPosition(mScrollPosXTCurrent, p.y, p.z);
    }
    BACKGROUND->ScrollBackground(UNIT_HERO->GetPosX());
}

void WorldManager::UpdateWorldManager(float deltaTime) {
    float dt = deltaTime;
    // 1. Music cue, even while paused.
    if (mReserveBgmCount > 0.0f) {
        float prev = mReserveBgmCount;
        mReserveBgmCount -= dt;
        // Comparing the count before and after the step makes the sound play once, on the frame
        // that passes 0.7, whatever the frame length.
        if (prev > START_JINGLE_TIME && mReserveBgmCount <= START_JINGLE_TIME && mReserveBgmId > SoundId::BGM_TOWN)
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_ENCOUNT);
        if (mReserveBgmCount <= 0.0f) {
            mReserveBgmCount = 0.0f;
            if (mReserveBgmId != SoundId::SE_ZERO) AudioManager::Instance().PlayBgm(mReserveBgmId, true);
            else AudioManager::Instance().StopBgm();
        }
    }
    // 2.
    if (IsPause()) return;
    // 3.
    COMBO_BOARD->UpdateComboBoard(dt);
    // 4. End of play.
    HeroStatusData* status = mHeroStatus.get();
    // The slow-down after the hero's fall is counted in unslowed time, so it lasts 3 seconds. It
    // comes before the quest timer's branch, so that timer stands still meanwhile.
    if (mDeathSlowCount > 0.0f) {
        float prev = mDeathSlowCount;
        mDeathSlowCount -= dt;
        if (mDeathSlowCount <= 0.0f) {
            mDeathSlowCount = 0.0f;
            FINISH_CURTAIN->OpenCurtain();
            return;
        }
        // The speed drops to about half at once and then fades to a stop: with 1.5 seconds left
        // the factor is 0.5 * (1.5 / 3) = 0.25.
        dt *= 0.5f * (mDeathSlowCount / DEATH_SLOW_TIME);
        // The jingle comes 0.75 seconds into the slow-down, when the count passes 2.25.
        if (prev > 2.25f && mDeathSlowCount <= 2.25f) AudioManager::Instance().PlayJingle(SoundId::JINGLE_GAMEOVER);
    } else if (status && status->mNowHp <= 0) {
        AudioManager::Instance().StopBgm();
        // HP below 0 finishes the quest at once, without the slow-down; HP of exactly 0 starts it.
        // Code that changes mNowHp must keep the two cases apart.
        if (status->mNowHp < 0) {
            status->mNowHp = 0;
            DoFinishQuest();
        } else {
            mDeathSlowCount = DEATH_SLOW_TIME;
        }
    } else if (mQuestTimer > 0.0f) {
        float prev = mQuestTimer;
        mQuestTimer -= dt;
        mQuestPlayTime += dt;
        // The music stops one second before time runs out, ahead of the finish jingle.
        if (prev > 1.0f && mQuestTimer <= 1.0f) AudioManager::Instance().StopBgm();
        if (mQuestTimer <= 0.0f) {
            mQuestTimer = 0.0f;
            AudioManager::Instance().PlayJingle(SoundId::JINGLE_QUEST_FINISH);
            FINISH_CURTAIN->OpenCurtain();
        }
        QUEST_CLOCK->SetMeterRatio(mQuestTimer / GameConst::NORMAL_QUEST_TIME);
        // Slows the last two seconds without a jump: the factor is 1 at 2.0, 0.5 at 1.0 and 0 at
        // the end, so nothing below moves on the final frame.
        if (mQuestTimer < 2.0f) dt *= mQuestTimer * 0.5f;
    }
    // 5. The ring held.
    if (POWER_RING->IsInput())
        UNIT_HERO->DoSling(POWER_RING->GetInputPower() * POWER_RING->GetChargeRatio(), POWER_RING->GetInputDeg());
    // 6. The view leads the moving hero by 0.3.
    if (!UNIT_HERO->IsScrollStop())
        SetScrollPos(mFieldWidth * UNIT_HERO->GetPosRatioX() + 0.3f * (UNIT_HERO->IsLeft() ? -1.0f : 1.0f), false);
    // 7. Smooth scroll.
    if (mScrollPosXTCurrent != mScrollPosXTarget) {
        // The speed is twice the remaining gap plus a fixed 0.05, so a gap of 0.3 closes at 0.65
        // per second. The fixed part lets the view arrive instead of creeping closer for ever, and
        // the checks below stop it from overshooting.
        float d = (mScrollPosXTarget - mScrollPosXTCurrent) * 2.0f;
        if (mScrollPosXTarget > mScrollPosXTCurrent) {
            mScrollPosXTCurrent += dt * (d + 0.05f);
            if (mScrollPosXTCurrent >= mScrollPosXTarget) mScrollPosXTCurrent = mScrollPosXTarget;
        } else {
            mScrollPosXTCurrent += dt * (d - 0.05f);
            if (mScrollPosXTCurrent <= mScrollPosXTarget) mScrollPosXTCurrent = mScrollPosXTarget;
        }
    }
    // However far the smooth scroll lags, the whole hero stays in view.
    mScrollPosXTCurrent = KeepHeroInView(mScrollPosXTCurrent);
    const auto& p = SCROLL_GROUP->GetLocalPosition();
    SCROLL_GROUP->SetLocalPosition(mScrollPosXTCurrent, p.y, p.z);
    // 8. The field map.
    HUD_MAP->UpdateHeroPos(UNIT_HERO->GetPosRatioX());
    // 9. Shake the whole world.
    if (mShakeCount > 0.0f) {
        // The shake moves the world's own object, not the scroll group, so it does not disturb
        // scrolling. The last step puts the object back at the origin; otherwise it would stay
        // displaced.
        mShakeCount -= dt;
        if (mShakeCount > 0.0f) {
            float a = static_cast<float>(RandomManager::Instance().GetIntRand(-1, 2));
            float b = static_cast<float>(RandomManager::Instance().GetIntRand(-1, 2));
            GetObject()->SetLocalPosition(a * 0.01f, b * 0.01f);
        } else {
            GetObject()->SetLocalPosition(0.0f, 0.0f);
        }
    }
    // 10. Hit stop holds everything below.
    if (mHitStopCount > 0.0f) {
        // The quest timer, the scroll and the shake above still run during a hit stop; spawning,
        // collisions and object updates wait.
        mHitStopCount -= dt;
        return;
    }
    int per = HasEncounter() ? 2 : 1;
    // 11.
    if (mMonsterAddCountNow > 0.0f) {
        mMonsterAddCountNow -= dt;
        if (mMonsterAddCountNow <= 0.0f) {
            mMonsterAddCountNow = 0.0f;
            // A tiny respawn count brings the monster check forward, usually to this same frame,
            // instead of waiting out the respawn interval.
            mMonsterRespawnCountNow = 0.01f;
        }
    }
    // 12.
    if (mMonsterRespawnCountNow > 0.0f) {
        mMonsterRespawnCountNow -= dt;
        if (mMonsterRespawnCountNow <= 0.0f) {
            int count = MONSTER_MANAGER->CountMonsterNum();
            // Below the minimum, monsters come whatever the add timer says. From the minimum up,
            // one round joins when the add timer has run out and there is room. The add timer
            // restarts there and not before, so on a full field it stays at 0 and later checks try
            // again.
            if (count < mStageParam.GetMonsterNumMin()) {
                for (int i = 0; i < per; ++i) CreateMonster();
            } else if (mMonsterAddCountNow <= 0.0f && count < mStageParam.GetMonsterNumMax()) {
                for (int i = 0; i < per; ++i) CreateMonster();
                mMonsterAddCountNow = mMonsterAddCountMax;
            }
            mMonsterRespawnCountNow = mMonsterRespawnCountMax;
        }
    }
    // 13. Hits on the monsters, then on the hero.
    MONSTER_MANAGER->DoMonstersCollideProcess();
    UNIT_HERO->DoCollideProcess();
    // 14.
    UNIT_HERO->UpdateObj(dt);
    int alive = MONSTER_MANAGER->UpdateMonsterManager(dt);
    // An empty quest field is refilled at once, without waiting for either timer.
    if (alive == 0 && mStageType != TOWN)
        for (int i = 0; i < per; ++i) CreateMonster();
    // 15.
    BULLET_MANAGER->UpdateBulletManager(dt);
    DMG_LBL_MANAGER->UpdateDamageLabelManager(dt);
}

void WorldManager::UpdateWorldManagerBySec() {
    HUD_MAP->UpdateMonsterPos(MONSTER_MANAGER->GetMonsterList());
}

float WorldManager::PushAwayFromHero(float x) const {
    // Moves a close spot 0.4 towards the field's roomier side, leaving it at least 0.2 away. With
    // the hero at 0.5 in the left half, 0.4 becomes 0.8.
    if (std::fabs(x - UNIT_HERO->GetPosX()) < 0.2f) x += UNIT_HERO->GetPosRatioX() < 0.5f ? 0.4f : -0.4f;
    return x;
}

float WorldManager::CalcRandomPosX(int n) const {
    float heroRatio = UNIT_HERO->GetPosRatioX();
    // Odd numbers draw a place left of the hero, even ones right. The draw reaches 0.2 past the
    // field, and the clamp puts such results on the edge itself.
    float r = n % 2 == 1 ? RandomManager::Instance().GetFloatRand(-0.2f, heroRatio)
                         : RandomManager::Instance().GetFloatRand(heroRatio, 1.2f);
    r = std::clamp(r, 0.0f, 1.0f);
    // Rounds down to hundredths: 0.333 of a field 2.0 wide gives 0.66. Creation numbers up to 4
    // are also kept clear of the hero.
    float x = std::floor(r * mFieldWidth * 100.0f) / 100.0f;
    if (n <= 4) x = PushAwayFromHero(x);
    return x;
}

// The number is used up before anything can fail, so a slot that finds no kind or no free monster
// is not tried again; the next call goes on with the next number.
void WorldManager::CreateMonster() {
    const int n = mMonsterCreateNum;
    mMonsterCreateNum = n + 1;
    auto place = [this](BaseMonster* m, float x) {
        m->SetPos(x, 0.0f);
        // The monster faces the hero: it looks left when it stands to the hero's right.
        m->SetLeftFlg(x > UNIT_HERO->GetPosX(), false);
    };
    if (DebugMonsterOption::HasMonster()) {
        // Only the kind asked for on the command line; the stage's boss slot
        // stays a boss.
        MonsterId::ID id = DebugMonsterOption::GetMonsterId();
        bool boss = n == 0 && mStageType != COLOSSEUM && mStageParam.GetBossId() != MonsterId::ZERO;
        BaseMonster* m = MONSTER_MANAGER->GetFreeMonster(true, id);
        if (!m) return;
        m->InitMonster(id, DebugMonsterOption::GetMonsterLevel(), boss);
        place(m, CalcRandomPosX(n));
        return;
    }
    if (mStageType == COLOSSEUM) {
        // With a boss interval of 10, n = 9 is the first boss turn and asks for index 0, n = 19
        // the second with index 1.
        MonsterId::ID id = (n + 1) % GameConst::COLOSSEUM_BOSS_ENCOUNT_INTERVAL == 0
                               ? ColosseumMaster::LotteryEncountBoss(n / GameConst::COLOSSEUM_BOSS_ENCOUNT_INTERVAL)
                               : ColosseumMaster::LotteryEncountZako(n);
        // A kind that is none creates nothing (else the world would ask for a
        // monster again at once, every frame).
        if (id == MonsterId::ZERO) return;
        // Integer division raises the level in steps: with a level-up interval of 5, n = 0 to 4
        // get the first level and n = 5 one more.
        int level = n / GameConst::COLOSSEUM_MONSTER_LEVELUP_INTERVAL + GameConst::COLOSSEUM_FIRST_MONSTER_LEVEL;
        BaseMonster* m = MONSTER_MANAGER->GetFreeMonster(true, id);
        if (!m) return;
        m->InitMonster(id, level, false);
        place(m, CalcRandomPosX(n));
        // A created colosseum monster gives 2 more seconds, up to the full quest time. The early
        // returns above give none.
        mQuestTimer = std::min(mQuestTimer + 2.0f, GameConst::NORMAL_QUEST_TIME);
        return;
    }
    MonsterId::ID id = MonsterId::ZERO;
    int level = 1;
    bool fixed = false;
    if (n == 0) {
        id = mStageParam.GetBossId();
        level = mStageParam.GetBossLevel();
        fixed = true;
    } else if (n >= 1 && n <= 3 && mStageParam.GetZakoEncountRatio(n - 1) == 0) {
        // An encounter ratio of 0 marks this entry as a fixed monster, made once in creation slot
        // 1, 2 or 3, instead of being left to the draw below.
        id = mStageParam.GetZakoId(n - 1);
        level = mStageParam.GetZakoLevel(n - 1);
        fixed = true;
    }
    // A fixed slot without a monster falls through to the random draw.
    if (fixed && id != MonsterId::ZERO) {
        BaseMonster* m = MONSTER_MANAGER->GetFreeMonster(true, id);
        if (!m) return;
        m->InitMonster(id, level, true);
        float r = mStageParam.GetBossPosRatio() + static_cast<float>(n) * 0.1f;
        // Fixed monsters stand 0.1 of the field apart and wrap before the right edge: a boss ratio
        // of 0.8 puts n = 2 at 1.0, which becomes 0.1.
        if (r >= 0.95f) r -= 0.9f;
        m->SetPos(r * mFieldWidth, 0.0f);
        m->SetLeftFlg(r > 0.5f, false);
        return;
    }
    level = 99999;
    id = StageParamMaster::GetEncountZako(mRank, mStageNo, level);
    if (id == MonsterId::ZERO) return;
    BaseMonster* m = MONSTER_MANAGER->GetFreeMonster(true, id);
    if (!m) return;
    m->InitMonster(id, level, false);
    place(m, CalcRandomPosX(n));
}

void WorldManager::CreatePet(MonsterId::ID id) {
    // Sets the monster manager up afresh first, as a stage's start does, and then asks for the one
    // monster.
    MONSTER_MANAGER->InitMonstertManager();
    BaseMonster* m = MONSTER_MANAGER->GetFreeMonster(true, id);
    if (!m) return;
    m->InitMonster(id, 0, false);
    // The called monster comes where the player sees it: on the hero's
    // screen, towards the middle of the field, 0.25 to 0.6 from the hero.
    const float r = RandomManager::Instance().GetRand();
    float x = mFieldWidth * 0.5f;
    const float side = UNIT_HERO->GetPosRatioX() < 0.5f ? 1.0f : -1.0f;
    // With the hero at 0.5 in the left half and r = 1, the monster stands at 1.1. The inner max
    // keeps the bounds in order on a very narrow field.
    x = std::clamp(UNIT_HERO->GetPosX() + side * (0.25f + 0.35f * r), 0.05f, std::max(0.05f, mFieldWidth - 0.05f));
    m->SetPos(x, 0.0f);
}

void WorldManager::ReflectDamage(BaseObj* monster, int damage, float blowPowerX) {
    // The cast gives null for a null pointer or an object that is no monster, and the damage is
    // then dropped.
    if (auto* m = dynamic_cast<BaseMonster*>(monster))
        m->AddDamage(damage, false, ElementId::NORMAL, 0, SoundId::SE_ZERO, blowPowerX, true);
}

// Meant to run once per run: a further call would pay the rewards and add to the totals again. The
// finished flag is set even when there is no result to fill.
void WorldManager::DoFinishQuest() {
    mFinishedFlg = true;
    QuestResultData* result = mQuestResult.get();
    if (!result) return;
    // 1.
    result->mMaxComboNum = COMBO_BOARD->GetMaxComboNum();
    result->SetFinishState(mHeroStatus.get(), mRank, mStageNo, mStageParam);
    // 2. Every cleared mission pays its reward; a perfect quest pays one twice.
    int stars = 0;
    for (int i = 0; i < 3; ++i) {
        if (!result->CheckClearStar(i)) continue;
        WorldSaveLink::AddMaterialHasNum(mStageParam.GetMissionRewardId(i), mStageParam.GetMissionRewardNum(i));
        ++stars;
    }
    int bonus = result->mPerfectBonusRewardIndex;
    // An index outside 0 to 2 means no bonus. The bonus does not count as a star.
    if (bonus >= 0 && bonus < 3)
        WorldSaveLink::AddMaterialHasNum(mStageParam.GetMissionRewardId(bonus), mStageParam.GetMissionRewardNum(bonus));
    result->mStarNum = stars;
    // 3.
    if (WorldSaveLink::UpdateStarNum(mRank, mStageNo - 1, stars)) result->mNewRecord = true;
    // 4.
    for (const auto& [id, count] : result->mKillMonsterMap) WorldSaveLink::AddKillNum(id, count);
    WorldSaveLink::UpdateMaxComboNum(result->mMaxComboNum);
    // 5.
    int kills = result->mTotalKillNum;
    if (mStageType == COLOSSEUM) {
        // In the colosseum the score decides about a new record, so a mark set by the stars is
        // taken back first.
        result->mNewRecord = false;
        // Rounds to the nearest second: 61.4 gives 61 and 61.5 gives 62.
        int playTime = static_cast<int>(mQuestPlayTime + 0.5f);
        if (mHeroStatus && WorldSaveLink::UpdateColosseumScore(kills, result->mMaxComboNum, playTime, *mHeroStatus)) {
            result->mNewRecord = true;
            if (kills >= GameConst::NCMB_ACCESS_SCORE_THRESHOLD) WorldSaveLink::ResetLastNcmbAccessTime();
        }
    }
    result->mPlayTime = mQuestPlayTime;
    // 6.
    WorldSaveLink::ReserveRecordAndMaterialSave();
    // The totals must go up before SaveAllSD, or this quest would be absent from what is saved.
    WorldSaveLink::AddTotalQuestAndKill(kills);
    WorldSaveLink::SaveAllSD();
    // 7.
    if (MENUS) MENUS->OpenPopupResult();
}

void WorldManager::RequestReview() {
    // Does nothing once the saved review flag is set, or in a world without menus.
    if (!WorldSaveLink::GetReviewRequestFlg() && MENUS) MENUS->OpenReviewBoard();
}
