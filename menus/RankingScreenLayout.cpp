// SPDX-License-Identifier: MIT
// The ranking screens: the popup body with its record list and detail
// board, and the header board with the player's own score.
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "menus/GeneralButton.h"
#include "menus/HeroDoll.h"
#include "menus/MenuStyle.h"
#include "menus/MenusScene.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/PopupManager.h"
#include "menus/PopupRankingList.h"
#include "menus/RankingHeaderBoard.h"
#include "menus/RankingRecordButton.h"
#include "menus/RankingRecordDetailBoard.h"
#include "ui/InitEngText.h"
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
constexpr float kPanelW = PopupArea::PANEL_W;
constexpr float kHeaderH = PopupArea::HEADER_H;
constexpr float kBodyTop = PopupArea::BODY_TOP;
constexpr float kBodyBottom = PopupArea::BODY_BOTTOM;
// Heights grow upward, so the body's height is top minus bottom.
constexpr float kBodyH = kBodyTop - kBodyBottom;
constexpr float kRowW = PopupArea::ROW_W;
// The row height is the list's own step between records, so the two change together.
constexpr float kRowH = PopupRankingList::BTN_DIFF_Y;
// The strip with the player's rank at the top of the body.
constexpr float kRankStripH = 22.0f;
constexpr float kScrollW = 250.0f;
// Measured from the middle of the body: 8 of margin, the strip's 22 and a gap of 4 put the scroll
// area's top 34 below the body's top edge.
constexpr float kScrollTop = kBodyH / 2 - 8 - kRankStripH - 4;
constexpr float kScrollBottom = -kBodyH / 2 + 7;


// Builds a framed button whose label is still empty. The label is the first child of LabelGroup,
// which is the button's first child; the close button's text is reached by those positions, so an
// object created ahead of either would break that lookup.
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h, int size) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    UiImage* img = o->AddComponent<UiImage>();
    img->SetSize(w, h);
    MenuSpriteMaster::ApplyFrame(img, MenuSpriteMaster::FRAME_BUTTON);
    o->AddComponent<GeneralButton>();
    SceneObject* labels = o->CreateChild("LabelGroup");
    AddLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, UiText::Align::Center);
    return o;
}

// A scene text in Japanese that shows its English form when English is chosen.
void SetBilingual(UiText* t, const char* ja, const char* en) {
    t->SetText(ja);
    // Each call adds another InitEngText, so a text should pass through here once.
    t->GetObject()->AddComponent<InitEngText>()->STR_ENG = en;
}

// A list heading: a thin band with a gold title, LABEL_DIFF_Y high, hanging
// from its origin.
void AddHeading(SceneObject* content, const char* name, const char* ja, const char* en) {
    SceneObject* group = content->CreateChild(name);
    constexpr float h = PopupRankingList::LABEL_DIFF_Y;
    // The band is 2 lower than the heading and centred in it, which leaves 1 free above and below.
    UiBuild::AddBox(group, "Band", 0, -h / 2, kRowW, h - 2, Color::FromBytes(54, 44, 78, 200));
    UiText* t = AddLabel(group, "TxtLabel", 0, -h / 2, kRowW - 12, h, 8, MenuStyle::GOLD_TEXT, UiText::Align::Center);
    SetBilingual(t, ja, en);
}

// One record: its face fills 24 px down from its origin; the figure at the
// left, rank and name, the score at the right.
void BuildRecordTemplate(SceneObject* content, RankingRecordDetailBoard* detail) {
    SceneObject* row = content->CreateChild("Record0");
    UiImage* face = row->AddComponent<UiImage>();
    // One less than the step between records, so neighbouring faces keep a thin gap.
    face->SetSize(kRowW, kRowH - 1);
    // A pivot at the top middle makes the face hang down from the row's origin; the labels are
    // therefore placed around midY, half a row below it.
    face->SetPivot(0.5f, 1.0f);
    MenuSpriteMaster::ApplyFrame(face, MenuSpriteMaster::FRAME_BUTTON);
    row->AddComponent<GeneralButton>();
    RankingRecordButton* btn = row->AddComponent<RankingRecordButton>();
    // Set by hand, because BindScreen looks for parts inside the row and the detail board is
    // outside it.
    btn->RANKING_RECORD_DETAIL_BOARD = detail;
    SceneObject* labels = row->CreateChild("LabelGroup");
    constexpr float midY = -kRowH / 2;
    HeroDoll* doll = BuildHeroDoll(labels, 0.75f);
    doll->GetObject()->SetLocalPosition(-108, midY + 1);
    AddLabel(labels, "TxtName", -26, midY, 128, 18, 9, MenuStyle::DARK_TEXT);
    AddLabel(labels, "TxtStar", 76, midY, 88, 18, 8, MenuStyle::DARK_TEXT, UiText::Align::Right);
    // Binding goes by path, so it has to wait until the labels and the figure exist.
    btn->BindScreen(ScreenBinder(row, "RankingRecordButton"));
    // The template itself starts hidden.
    row->SetActive(false);
}

