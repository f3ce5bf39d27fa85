// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "ids/MonsterId.h"
#include "ids/SkillId.h"
#include "ids/WeaponId.h"

// The game's tuning numbers, limits, fixed texts and build settings. Texts are
// plain C strings so that every entry is a compile-time constant.
struct GameConst {
    GameConst() = delete;

    // Developer switches. All false in a shipped build; each turns on one
    // developer-only behaviour where it is tested.
    static constexpr bool DORVO_DEBUG = false;
    static constexpr bool DEBUG_START = false;
    static constexpr bool ADMOB_MASK = false;
    static constexpr bool FORCE_ENGLISH = false;
    static constexpr bool POSE_CHECK = false;
    static constexpr bool BULLET_CHECK = false;
    static constexpr bool SKILL_CHECK = false;
    static constexpr bool CREATE_CHECK = false;
    static constexpr bool MONSTER_CHECK = false;
    static constexpr bool COLLECTION_CHECK = false;
    static constexpr bool REWARD_ADS_TEST_MODE = false;

    // Values used only by the developer switches.
    static constexpr MonsterId::ID TEST_MONSTER_ID = MonsterId::BEHEMOTH;
    static constexpr SkillId::ID TEST_SKILL_ID_1 = SkillId::ZERO;
    static constexpr SkillId::ID TEST_SKILL_ID_2 = SkillId::ZERO;
    static constexpr SkillId::ID TEST_SKILL_ID_3 = SkillId::ZERO;
    static constexpr SkillId::ID TEST_SKILL_ID_4 = SkillId::ZERO;
    static constexpr int TEST_SKILL_PT_1 = 40;
    static constexpr int TEST_SKILL_PT_2 = 30;
    static constexpr int TEST_SKILL_PT_3 = 30;
    static constexpr int TEST_SKILL_PT_4 = 40;
    static constexpr int TEST_RANK_INDEX = 4;

    // Version and links.
    static constexpr const char* LAST_UPDATE_DATE = "2020/10/14";
    static constexpr const char* VERSION_NAME = "Ver1.1.1";
    static constexpr int VERSION_CODE = 13;
    static constexpr const char* PRIVACY_POLICY_URL = "https://tocklark.example/privacy/";
    static constexpr const char* TWITTER_URL = "https://social.example/tocklark_dev";
    static constexpr const char* DEVELOPER_URL = "https://store.example/developer/tocklark-works";
    static constexpr const char* APP_URL = "https://store.example/app/tocklark";
    static constexpr const char* APP_URL_REDIRECT = "https://tocklark.example/store/";
    static constexpr const char* APP_URL_REDIRECT_SHORT = "https://tklk.example/s";
    static constexpr const char* TWEET_TAG_JPN = "#Tocklark #トクラーク";
    static constexpr const char* TWEET_TAG_ENG = "#Tocklark";

    // Services and the online ranking.
    static constexpr int AD_INTERSTITIAL_INTERVAL = 3;
    static constexpr const char* REWARD_ADS_GAME_ID = "4718203";
    static constexpr const char* REWARD_ADS_PLACEMENT_ID = "rewardedVideo";
    static constexpr int NCMB_ACCESS_SCORE_THRESHOLD = 100;
    static constexpr int NCMB_ACCESS_INTERVAL_SHORT = 600;
    static constexpr int NCMB_ACCESS_INTERVAL_LONG = 1800;
    static constexpr int SCORE_RESET_TARGET_VALUE = 3;
    static constexpr int AROUND_RANKING_NUM = 30;

    // Player, sound and screen.
    static constexpr const char* DEFAULT_PLAYER_NAME_ENG = "Player";
    static constexpr const char* DEFAULT_PLAYER_NAME_JPN = "トクラークさん";
    static constexpr WeaponId::ID DEFAULT_WEAPON = WeaponId::LONGSWORD;
    // Not used for new saves, whose system record starts both volumes at 50.
    static constexpr int DEFAULT_BGM_VOLUME = 5;
    static constexpr int DEFAULT_SE_VOLUME = 5;
    static constexpr int MAX_VOLUME_VALUE = 100;
    static constexpr int SS_WAIT_COUNT = 120;
    static constexpr float ANDROID_TOP = 0.0f;
    static constexpr float IPHONE_TOP = -8.0f;
    static constexpr float LONG_PHONE_TOP = -8.0f;
    static constexpr float LONG_PHONE_BOTTOM = 14.0f;

    // Stages and quests.
    static constexpr int TOWN_RANK = 0;
    static constexpr int TOWN_STAGE_NO = 1;
    static constexpr int COLOSSEUM_RANK = 0;
    static constexpr int COLOSSEUM_STAGE_NO = 2;
    static constexpr int UNLOCK_COLOSSEUM_RANK = 2;
    static constexpr int UNLOCK_COLOSSEUM_STAGE_NO = 2;
    static constexpr float NORMAL_QUEST_TIME = 40.0f; // seconds
    static constexpr int MAX_QUEST_NUM = 3;
    static constexpr int COLOSSEUM_FIRST_MONSTER_LEVEL = 5;
    static constexpr int COLOSSEUM_MONSTER_LEVELUP_INTERVAL = 3;
    static constexpr int COLOSSEUM_BOSS_ENCOUNT_INTERVAL = 10;

    // Limits and battle.
    static constexpr int MAX_INT_VALUE = 999999999;
    static constexpr int64_t MAX_LONG_VALUE = 99999999999999999LL;
    // The number of sets actually available is limited by the extension levels (at most 9).
    static constexpr int MAX_EQUIP_SET_NUM = 99;
    static constexpr int MAX_EQUIPMENT_LEVEL = 999;
    static constexpr int MAX_EQUIPMENT_MATERIAL_NUM = 3;
    static constexpr int MAX_MONSTER_LEVEL = 99999;
    static constexpr int FLG_BLOCK_SIZE = 30;
    static constexpr float GRAVITY = 2.5f;
    static constexpr float RECOVERY_ITEM_DROP_RATIO = 0.1f;
    static constexpr float RING_DROP_RATIO = 0.1f;
    static constexpr float CRITICAL_DAMAGE_RATIO = 1.5f;
    static constexpr int SKILL_LEVEL_UP_POINT = 10;

    // Button colours, from 8-bit components. Constant-initialised, so they are
    // ready before any other static set-up reads them.
    static constexpr engine::Color BTN_COLOR_SELECT_ON = engine::Color::FromBytes(255, 192, 128, 255);
    static constexpr engine::Color BTN_COLOR_SELECT_OFF = engine::Color::FromBytes(255, 255, 255, 255);
    static constexpr engine::Color BTN_COLOR_UPGRADE_ON = engine::Color::FromBytes(162, 162, 255, 255);
};
