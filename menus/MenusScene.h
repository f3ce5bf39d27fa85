// SPDX-License-Identifier: MIT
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
class ReviewBoard;
class ScreenContext;
class TipsBoard;
class TitleScreen;
class WorldManager;

// The popup area's frame, in interface pixels: the header strip along the
// top of the canvas and the body under it, both PANEL_W wide.
namespace PopupArea {
constexpr float PANEL_W = 264.0f;
constexpr float HEADER_H = 108.0f;
constexpr float HEADER_Y = 240.0f - 2.0f - HEADER_H / 2; // centre of the header
constexpr float BODY_TOP = HEADER_Y - HEADER_H / 2 - 2.0f;
constexpr float BODY_BOTTOM = -240.0f + 4.0f;
// The rows of the lists in the body.
constexpr float ROW_W = 246.0f;
} // namespace PopupArea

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
    // The language and the records that every screen is handed (required).
    const ScreenContext* context = nullptr;
    // Made by the screens' builders.
    PopupManager* popups = nullptr;
    ConfirmBoard* confirm = nullptr;
    MenuBoard* menu = nullptr;
    TitleScreen* title = nullptr;
    ProgressLogInfo* progress = nullptr;
    MenuLink* link = nullptr;
    engine::SceneObject* resetNotice = nullptr;
    // Where the header strip's boards and the popup bodies hang (set by the
    // popup area for the screens built after it).
    engine::SceneObject* popupHeaderBoards = nullptr;
    engine::SceneObject* popupBodies = nullptr;
    TipsBoard* tips = nullptr;
    ReviewBoard* review = nullptr;
    // The popup header strip.
    engine::SceneObject* popupHeader = nullptr;
    // The share button (on the credits' header), bound by the scene
    // controller.
    engine::SceneObject* shareButton = nullptr;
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
// The equipment menus: the status and shop headers, the boards of the
// equipment lists, the new piece's screen.
void BuildEquipmentScreens(MenusScene& scene);
// Gives the equipment boards the confirmation board (built last).
void WireEquipmentScreens(MenusScene& scene);
// The collection book: its two header boards and the board under a book row.
void BuildCollectionScreens(MenusScene& scene);
// Gives the book's board the confirmation board (built last).
void WireCollectionScreens(MenusScene& scene);
// The option popup and its header board, the credits' header board, the
// developer board and banner (where allowed), the house advertising cards.
void BuildOptionScreens(MenusScene& scene);
// Once the menu screens stand: the house banner makes way for the tips board.
void WireOptionScreens(MenusScene& scene);
// The ranking popup's body and its header board.
void BuildRankingScreens(MenusScene& scene);
// Binds the popup header once every header board is in it.
void BindPopupHeader(MenusScene& scene);
// The title, the menu board and the boards it owns (tips, review), the
// reset notice.
void BuildMenuScreens(MenusScene& scene);
// The yes/no confirmation board, over every other screen.
void BuildConfirmBoard(MenusScene& scene);
// The menu board alone, into the bottom group (part of BuildMenuScreens).
void BuildMenuBoard(MenusScene& scene);
