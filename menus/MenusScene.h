#pragma once

namespace engine {
class SceneObject;
}
class ConfirmBoard;
class HudNameBoard;
class MenuBoard;
class MenuLink;
class PopupManager;
class PowerRing;
class ProgressLogInfo;
class QuestResultBoard;
class TitleScreen;
class WorldManager;

// The parts of the main scene that the screens are built into and wired
// to, and the screens' own parts that the rest of the scene needs.
struct MenusScene {
    // Given by the scene.
    WorldManager* world = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* top = nullptr;    // the quest display's group
    engine::SceneObject* bottom = nullptr; // the lower group
    PowerRing* powerRing = nullptr;
    HudNameBoard* nameBoard = nullptr;
    // Made by the screens' builders.
    PopupManager* popups = nullptr;
    ConfirmBoard* confirm = nullptr;
    MenuBoard* menu = nullptr;
    TitleScreen* title = nullptr;
    ProgressLogInfo* progress = nullptr;
    MenuLink* link = nullptr;
    engine::SceneObject* resetNotice = nullptr;
    // The popup header strip, and its board for a quest's result (an empty
    // board of the header's size that the result screens fill).
    engine::SceneObject* popupHeader = nullptr;
    QuestResultBoard* resultBoard = nullptr;
};

// Builds every screen into the canvas, in drawing order, and wires them to
// each other and to the world.
void BuildMenusScene(MenusScene& scene);

// The builders of the screens, one file each (called in this order).
// The popup area: dimmer, header with its boards, the bodies, the
// confirmation board.
void BuildPopupScreens(MenusScene& scene);
// The result screens: the result board in the header, the result body, the
// quest's counters on the display.
void BuildResultScreens(MenusScene& scene);
// The title, the menu board and the boards it owns (tips, review), the
// reset notice.
void BuildMenuScreens(MenusScene& scene);
