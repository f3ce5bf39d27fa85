// SPDX-License-Identifier: MIT
#include "battle/UnitMob.h"
#include "battle/WorldManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "menus/ConfirmBoard.h"
#include "menus/GeneralButton.h"
#include "menus/HeroDoll.h"
#include "menus/KingsSerifBoard.h"
#include "menus/MenuStyle.h"
#include "menus/MenusScene.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupHeader.h"
#include "menus/PopupManager.h"
#include "menus/StageSelectDetailBoard.h"
#include "ui/MenuSpriteMaster.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;
using engine::UiImage;
using engine::UiText;
using MenuStyle::AddFrame;
using MenuStyle::AddLabel;

namespace {
// Builds the popup part of the menu scene in code: the dimmer, the header strip, the general list
// with its stage board, and the separate yes/no board. BuildPopupScreens runs first and leaves the
// manager, the header and the group for popup bodies in MenusScene, where other screens can hang
// their own boards. BindPopupHeader runs after those boards are in place. Each builder creates its
// child objects first, then calls BindScreen on the root, and only then hides what should start
// hidden. Positions are pixels relative to the parent object, with y pointing up.
constexpr float kCanvasW = engine::Canvas::REFERENCE_WIDTH;
constexpr float kCanvasH = engine::Canvas::REFERENCE_HEIGHT;

// The popup area: the header strip at the top, the body below it.
constexpr float kPanelW = PopupArea::PANEL_W;
constexpr float kHeaderH = PopupArea::HEADER_H;
constexpr float kHeaderY = PopupArea::HEADER_Y;
constexpr float kBodyTop = PopupArea::BODY_TOP;
// The canvas origin is its centre, so minus half the height is the lower edge; the body stops 4 px
// above it.
constexpr float kBodyBottom = -kCanvasH / 2 + 4;
constexpr float kBodyH = kBodyTop - kBodyBottom;
constexpr float kScrollW = 250.0f;
constexpr float kScrollInset = 7.0f;
constexpr float kRowW = PopupArea::ROW_W;


// A push button with a framed face and a label group that sinks while held.
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h,
                       const std::string& label, int size) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    UiImage* img = o->AddComponent<UiImage>();
    img->SetSize(w, h);
    MenuSpriteMaster::ApplyFrame(img, MenuSpriteMaster::FRAME_BUTTON);
    o->AddComponent<GeneralButton>();
    // The text hangs under its own group, apart from the face, so moving that one child shifts the
    // label while the face stays put.
    SceneObject* labels = o->CreateChild("LabelGroup");
    UiText* t = AddLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, UiText::Align::Center);
    t->SetText(label);
    return o;
}

// The king's board: the king on the left, his line in a parchment bubble,
// the dressed hero on the right.
void BuildKingsSerifBoard(SceneObject* header) {
    SceneObject* boardObj = header->CreateChild("KingsSerifBoard");
    boardObj->SetLocalPosition(60, 0);
    KingsSerifBoard* board = boardObj->AddComponent<KingsSerifBoard>();

    SceneObject* kingObj = boardObj->CreateChild("MobKing");
    kingObj->SetLocalPosition(-166, -2);
    UnitMob* king = kingObj->AddComponent<UnitMob>();
    const engine::SpriteSheet* sheet = engine::Resources::LoadSheet("Sprites/Ui/king20x20");
    // Both pictures must exist before either pointer is taken; with no sheet, or a sheet of one
    // sprite, PIC_1 and PIC_2 keep their defaults. The pointers aim into the sheet's own sprite
    // list, so the sheet must outlive the king.
    if (sheet && sheet->sprites.size() >= 2) {
        king->PIC_1 = &sheet->sprites[0];
        king->PIC_2 = &sheet->sprites[1];
    }
    // Comes after the sheet lookup because it passes PIC_1 on as the first picture.
    UiImage* body = UiBuild::AddPicture(kingObj, "Body", 0, 0, king->PIC_1, 40, 40);
    king->IMG_BODY = body;

    AddFrame(boardObj, "Bubble", -62, 0, 164, 76, MenuSpriteMaster::FRAME_INSET);
    AddLabel(boardObj, "TxtSerif", -62, 0, 152, 66, 10, MenuStyle::DARK_TEXT);
    BuildHeroDoll(boardObj, 1.5f);
    // The doll has to be built before this call, and the call has to precede the next line, which
    // goes through HERO_DOLL: nothing here sets that pointer by hand.
    board->BindScreen(ScreenBinder(boardObj, "KingsSerifBoard"));
    board->HERO_DOLL->InitHeroDoll(nullptr);
}

