// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class UiText;
}
class FlashScreen;
class HeroDoll;
class KirakiraText;
class QuestResultData;
class WorldManager;

// The header board of a quest's result: the stage's title, the saved stars
// and the stars of this quest revealed after a moment (or the colosseum's
// kills and best), the hero, and the retry and town buttons. The result
// music starts once the reveal is over.
class QuestResultBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(QuestResultBoard)
public:
    static constexpr float BGM_WAIT_TIME = 0.5f;
    static constexpr float STAR_ACTION_TIME = 0.3f;
    // The stage title's font size, and the smallest it shrinks to.
    static constexpr int TITLE_FONT_SIZE = 10;
    static constexpr int TITLE_MIN_FONT_SIZE = 6;
    // How long the new stars stay hidden before they grow in.
    static constexpr float STAR_REVEAL_TIME = 1.3f;
    // The new stars' final vertical scale (the text is built at its size).
    static constexpr float STAR_NEW_SCALE = 1.0f;
    static constexpr float HERO_DOLL_X = 132.0f;
    static constexpr float HERO_DOLL_Y = 24.0f;

    WorldManager* WORLD_MANAGER = nullptr;
    FlashScreen* FLASH_SCREEN = nullptr;
    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_TITLE = nullptr;
    engine::SceneObject* TITLE_INSET = nullptr; // the title's inset, hidden with an empty title
    engine::UiText* TXT_LEFT_BOTTOM = nullptr;
    engine::UiText* TXT_STAR_RECORD = nullptr;
    engine::UiText* TXT_STAR_NEW = nullptr;
    KirakiraText* KIRAKIRA_STAR_NEW = nullptr;

    QuestResultBoard() { SetTicked(true); }
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(FLASH_SCREEN));
        v(ENGINE_REF(HERO_DOLL));
        v(ENGINE_REF(TXT_TITLE));
        v(ENGINE_REF(TITLE_INSET));
        v(ENGINE_REF(TXT_LEFT_BOTTOM));
        v(ENGINE_REF(TXT_STAR_RECORD));
        v(ENGINE_REF(TXT_STAR_NEW));
        v(ENGINE_REF(KIRAKIRA_STAR_NEW));
    }
    void Update(float deltaTime) override;

    void InitQuestResultBoard();
    void BtnGoTown();
    void BtnRetry();

    float mBgmWaitCount = 0.0f;
    float mStarActionCount = 0.0f;
    bool mNewRecordFlg = false;

private:
    void SetStarNewScale(float scaleY);
};