// The record's details over the list, closed by its own button; its back
// takes every touch that would reach the list under it.
RankingRecordDetailBoard* BuildDetailBoard(SceneObject* popupObj) {
    SceneObject* root = popupObj->CreateChild("RankingRecordDetailBoard");
    RankingRecordDetailBoard* detail = root->AddComponent<RankingRecordDetailBoard>();
    SceneObject* shade = UiBuild::AddBox(root, "ImgBack", 0, 0, kPanelW - 4, kBodyH - 4, Color(0, 0, 0, 0.35f));
    shade->GetComponent<UiImage>()->SetRaycastTarget(true);
    SceneObject* board = root->CreateChild("Board");
    board->SetLocalPosition(0, 40);
    AddFrame(board, "Frame", 0, 0, 236, 196, MenuSpriteMaster::FRAME_BOARD);
    // The inset covers heights 90 to -70 of the board. The close button, from -74 to -94, fits
    // between it and the frame's lower edge at -98.
    AddFrame(board, "Inset", 0, 10, 222, 160, MenuSpriteMaster::FRAME_INSET);
    // The colosseum figure at the upper right, beside the name.
    HeroDoll* doll = BuildHeroDoll(board, 1.5f);
    // Between the label and value columns, beside the score lines.
    doll->GetObject()->SetLocalPosition(4, 34);
    SetBilingual(AddLabel(board, "TxtDoll", 4, 6, 64, 10, 7, MenuStyle::DARK_TEXT, UiText::Align::Center), "闘技場の装備", "Colosseum gear");
    SceneObject* lines = board->CreateChild("Lines");
    // Origin of the text rows. They are 10 apart and the last is row 12, so they run from 78 down
    // to -42, inside the inset.
    lines->SetLocalPosition(0, 78);
    // This label and the next are the templates that GetOrCreateText copies, so their size, colour
    // and alignment set the look of the whole column. Their names must match the paths in
    // BindScreen.
    AddLabel(lines, "TxtLeft0", -52, 0, 100, 10, 9, MenuStyle::DARK_TEXT);
    AddLabel(lines, "TxtRight0", 46, 0, 104, 10, 9, MenuStyle::DARK_TEXT, UiText::Align::Right);
    SceneObject* close = AddButton(board, "BtnClose", 0, -84, 96, 20, 10);
    // Goes through LabelGroup to the label that AddButton made.
    SetBilingual(close->GetChild(0)->GetChild(0)->GetComponent<UiText>(), "閉じる", "Close");
    detail->BindScreen(ScreenBinder(root, "RankingRecordDetailBoard"));
    // Hidden until a record is pressed; OpenRankingRecordDetailBoard activates it.
    root->SetActive(false);
    return detail;
}