void BuildHeader(MenusScene& s, SceneObject* allGroup, PopupManager* manager) {
    SceneObject* headerObj = allGroup->CreateChild("PopupHeader");
    headerObj->SetLocalPosition(0, kHeaderY);
    PopupHeader* header = headerObj->AddComponent<PopupHeader>();
    header->POPUP_MANAGER = manager;
    AddFrame(headerObj, "Frame", 0, 0, kPanelW, kHeaderH, MenuSpriteMaster::FRAME_BOARD);

    BuildKingsSerifBoard(headerObj);
    // The shop's, the equipment menus', the quest result's, the option, the
    // credit, the ranking and the collection boards are built here by their
    // own screens.

    AddButton(headerObj, "BtnBack", 105, -28, 44, 18, "◀", 10);
    // The header is bound once every board is in it (BindPopupHeader).
    s.popupHeader = headerObj;
    // Both fields name the same object: one is the root that BindPopupHeader binds from, the other
    // the parent for boards added later.
    s.popupHeaderBoards = headerObj;
}

// One row: its face fills 24 px down from its origin; texts and icons sit in
// the label group, which sinks while the row is held.
void BuildRowTemplate(SceneObject* content, PopupGeneralButtonList* list) {
    SceneObject* row = content->CreateChild("Row0");
    UiImage* face = row->AddComponent<UiImage>();
    face->SetSize(kRowW, PopupGeneralButtonList::BTN_HEIGHT - 1);
    // With the pivot at the top centre, y = 0 is the row's upper edge and its contents lie at
    // negative y. For 24 px rows the face covers 0 to -23 and midY is -12.
    face->SetPivot(0.5f, 1.0f);
    MenuSpriteMaster::ApplyFrame(face, MenuSpriteMaster::FRAME_BUTTON);
    row->AddComponent<GeneralButton>();
    PopupGeneralButton* btn = row->AddComponent<PopupGeneralButton>();
    btn->POPUP_GENERAL_BTN_LIST = list;
    SceneObject* labels = row->CreateChild("LabelGroup");
    constexpr float midY = -PopupGeneralButtonList::BTN_HEIGHT / 2;
    AddLabel(labels, "TxtLeft", -46, midY, 142, 18, 10, MenuStyle::DARK_TEXT);
    AddLabel(labels, "TxtRight", 66, midY, 100, 18, 10, MenuStyle::DARK_TEXT, UiText::Align::Right);
    SceneObject* icons = labels->CreateChild("Icons");
    icons->SetLocalPosition(104, midY);
    // Icons count from 1, and so do their names. Steps of 9 px with 10 px pictures make neighbours
    // overlap by one pixel: the first two sit at -17 and -8, which is 87 and 96 in the row.
    for (int i = 1; i <= PopupGeneralButton::ICON_NUM; ++i) {
        const std::string name = "Icon" + std::to_string(i) + "Frame";
        UiImage* frame = UiBuild::AddPicture(icons, name.c_str(), -17.0f + 9.0f * (i - 1), -2, nullptr, 10, 10);
        UiBuild::AddPicture(frame->GetObject(), "Pic", 0, 0, nullptr, 10, 10);
        frame->GetObject()->SetActive(false);
    }
    SceneObject* newLabel = UiBuild::AddBox(labels, "ImgNewLabel", 78, midY, 24, 10, Color::FromBytes(232, 70, 74));
    UiText* newText = AddLabel(newLabel, "Txt", 0, 0, 24, 10, 7, Color::White(), UiText::Align::Center);
    newText->SetWrap(false);
    newText->SetText("NEW");
    newLabel->SetActive(false);
    // The labels, icon frames and NEW tag must all exist by now, since binding starts from this
    // row.
    btn->BindScreen(ScreenBinder(row, "PopupGeneralButton"));
    row->SetActive(false);
}

