// SPDX-License-Identifier: MIT
#include "menus/ProgressLogInfo.h"

#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "quests/QuestResultData.h"
#include "save/PlayerRecords.h"
#include "ui/BitmapFont.h"

// Shows the running quest's totals by polling: InitProgressLogInfo resets the timer and caches,
// and Update compares the session's result with the caches and redraws only the counters that
// differ. As the caches start at 0, a counter is first drawn when its total leaves 0.
void ProgressLogInfo::InitProgressLogInfo() {
    mCacheKillNum = mCacheCoinNum = mCacheMaterialNum = 0;
    mBfUpdateWaitCount = 0.0f;
    BF_KILL_NUM->InitString("", BitmapFont::ALIGN::LEFT);
    BF_COIN_NUM->InitString("", BitmapFont::ALIGN::LEFT);
    BF_MATERIAL_NUM->InitString("", BitmapFont::ALIGN::LEFT);
    // The counters belong to quests; the town has none.
    GetObject()->SetActive(WORLD_MANAGER->mStageType != WorldManager::TOWN);
}

void ProgressLogInfo::Draw(BitmapFont* font, const char* prefix, int num) {
    font->UpdateString(std::string(prefix) + std::to_string(num));
}

void ProgressLogInfo::Update(float dt) {
    // The wait restarts in full and any overrun is dropped: with ticks of 0.03 s the totals are
    // read on every fourth tick, after 0.12 s.
    mBfUpdateWaitCount -= dt;
    if (mBfUpdateWaitCount > 0.0f) return;
    mBfUpdateWaitCount = BF_UPDATE_INTERVAL;
    const QuestResultData& result = *CONTEXT->Records().Session().mQuestResultData;
    if (result.mTotalKillNum != mCacheKillNum) {
        mCacheKillNum = result.mTotalKillNum;
        Draw(BF_KILL_NUM, KILL_PREFIX, mCacheKillNum);
    }
    if (result.mTotalCoinNum != mCacheCoinNum) {
        mCacheCoinNum = result.mTotalCoinNum;
        Draw(BF_COIN_NUM, COIN_PREFIX, mCacheCoinNum);
    }
    if (result.mTotalMaterialNum != mCacheMaterialNum) {
        mCacheMaterialNum = result.mTotalMaterialNum;
        Draw(BF_MATERIAL_NUM, MATERIAL_PREFIX, mCacheMaterialNum);
    }
}