PopupRankingList* BuildRankingList(MenusScene& s) {
    SceneObject* listObj = s.popupBodies->CreateChild("PopupRankingList");
    listObj->SetLocalPosition(0, (kBodyTop + kBodyBottom) / 2);
    PopupRankingList* list = listObj->AddComponent<PopupRankingList>();
    list->POPUP_MANAGER = s.popups;
    AddFrame(listObj, "Frame", 0, 0, kPanelW, kBodyH, MenuSpriteMaster::FRAME_BOARD);

    SceneObject* rank = listObj->CreateChild("MyRank");
    rank->SetLocalPosition(0, kBodyH / 2 - 8 - kRankStripH / 2);
    AddFrame(rank, "Inset", 0, 0, kRowW, kRankStripH, MenuSpriteMaster::FRAME_INSET);
    SetBilingual(AddLabel(rank, "TxtLabel", -40, 0, 150, 16, 10, MenuStyle::DARK_TEXT), "あなたの順位", "Your rank");
    AddLabel(rank, "TxtMyRank", 70, 0, 90, 16, 12, Color::FromBytes(170, 70, 30), UiText::Align::Right);

    SceneObject* scrollObj = listObj->CreateChild("ScrollView");
    scrollObj->SetLocalPosition(0, (kScrollTop + kScrollBottom) / 2);
    auto* scroll = scrollObj->AddComponent<engine::UiScrollView>();
    scroll->SetSize(kScrollW, kScrollTop - kScrollBottom);
    SceneObject* content = scrollObj->CreateChild("Content");
    scroll->CONTENT = content;

    RankingRecordDetailBoard* detail = BuildDetailBoard(listObj);
    AddHeading(content, "LabelGroup1", "トップ10", "Top 10");
    BuildRecordTemplate(content, detail);
    AddHeading(content, "LabelGroup2", "あなたの周辺", "Around you");
    SceneObject* backObj = AddButton(content, "BtnBack", 0, 0, 120, kRowH - 2, 10);
    // The foot button hangs from its origin like the records.
    for (size_t i = 0; i < backObj->GetChildCount(); ++i) backObj->GetChild(i)->SetLocalPosition(0, -kRowH / 2);
    backObj->GetComponent<UiImage>()->SetPivot(0.5f, 1.0f);
    auto* back = backObj->AddComponent<PopupGeneralBackButton>();
    back->POPUP_MANAGER = s.popups;
    back->BindScreen(ScreenBinder(backObj, "PopupGeneralBackButton"));

    // One line at the foot of the list, shown when the ranking could not be
    // reached; it takes no touch, so the list under it still scrolls.
    SceneObject* note = listObj->CreateChild("NetNote");
    note->SetLocalPosition(0, kScrollBottom + 7);
    UiBuild::AddBox(note, "Band", 0, 0, kRowW, 14, Color::FromBytes(120, 36, 40, 235));
    // Its text is set in the player's language when it shows.
    AddLabel(note, "TxtNote", 0, 0, kRowW - 8, 12, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Center);
    note->SetActive(false);

    list->BindScreen(ScreenBinder(listObj, "PopupRankingList"));
    listObj->SetActive(false);
    return list;
}

RankingHeaderBoard* BuildRankingHeaderBoard(MenusScene& s) {
    // The header goes under a different parent from the list, so the two are separate panels that
    // have to be linked afterwards.
    SceneObject* o = s.popupHeaderBoards->CreateChild("RankingHeaderBoard");
    RankingHeaderBoard* board = o->AddComponent<RankingHeaderBoard>();
    AddFrame(o, "Inset", 0, 0, kPanelW - 12, kHeaderH - 12, MenuSpriteMaster::FRAME_INSET);
    SetBilingual(AddLabel(o, "TxtTitle", -10, 34, 150, 14, 11, Color::FromBytes(120, 70, 20)), "ランキング", "Ranking");
    SceneObject* colosseum = o->CreateChild("ColosseumDoll");
    colosseum->SetLocalPosition(-100, 2);
    BuildHeroDoll(colosseum, 1.5f);
    SetBilingual(AddLabel(colosseum, "TxtDoll", 0, -28, 56, 10, 7, MenuStyle::DARK_TEXT, UiText::Align::Center), "闘技場", "Colosseum");
    HeroDoll* doll = BuildHeroDoll(o, 1.5f);
    // InitRankingHeaderBoard later sets this height again and mirrors the figure, so a new height
    // has to be changed there as well.
    doll->GetObject()->SetLocalPosition(100, 2);
    // Labels and values are two texts of several lines. They share height, box and font size so
    // that line n of one stands beside line n of the other.
    AddLabel(o, "TxtScoreLabel", -18, -4, 104, 56, 9, MenuStyle::DARK_TEXT);
    AddLabel(o, "TxtScoreValue", 28, -4, 84, 56, 9, MenuStyle::DARK_TEXT, UiText::Align::Right);
    board->BindScreen(ScreenBinder(o, "RankingHeaderBoard"));
    o->SetActive(false);
    return board;
}

} // namespace

// Builds both panels and links them to each other and to the popup manager. The scene's popups,
// popupBodies and popupHeaderBoards must be set beforehand: the builders create their objects
// under the last two, and the list and its back button copy the popups pointer while they are
// built.
void BuildRankingScreens(MenusScene& s) {
    PopupRankingList* list = BuildRankingList(s);
    RankingHeaderBoard* header = BuildRankingHeaderBoard(s);
    header->POPUP_RANKING_LIST = list;
    list->RANKING_HEADER_BOARD = header;
    s.popups->POPUP_RANKING_LIST = list;
}
