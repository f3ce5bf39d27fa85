#pragma once
#include "engine/Component.h"

class WorldManager;

// The header board of a quest's result: the stage, the stars, the hero and
// the retry and town buttons.
class QuestResultBoard : public engine::Component {
    ENGINE_COMPONENT(QuestResultBoard)
public:
    static constexpr float BGM_WAIT_TIME = 0.5f;
    static constexpr float STAR_ACTION_TIME = 0.3f;

    WorldManager* WORLD_MANAGER = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    void InitQuestResultBoard();
    void BtnGoTown();
    void BtnRetry();
};
