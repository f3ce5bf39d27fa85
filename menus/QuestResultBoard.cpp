// SPDX-License-Identifier: MIT
#include "menus/QuestResultBoard.h"

#include "battle/FlashScreen.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "menus/HeroDoll.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/FitText.h"
#include "ui/KirakiraImage.h"
#include "ui/MyStringUtil.h"

#include <cstdio>

// Fills the quest result's header board and times its reveal. InitQuestResultBoard writes the
// texts for a normal stage or the colosseum and starts two countdowns, which Update runs down: one
// stretches the new stars or kill count into view and ends with a sound, the other starts the
// result music. The buttons then leave for the town or retry the quest.
void QuestResultBoard::SetStarNewScale(float scaleY) {
    engine::SceneObject* o = TXT_STAR_NEW->GetObject();
    o->SetLocalScale(o->GetLocalScale().x, scaleY);
}

void QuestResultBoard::InitQuestResultBoard() {
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    const QuestResultData& result = *g.Session().mQuestResultData;
    const bool colosseum =
        result.mRank == GameConst::COLOSSEUM_RANK && result.mStageNo == GameConst::COLOSSEUM_STAGE_NO;
    mStarActionCount = 0.0f;
    bool sparkle = false;
    if (!colosseum) {
        const StageParamData& stage = StageParamMaster::GetStageParam(result.mRank, result.mStageNo);
        char head[32];
        std::snprintf(head, sizeof head, "Stage%02d", result.mStageNo);
        // A long title wraps and, if it must, shrinks to stay on its inset.
        FitTextInBox(TXT_TITLE, std::string(head) + "\r\n～ " + stage.GetTitle(eng) + " ～", TITLE_FONT_SIZE,
                     TITLE_MIN_FONT_SIZE);
        TITLE_INSET->SetActive(true);
        TXT_LEFT_BOTTOM->SetText("");
        // Stars are stored by an index from 0 while stage numbers start at 1, so stage 1 reads
        // entry 0.
        const int saved = g.Stars().GetStarNum(result.mRank, result.mStageNo - 1);
        TXT_STAR_RECORD->SetText(MyStringUtil::CreateStarStr(saved, 3, true, true));
        const int n = result.CountStarNum();
        if (n > 0) {
            TXT_STAR_NEW->SetText(MyStringUtil::CreateStarStr(n, 3, true, false));
            SetStarNewScale(0.0f);
            // Starts the reveal only when stars were won. With none the countdown stays at 0, so
            // Update plays no star sound and no flash.
            mStarActionCount = STAR_REVEAL_TIME;
        } else {
            TXT_STAR_NEW->SetText("");
        }
        sparkle = n == 3;
    } else {
        TXT_TITLE->SetText("");
        TITLE_INSET->SetActive(false);
        if (result.mNewRecord)
            TXT_LEFT_BOTTOM->SetText(eng ? "New record !" : "自己ベスト更新！");
        else
            TXT_LEFT_BOTTOM->SetText((eng ? "Best " : "自己ベスト ") +
                                     std::to_string(g.Record().mColosseumScore));
        TXT_STAR_RECORD->SetText("");
        TXT_STAR_NEW->SetText((eng ? MyStringUtil::CreateCountStr(result.mTotalKillNum, "kill", "kills")
                                   : std::to_string(result.mTotalKillNum) + "体討伐") +
                              "\r\n");
        // Unlike the star case, the kill count is revealed even when it is 0.
        SetStarNewScale(0.0f);
        mStarActionCount = STAR_REVEAL_TIME;
        sparkle = result.mNewRecord;
    }
    KIRAKIRA_STAR_NEW->SetEnableFlg(sparkle);
    mNewRecordFlg = result.mNewRecord;
    engine::SceneObject* doll = HERO_DOLL->GetObject();
    doll->SetLocalPosition(HERO_DOLL_X, HERO_DOLL_Y);
    // The negative x scale mirrors the doll to face the other way.
    doll->SetLocalScale(-1.0f, 1.0f);
    HERO_DOLL->InitHeroDoll(g.Session().mHeroStatusData.get());
    // Set last because it builds on the reveal's length: without a reveal the music waits
    // BGM_WAIT_TIME alone.
    mBgmWaitCount = mStarActionCount + BGM_WAIT_TIME;
}

void QuestResultBoard::Update(float dt) {
    if (mStarActionCount > 0.0f) {
        mStarActionCount -= dt;
        if (mStarActionCount <= 0.0f) {
            // Clamped before the scale is worked out below, so a long last tick cannot stretch the
            // text past STAR_NEW_SCALE.
            mStarActionCount = 0.0f;
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_STAR);
            if (mNewRecordFlg && FLASH_SCREEN) FLASH_SCREEN->DoFlash(engine::Color::White(), 1.0f);
        }
        // The text stays flat until STAR_ACTION_TIME is left, then grows evenly: with half of that
        // time left it has half of STAR_NEW_SCALE.
        if (mStarActionCount <= STAR_ACTION_TIME)
            SetStarNewScale((1.0f - mStarActionCount / STAR_ACTION_TIME) * STAR_NEW_SCALE);
    }
    if (mBgmWaitCount > 0.0f) {
        mBgmWaitCount -= dt;
        if (mBgmWaitCount <= 0.0f) {
            mBgmWaitCount = 0.0f;
            AudioManager::Instance().PlayBgm(SoundId::BGM_RESULT, true);
        }
    }
}

void QuestResultBoard::BtnGoTown() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_MOVE);
    CONTEXT->Records().Session().mQuestResultData->mRetryNum = 0;
    WORLD_MANAGER->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, true);
}

void QuestResultBoard::BtnRetry() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    // Counts retries in a row: from 0, two retries give 2, and going to the town sets it back to
    // 0.
    ++CONTEXT->Records().Session().mQuestResultData->mRetryNum;
    WORLD_MANAGER->DoRetryQuest();
}
