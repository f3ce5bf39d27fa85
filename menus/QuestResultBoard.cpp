#include "menus/QuestResultBoard.h"

#include "battle/WorldManager.h"
#include "frame/GameConst.h"

// A first form: the two buttons; the board's texts come with the result
// screens.

void QuestResultBoard::RemapReferences(const engine::CloneMap& map) { WORLD_MANAGER = map.Map(WORLD_MANAGER); }
void QuestResultBoard::InitQuestResultBoard() {}
void QuestResultBoard::BtnGoTown() {
    if (WORLD_MANAGER) WORLD_MANAGER->InitWorldManager(GameConst::TOWN_RANK, GameConst::TOWN_STAGE_NO, true);
}
void QuestResultBoard::BtnRetry() {
    if (WORLD_MANAGER) WORLD_MANAGER->DoRetryQuest();
}
