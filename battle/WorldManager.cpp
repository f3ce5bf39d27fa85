#include "battle/WorldManager.h"

#include "battle/UnitHero.h"
#include "engine/SceneObject.h"
#include "frame/GameConst.h"
#include "ui/MenuBoard.h"
#include "ui/PopupManager.h"
#include "ui/SwitchCurtain.h"

#include <algorithm>

void WorldManager::RemapReferences(const engine::CloneMap& map) {
    SWITCH_CURTAIN = map.Map(SWITCH_CURTAIN);
    POPUP_MANAGER = map.Map(POPUP_MANAGER);
    MENU_BOARD = map.Map(MENU_BOARD);
    SCROLL_GROUP = map.Map(SCROLL_GROUP);
    UNIT_HERO = map.Map(UNIT_HERO);
}

WorldManager::STAGE_TYPE WorldManager::StageTypeOf(int rank, int stageNo) {
    if (rank == GameConst::TOWN_RANK && stageNo == GameConst::TOWN_STAGE_NO) return TOWN;
    if (rank == GameConst::COLOSSEUM_RANK && stageNo == GameConst::COLOSSEUM_STAGE_NO) return COLOSSEUM;
    return ZERO;
}

void WorldManager::InitWorldManager(int rank, int stageNo, bool printTips) {
    mStageType = StageTypeOf(rank, stageNo);
    mRank = rank;
    mStageNo = stageNo;
    mQuestTimer = GameConst::NORMAL_QUEST_TIME;
    mQuestPlayTime = 0.0f;
    if (mStageType == TOWN) {
        mQuestTimer = 0.0f;
        if (MENU_BOARD) {
            MENU_BOARD->SetPauseFlg(false);
            MENU_BOARD->OpenMenuBoard(true);
        }
    } else if (MENU_BOARD) {
        MENU_BOARD->SetPauseFlg(true);
        MENU_BOARD->CloseMenuBoard(true);
    }
    mFieldWidth = 1.4f; // the town is one screen wide
    BaseObj::SetFieldRightEdge(mFieldWidth);
    if (UNIT_HERO) {
        UNIT_HERO->SetPos(mFieldWidth * 0.5f, 0.0f);
        UNIT_HERO->SetLeftFlg(false, false);
        SetScrollPos(mFieldWidth * 0.5f, true);
    }
    if (SWITCH_CURTAIN) SWITCH_CURTAIN->DoAction(0.0f, 1.0f, 0.3f);
}

void WorldManager::SetScrollPos(float posX, bool instant) {
    posX = std::clamp(posX, 0.7f, std::max(0.7f, mFieldWidth - 0.7f));
    mScrollPosXTarget = -posX;
    if (instant) {
        mScrollPosXTCurrent = mScrollPosXTarget;
        if (SCROLL_GROUP) {
            const auto& p = SCROLL_GROUP->GetLocalPosition();
            SCROLL_GROUP->SetLocalPosition(mScrollPosXTCurrent, p.y, p.z);
        }
    }
}

bool WorldManager::IsPause() const {
    if (SWITCH_CURTAIN && SWITCH_CURTAIN->IsActiveCurtain()) return true;
    if (MENU_BOARD && MENU_BOARD->IsPausing()) return true;
    if (POPUP_MANAGER && POPUP_MANAGER->IsOpenPopup()) return true;
    return false;
}

void WorldManager::UpdateWorldManager(float deltaTime) {
    if (IsPause()) return;
}

void WorldManager::UpdateWorldManagerBySec() {}
