// SPDX-License-Identifier: MIT
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "menus/HeroDoll.h"
#include "menus/MenusScene.h"
#include "menus/PopupHeader.h"
#include "menus/PopupManager.h"
#include "menus/PopupResultDetail.h"
#include "menus/ProgressLogInfo.h"
#include "menus/QuestResultBoard.h"
#include "menus/ScreenContext.h"
#include "ui/BitmapFont.h"
#include "ui/KirakiraImage.h"
#include "ui/MenuSpriteMaster.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;
using engine::UiText;

namespace {
// Builds the objects of the quest result screens and the counters shown during a quest, and wires
// them to their components. Each builder first creates its children by name, then binds them by
// the same names as paths, then sets the pointers that come from outside its own tree. The two
// result screens are left inactive for other code to show, while the counters stay active. A
// renamed child needs its path changed as well, as nothing else links the two.
const Color kBoardTint = Color::FromBytes(86, 66, 52);
const Color kInsetTint = Color::FromBytes(40, 30, 26);
const Color kButtonTint = Color::FromBytes(236, 206, 150);
const Color kButtonText = Color::FromBytes(58, 36, 20);
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kText = Color::FromBytes(250, 244, 230);


// Makes a tinted box and then applies the frame sprite to the image the box carries, so the
// returned object always has a UiImage; Button relies on that.
SceneObject* Frame(SceneObject* parent, const char* name, float x, float y, float w, float h,
                   MenuSpriteMaster::FRAME frame, Color tint) {
    SceneObject* o = UiBuild::AddBox(parent, name, x, y, w, h, tint);
    MenuSpriteMaster::ApplyFrame(o->GetComponent<engine::UiImage>(), frame);
    return o;
}

// A framed button with its label; the object is named after its handler.
SceneObject* Button(const MenusScene& s, SceneObject* parent, const char* name, float x, float y, float w, float h,
                    const char* eng, const char* jpn, int fontSize = 10) {
    SceneObject* o = Frame(parent, name, x, y, w, h, MenuSpriteMaster::FRAME_BUTTON, kButtonTint);
    // The button's face has to take touches for the UiButton on the same object to be pressed.
    o->GetComponent<engine::UiImage>()->SetRaycastTarget(true);
    o->AddComponent<engine::UiButton>();
    // The language is read once, while the button is built, so the context must already be set in
    // the scene.
    UiText* t = UiBuild::AddText(o, "Label", 0, 0, w - 6, h - 4, s.context->Eng() ? eng : jpn, fontSize, kButtonText);
    t->SetOutline(false);
    return o;
}

// The text starts empty; the component it is bound to writes it later.
UiText* Text(SceneObject* parent, const char* name, float x, float y, float w, float h, int size, Color c,
             UiText::Align align) {
    UiText* t = UiBuild::AddText(parent, name, x, y, w, h, "", size, c);
    t->SetAlign(align);
    return t;
}

// The result board: title and stars on the left, the hero in the middle,
// retry and town on the right. Positions inside "Body" count from the
// board's lower-left corner.
QuestResultBoard* BuildResultBoard(MenusScene& s, SceneObject* parent) {
    constexpr float W = PopupArea::PANEL_W - 2, H = PopupArea::HEADER_H - 4;
    SceneObject* boardObj = parent->CreateChild("QuestResultBoard"); // centred in the header
    auto* board = boardObj->AddComponent<QuestResultBoard>();
    Frame(boardObj, "Frame", 0, 0, W, H, MenuSpriteMaster::FRAME_BOARD, kBoardTint);
    SceneObject* body = boardObj->CreateChild("Body");
    // Moves the origin from the board's centre to its lower-left corner, so that the numbers below
    // are plain distances from the left and bottom edges.
    body->SetLocalPosition(-W / 2, -H / 2);
    // The stage's title on its inset (the colosseum has none: the inset goes with it).
    Frame(body, "TitleInset", 62, 78, 116, 32, MenuSpriteMaster::FRAME_INSET, kInsetTint);
    // As a child of the inset, the title counts its position from the inset's centre and
    // disappears together with it.
    Text(body->FindChild("TitleInset"), "TxtTitle", 0, 0, 112, 30, 10, kText, UiText::Align::Center);
    Text(body, "TxtStarRecord", 62, 48, 116, 18, 14, Color::FromBytes(200, 190, 170), UiText::Align::Center);
    UiText* starNew = Text(body, "TxtStarNew", 62, 26, 116, 22, 16, kGold, UiText::Align::Center);
    // Sits on the same object as the text it works on, which is why two different members are
    // bound to one path below.
    auto* kira = starNew->GetObject()->AddComponent<KirakiraText>();
    kira->TXT_TARGET = starNew;
    Text(body, "TxtLeftBottom", 62, 10, 116, 14, 10, kGold, UiText::Align::Center);
    // The figure stays at the body's origin here; QuestResultBoard holds its place in HERO_DOLL_X
    // and HERO_DOLL_Y.
    BuildHeroDoll(body, 1.5f);
    Button(s, body, "BtnRetry", 212, 70, 88, 28, "Retry", "リトライ", 11);
    Button(s, body, "BtnGoTown", 212, 32, 88, 28, "Town", "街へ戻る", 11);

    // Paths start at the board's object, and the parts have to exist by now to be found.
    ScreenBinder b(boardObj, "QuestResultBoard");
    b.Bind(board->TXT_TITLE, "Body/TitleInset/TxtTitle");
    b.Bind(board->TITLE_INSET, "Body/TitleInset");
    b.Bind(board->TXT_STAR_RECORD, "Body/TxtStarRecord");
    b.Bind(board->TXT_STAR_NEW, "Body/TxtStarNew");
    b.Bind(board->KIRAKIRA_STAR_NEW, "Body/TxtStarNew");
    b.Bind(board->TXT_LEFT_BOTTOM, "Body/TxtLeftBottom");
    b.Bind(board->HERO_DOLL, "Body/HeroDoll");
    b.Button("Body/BtnRetry", board, &QuestResultBoard::BtnRetry);
    b.Button("Body/BtnGoTown", board, &QuestResultBoard::BtnGoTown);
    board->WORLD_MANAGER = s.world;
    // Read through the world manager, so the scene's world must be set, with its flash screen,
    // before this builder runs.
    board->FLASH_SCREEN = s.world->FLASH_SCREEN;
    boardObj->SetActive(false);
    return board;
}

// The result body: a framed scroll view of label and value lines with
// material icons, and the video and follow buttons under it.
PopupResultDetail* BuildResultDetail(MenusScene& s, SceneObject* parent, QuestResultBoard* board) {
    constexpr float W = PopupArea::PANEL_W - 2, H = PopupArea::BODY_TOP - PopupArea::BODY_BOTTOM;
    // The 54 taken from the height leaves room for the margins and the button row. The view runs
    // from H/2 - 10 down to -H/2 + 44 and its inset 2 further each way, while a button's top edge
    // is at -H/2 + 36, which leaves a gap of 6.
    constexpr float VIEW_W = W - 16, VIEW_H = H - 54;
    SceneObject* popupObj = parent->CreateChild("PopupResultDetail");
    popupObj->SetLocalPosition(0, (PopupArea::BODY_TOP + PopupArea::BODY_BOTTOM) / 2);
    auto* popup = popupObj->AddComponent<PopupResultDetail>();
    Frame(popupObj, "Frame", 0, 0, W, H, MenuSpriteMaster::FRAME_BOARD, kBoardTint);
    Frame(popupObj, "Inset", 0, H / 2 - 8 - VIEW_H / 2 - 2, VIEW_W + 4, VIEW_H + 4, MenuSpriteMaster::FRAME_INSET,
          kInsetTint);
    SceneObject* viewObj = popupObj->CreateChild("ScrollView");
    viewObj->SetLocalPosition(0, H / 2 - 8 - VIEW_H / 2 - 2);
    auto* view = viewObj->AddComponent<engine::UiScrollView>();
    view->SetSize(VIEW_W, VIEW_H);
    SceneObject* content = viewObj->CreateChild("Content");
    // The first line sits half a line under the window's top edge.
    SceneObject* lines = content->CreateChild("Lines");
    lines->SetLocalPosition(0, -8);
    constexpr float TEXT_W = VIEW_W - 12;
    // Label and value have the same place and width and differ only in alignment, so they share a
    // row; texts too long for it together would overlap.
    Text(lines, "TxtLeft0", 0, 0, TEXT_W, 10, 8, kText, UiText::Align::Left);
    Text(lines, "TxtRight0", 0, 0, TEXT_W, 10, 8, kText, UiText::Align::Right);
    // The picture is 8 wide, so a centre 4 in from the text's left edge puts the two left edges in
    // line. It has no sprite yet.
    UiBuild::AddPicture(lines, "ImgMaterial0", -TEXT_W / 2 + 4, 0, nullptr, 8, 8);
    // The view scrolls this object, so whatever should move with the list has to be under it.
    view->CONTENT = content;

    const float btnY = -H / 2 + 22;
    // The desktop's reward is one of our own cards, not a video.
    Button(s, popupObj, "BtnAdByQuestResult", 0, btnY, 220, 28, "See a reward card: items x2",
           "ごほうびカードで拾得アイテム２倍", 10);
    // Has the same centre as the reward button, so only one of the two can be shown at a time.
    Button(s, popupObj, "BtnFollow", 0, btnY, 160, 28, "Follow the developer", "開発者をフォロー", 10);

    ScreenBinder b(popupObj, "PopupResultDetail");
    b.Bind(popup->SCROLL_VIEW, "ScrollView");
    b.Bind(popup->SCROLL_CONTENT, "ScrollView/Content");
    // Each list starts with its one template at index 0. The lists are assigned directly because
    // Bind is used here for single members.
    popup->LIST_TXT_LEFT = {b.Get<UiText>("ScrollView/Content/Lines/TxtLeft0")};
    popup->LIST_TXT_RIGHT = {b.Get<UiText>("ScrollView/Content/Lines/TxtRight0")};
    popup->LIST_IMG_MATERIAL_ICON = {b.Get<engine::UiImage>("ScrollView/Content/Lines/ImgMaterial0")};
    b.Bind(popup->BTN_AD, "BtnAdByQuestResult");
    b.Bind(popup->BTN_FOLLOW, "BtnFollow");
    b.Button("BtnAdByQuestResult", popup, &PopupResultDetail::BtnAdByQuestResult);
    b.Button("BtnFollow", popup, &PopupResultDetail::BtnFollow);
    popup->POPUP_MANAGER = s.popups;
    popup->QUEST_RESULT_BOARD = board;
    popup->FLASH_SCREEN = s.world->FLASH_SCREEN;
    // Both buttons start hidden, since they overlap; the one that applies has to be switched on.
    popup->BTN_AD->SetActive(false);
    popup->BTN_FOLLOW->SetActive(false);
    popupObj->SetActive(false);
    return popup;
}

// The quest's counters, under the life bar on the left of the quest display.
ProgressLogInfo* BuildProgressLog(MenusScene& s) {
    SceneObject* o = s.top->CreateChild("ProgressLogInfo");
    o->SetLocalPosition(-128, 199);
    auto* info = o->AddComponent<ProgressLogInfo>();
    // Adds one counter: an object with a BitmapFont and a glyph image for it to use as template.
    // It captures the parent by reference and is only called within this function.
    auto font = [&](const char* name, float x) {
        SceneObject* f = o->CreateChild(name);
        f->SetLocalPosition(x, 0);
        auto* bf = f->AddComponent<BitmapFont>();
        SceneObject* glyph = f->CreateChild("Glyph");
        glyph->AddComponent<engine::UiImage>()->SetRaycastTarget(false);
        // The glyph itself is not part of the display, so it stays inactive.
        glyph->SetActive(false);
        bf->TEMPLATE_IMAGE_OBJECT = glyph;
        bf->FONT_TYPE = BitmapFont::TYPE::FONT_8X9;
        bf->FONT_ALIGN = BitmapFont::ALIGN::LEFT;
    };
    // The counters are left-aligned and grow to the right: the first has 40 units before the next
    // begins, the second 52. A number wider than that would run into its neighbour.
    font("BfKillNum", 4);
    font("BfCoinNum", 44);
    font("BfMaterialNum", 96);
    ScreenBinder b(o, "ProgressLogInfo");
    b.Bind(info->BF_KILL_NUM, "BfKillNum");
    b.Bind(info->BF_COIN_NUM, "BfCoinNum");
    b.Bind(info->BF_MATERIAL_NUM, "BfMaterialNum");
    info->WORLD_MANAGER = s.world;
    return info;
}
} // namespace

// Needs the scene's context, world, popups and parent objects in place, since the builders use
// them at once. The board comes first because the detail body keeps a pointer to it, and that
// pointer is the only one stored here: the scene reaches the board through the popup.
void BuildResultScreens(MenusScene& s) {
    // The board hangs in the popup header with the other header boards, the
    // body beside the other popup bodies.
    QuestResultBoard* board = BuildResultBoard(s, s.popupHeaderBoards);
    s.popups->POPUP_RESULT_DETAIL = BuildResultDetail(s, s.popupBodies, board);
    s.progress = BuildProgressLog(s);
}
