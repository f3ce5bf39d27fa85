#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
class SwitchCurtain;
class PopupManager;
class MenuBoard;
class UnitHero;

// One run of the battle world: the town, a quest or the colosseum. This is
// the town-only form that the frame starts with: it sets the stage kind, puts
// the hero on the ground and runs the switch curtain; the quest loop grows on
// it.
class WorldManager : public engine::Component {
    ENGINE_COMPONENT(WorldManager)
public:
    enum STAGE_TYPE { ZERO, TOWN, COLOSSEUM };

    SwitchCurtain* SWITCH_CURTAIN = nullptr;
    PopupManager* POPUP_MANAGER = nullptr;
    MenuBoard* MENU_BOARD = nullptr;
    engine::SceneObject* SCROLL_GROUP = nullptr;
    UnitHero* UNIT_HERO = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

    static STAGE_TYPE StageTypeOf(int rank, int stageNo);
    void InitWorldManager(int rank, int stageNo, bool printTips);
    void UpdateWorldManager(float deltaTime);
    void UpdateWorldManagerBySec();
    bool IsPause() const;
    void SetScrollPos(float posX, bool instant);

    SwitchCurtain* GetSwitchCurtain() const { return SWITCH_CURTAIN; }
    PopupManager* GetPopupManager() const { return POPUP_MANAGER; }
    MenuBoard* GetMenuBoard() const { return MENU_BOARD; }

    STAGE_TYPE mStageType = ZERO;
    int mRank = 0;
    int mStageNo = 1;
    float mScrollPosXTarget = 0.0f;
    float mScrollPosXTCurrent = 0.0f;
    float mQuestTimer = 0.0f;
    float mQuestPlayTime = 0.0f;
    float mFieldWidth = 1.4f;
};