// The stage board: its origin lies 28 px below its top; it is 80 px high.
void BuildStageBoard(MenusScene& s, SceneObject* content, PopupManager* manager) {
    SceneObject* boardObj = content->CreateChild("StageSelectDetailBoard");
    StageSelectDetailBoard* board = boardObj->AddComponent<StageSelectDetailBoard>();
    // The pointer is copied at this moment, so s.world must be filled in before BuildPopupScreens
    // runs; a later change would not reach the board.
    board->WORLD_MANAGER = s.world;
    board->POPUP_MANAGER = manager;
    constexpr float top = PopupGeneralButtonList::STAGE_BOARD_A;
    constexpr float h = StageSelectDetailBoard::BOARD_HEIGHT;
    // The centre is measured down from the top edge: with 28 and 80 it is 28 - 40 = -12, and the
    // 78 px frame runs from 27 to -51, one pixel inside the board at either end.
    AddFrame(boardObj, "Back", 0, top - h / 2, kRowW - 4, h - 2, MenuSpriteMaster::FRAME_INSET);

    // The field: sky, back wall and ground.
    SceneObject* field = boardObj->CreateChild("Field");
    field->SetLocalPosition(-100, 10);
    UiBuild::AddBox(field, "ImgAir", 0, 0, 36, 30, Color::White());
    // The sky spans y -15 to 15. The wall covers -9 to 15 and the ground -15 to -7, so they
    // overlap by 2 px and leave no gap between them.
    UiBuild::AddPicture(field, "ImgWall", 0, 3, nullptr, 36, 24);
    UiBuild::AddPicture(field, "ImgLand", 0, -11, nullptr, 36, 8);
    // A one-pixel bar centred on 15.5 covers 15 to 16, just outside the sky; the lower rim mirrors
    // it.
    UiBuild::AddBox(field, "Rim", 0, 15.5f, 37, 1, MenuStyle::DARK_TEXT);
    UiBuild::AddBox(field, "RimLow", 0, -15.5f, 37, 1, MenuStyle::DARK_TEXT);

    // Missions: a line each, its reward icon at the right.
    SceneObject* missions = boardObj->CreateChild("Missions");
    // The lines are 11 px apart, the height of a label, so they meet without overlapping.
    // Conditions, reward icons and reward texts all read this array, which keeps the three
    // aligned. If MISSION_NUM grows, add a value here, or the extra line lands at 0.
    const float lineY[StageSelectDetailBoard::MISSION_NUM] = {20, 9, -2};
    for (int i = 0; i < StageSelectDetailBoard::MISSION_NUM; ++i) {
        const std::string n = std::to_string(i);
        AddLabel(missions, ("Condition" + n).c_str(), 10, lineY[i], 174, 11, 8, MenuStyle::DARK_TEXT);
        UiBuild::AddPicture(missions, ("Reward" + n).c_str(), 106, lineY[i], nullptr, 10, 10);
    }
    UiBuild::AddBox(boardObj, "Divider", 0, -9, kRowW - 16, 1, Color::FromBytes(106, 100, 136));

    SceneObject* info = boardObj->CreateChild("StageInfoGroup");
    // Tapping the reward icons shows what they are.
    SceneObject* touch = UiBuild::AddBox(info, "TouchRewardTxtGroup", 106, 9, 22, 34, Color::Clear());
    // The box is fully transparent but still has to take touches. It spans x 95 to 117 and y -8 to
    // 26, enough to cover the 10 px icons from 25 down to -7.
    touch->GetComponent<UiImage>()->SetRaycastTarget(true);
    touch->AddComponent<engine::UiButton>();
    SceneObject* rewards = info->CreateChild("RewardTxtGroup");
    // Lies over the condition lines while shown: it spans x -79 to 99, wider than the lines' -77
    // to 97, but stops short of the icons, which begin at 101.
    AddFrame(rewards, "Back", 10, 9, 178, 35, MenuSpriteMaster::FRAME_BOARD);
    for (int i = 0; i < StageSelectDetailBoard::MISSION_NUM; ++i)
        AddLabel(rewards, ("RewardTxt" + std::to_string(i)).c_str(), 8, lineY[i], 168, 11, 8, MenuStyle::GOLD_TEXT,
                 UiText::Align::Right);

    // A placeholder stage links to the store page and the developer's news.
    SceneObject* message = boardObj->CreateChild("MessageGroup");
    // The two buttons fit between the monster text, which ends at x 0, and the start button, which
    // begins at 55: they span 6 to 50, one above the other with 3 px between.
    AddButton(message, "BtnReview", 28, -22, 44, 14, "", 8);
    AddButton(message, "BtnTwitter", 28, -39, 44, 14, "", 8);

    AddLabel(boardObj, "TxtMonsters", -58, -30, 116, 38, 8, MenuStyle::DARK_TEXT);
    AddButton(boardObj, "BtnStart", 86, -30, 62, 32, "", 12);
    board->BindScreen(ScreenBinder(boardObj, "StageSelectDetailBoard"));
    boardObj->SetActive(false);
}

