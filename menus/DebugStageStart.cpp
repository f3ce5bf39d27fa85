// SPDX-License-Identifier: MIT
#include "menus/DebugStageStart.h"

#include "battle/WorldManager.h"
#include "menus/TitleScreen.h"
#include "save/DebugStartOption.h"

// When a start stage was given, sets up the world at that rank and stage and then closes the
// title; otherwise leaves both alone.
void DebugStageStart::Start() {
    if (!DebugStartOption::HasStartStage()) return;
    WORLD_MANAGER->InitWorldManager(DebugStartOption::GetStartRank(), DebugStartOption::GetStartStageNo(), false);
    TITLE_SCREEN->CloseTitleScreen(true);
}