void BuildGeneralList(MenusScene& s, SceneObject* allGroup, PopupManager* manager) {
    SceneObject* listObj = allGroup->CreateChild("PopupGeneralButtonList");
    // The middle of the body area, so that a centred frame of height kBodyH reaches exactly from
    // kBodyTop to kBodyBottom.
    listObj->SetLocalPosition(0, (kBodyTop + kBodyBottom) / 2);
    PopupGeneralButtonList* list = listObj->AddComponent<PopupGeneralButtonList>();
    list->POPUP_MANAGER = manager;
    list->WORLD_MANAGER = s.world;
    AddFrame(listObj, "Frame", 0, 0, kPanelW, kBodyH, MenuSpriteMaster::FRAME_BOARD);

    // Drag to scroll (the engine has no mouse wheel event).
    SceneObject* scrollObj = listObj->CreateChild("ScrollView");
    auto* scroll = scrollObj->AddComponent<engine::UiScrollView>();
    // The inset counts twice, 14 px in all, which leaves 7 px to the frame both above and below.
    scroll->SetSize(kScrollW, kBodyH - 2 * kScrollInset);
    SceneObject* content = scrollObj->CreateChild("Content");
    scroll->CONTENT = content;

    BuildRowTemplate(content, list);
    BuildStageBoard(s, content, manager);
    SceneObject* backObj = AddButton(content, "BtnBack", 0, 0, 120, PopupGeneralButtonList::BTN_HEIGHT - 2, "", 10);
    // The foot button hangs from its origin like the rows.
    for (size_t i = 0; i < backObj->GetChildCount(); ++i)
        backObj->GetChild(i)->SetLocalPosition(0, -PopupGeneralButtonList::BTN_HEIGHT / 2);
    // The pivot moves only the face. The label group keeps its own position, which is why the loop
    // above lowers it separately, to -12 for 24 px rows.
    backObj->GetComponent<UiImage>()->SetPivot(0.5f, 1.0f);
    auto* back = backObj->AddComponent<PopupGeneralBackButton>();
    back->POPUP_MANAGER = manager;
    back->BindScreen(ScreenBinder(backObj, "PopupGeneralBackButton"));
    // Its pivot is not moved to the top edge here as the rows' is, so code that places it over a
    // row must allow for the different origin.
    SceneObject* blink = UiBuild::AddBox(content, "ImgButtonBlink", 0, 0, kRowW, PopupGeneralButtonList::BTN_HEIGHT,
                                         Color(1, 1, 1, 0.35f));
    blink->SetActive(false);

    list->BindScreen(ScreenBinder(listObj, "PopupGeneralButtonList"));
    listObj->SetActive(false);
}

// The yes/no board over everything, centred, over its own dimmer.

} // namespace

// Hangs the board directly on the canvas, not in the popup's AllGroup, so it does not depend on a
// popup being shown.
void BuildConfirmBoard(MenusScene& s) {
    SceneObject* root = s.canvas->CreateChild("ConfirmBoard");
    ConfirmBoard* confirm = root->AddComponent<ConfirmBoard>();
    SceneObject* back = UiBuild::AddBox(root, "ImgBack", 0, 0, kCanvasW + 2, kCanvasH + 2, Color(0, 0, 0, 0));
    // Alpha is 0 here, yet the image takes touches, so taps beside the board do not reach what
    // lies behind it. The extra 2 px put it one pixel past each canvas edge.
    back->GetComponent<UiImage>()->SetRaycastTarget(true);
    SceneObject* board = root->CreateChild("Board");
    AddFrame(board, "Frame", 0, 0, 220, 112, MenuSpriteMaster::FRAME_BOARD);
    AddFrame(board, "Inset", 0, 14, 200, 64, MenuSpriteMaster::FRAME_INSET);
    AddLabel(board, "TxtMsg", 0, 14, 188, 56, 10, MenuStyle::DARK_TEXT, UiText::Align::Center);
    // At -50 and 50, 84 px wide, the buttons leave 16 px between them; their tops at -24 stay 6 px
    // below the inset, which ends at -18.
    AddButton(board, "BtnOk", -50, -36, 84, 24, "", 11);
    AddButton(board, "BtnCancel", 50, -36, 84, 24, "", 11);
    confirm->BindScreen(ScreenBinder(root, "ConfirmBoard"));
    root->SetActive(false);
    s.confirm = confirm;
}

void BuildPopupScreens(MenusScene& s) {
    SceneObject* popupObj = s.canvas->CreateChild("PopupManager");
    PopupManager* manager = popupObj->AddComponent<PopupManager>();
    // The dimmer catches every touch that misses the popup.
    SceneObject* back = UiBuild::AddBox(popupObj, "ImgBack", 0, 0, kCanvasW + 2, kCanvasH + 2, Color(0, 0, 0, 0.6f));
    back->GetComponent<UiImage>()->SetRaycastTarget(true);
    SceneObject* allGroup = popupObj->CreateChild("AllGroup");
    BuildHeader(s, allGroup, manager);
    BuildGeneralList(s, allGroup, manager);
    // The header and the list must already stand under popupObj, the root given to the binder.
    manager->BindScreen(ScreenBinder(popupObj, "PopupManager"));
    s.popups = manager;
    s.popupBodies = allGroup;
}

// Call this once, after BuildPopupScreens and after the other screens have added their boards to
// the header; a board added later would miss the binding.
void BindPopupHeader(MenusScene& s) {
    PopupHeader* header = s.popups->POPUP_HEADER;
    header->BindScreen(ScreenBinder(s.popupHeader, "PopupHeader"));
    // Follows the binding because opening a board relies on the header knowing its boards.
    header->OpenBoard(PopupHeader::KINGS_SERIF);
}
