// SPDX-License-Identifier: MIT
// The collection book's screens: the index header with the completion, the
// page header with the title, page number and the page buttons, and the
// board under a book row.
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/CollectionDetailBoard.h"
#include "menus/CollectionDetailHeaderBoard.h"
#include "menus/CollectionIndexHeaderBoard.h"
#include "menus/GeneralButton.h"
#include "menus/HeroDoll.h"
#include "menus/MenuStyle.h"
#include "menus/MenusScene.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "ui/InitEngText.h"
#include "ui/MenuSpriteMaster.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;
using engine::UiImage;
using engine::UiText;
using MenuStyle::AddLabel;
using MenuStyle::AddLangLabel;
using MenuStyle::AddPanel;

namespace {
// The header sizes come from PopupArea, so the boards here follow the popup's own measures; the
// board under a row is 4 units narrower than the row.
constexpr float kPanelW = PopupArea::PANEL_W;
constexpr float kHeaderH = PopupArea::HEADER_H;
constexpr float kBoardW = PopupArea::ROW_W - 4;

const Color kPaper = Color::FromBytes(244, 236, 214);
const Color kSpine = Color::FromBytes(128, 72, 52);

// Centred and 12 units smaller than the header each way, which leaves a margin of 6 on every side.
// It is added before the other parts because later siblings are drawn over earlier ones.
void AddInset(SceneObject* o) {
    UiImage* inset = UiBuild::AddBox(o, "Inset", 0, 0, kPanelW - 12, kHeaderH - 12, Color::White())->GetComponent<UiImage>();
    MenuSpriteMaster::ApplyFrame(inset, MenuSpriteMaster::FRAME_INSET);
}

// Builds only the look and the GeneralButton; the handler is attached later by the board's
// BindScreen through the button's path. The label has to stay at "LabelGroup/TxtLabel", since
// CollectionDetailBoard looks up its button text by that path.
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h, const char* label,
                       int size) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    UiImage* img = o->AddComponent<UiImage>();
    img->SetSize(w, h);
    MenuSpriteMaster::ApplyFrame(img, MenuSpriteMaster::FRAME_BUTTON);
    o->AddComponent<GeneralButton>();
    SceneObject* labels = o->CreateChild("LabelGroup");
    AddLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, UiText::Align::Center)->SetText(label);
    return o;
}

// A small open book drawn from boxes: the header's emblem.
void AddBookEmblem(SceneObject* parent, float x, float y) {
    SceneObject* book = parent->CreateChild("Emblem");
    book->SetLocalPosition(x, y);
    // The cover goes first so that the rest lies on it. It spans -29 to 29 and the pages -27 to -1
    // and 1 to 27, which leaves an edge of 2 outside and a gap of 2 in the middle for the spine.
    UiBuild::AddBox(book, "Cover", 0, 0, 58, 40, kSpine);
    UiBuild::AddBox(book, "PageL", -14, 1, 26, 34, kPaper);
    UiBuild::AddBox(book, "PageR", 14, 1, 26, 34, kPaper);
    UiBuild::AddBox(book, "Spine", 0, 0, 2, 38, Color::FromBytes(92, 50, 38));
    for (int i = 0; i < 4; ++i) {
        const std::string l = "LineL" + std::to_string(i);
        const std::string r = "LineR" + std::to_string(i);
        // Four text lines on each page, at heights 10, 3, -4 and -11.
        UiBuild::AddBox(book, l.c_str(), -14, 10.0f - 7.0f * i, 18, 1, Color::FromBytes(180, 168, 140));
        UiBuild::AddBox(book, r.c_str(), 14, 10.0f - 7.0f * i, 18, 1, Color::FromBytes(180, 168, 140));
    }
}

// Creates every named part before calling BindScreen, because the binder finds them by path.
// Renaming a part here means changing its path in References as well.
void BuildIndexHeader(MenusScene& s) {
    SceneObject* o = s.popupHeaderBoards->CreateChild("CollectionIndexHeaderBoard");
    auto* board = o->AddComponent<CollectionIndexHeaderBoard>();
    AddInset(o);
    AddBookEmblem(o, -84, 8);
    AddLangLabel(o, "TxtBookTitle", 26, 32, 150, 14, 12, MenuStyle::DARK_TEXT, "モンスターと装備の図鑑", "The Collection Book");
    UiText* rate = AddLabel(o, "TxtRate", 26, 6, 150, 34, 13, MenuStyle::DARK_TEXT, UiText::Align::Center);
    rate->SetWrap(false);
    SceneObject* bar = UiBuild::AddBox(o, "RateBar", 16, -18, 120, 8, MenuStyle::NIGHT_EDGE);
    // One unit smaller than the bar on each side, so the dark edge shows around it.
    UiImage* fill = UiBuild::AddBox(bar, "Fill", 0, 0, 118, 6, Color::FromBytes(255, 184, 92))->GetComponent<UiImage>();
    // Makes the amount set by the board grow the bar from left to right.
    fill->SetFillMethod(UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Left);
    AddLangLabel(o, "TxtHint", -30, -36, 170, 12, 8, MenuStyle::SOFT_TEXT, "作って、倒して、集めよう", "Make, defeat and collect");
    BuildHeroDoll(o, 1.5f);
    board->BindScreen(ScreenBinder(o, "CollectionIndexHeaderBoard"));
    o->SetActive(false);
}

void BuildDetailHeader(MenusScene& s) {
    SceneObject* o = s.popupHeaderBoards->CreateChild("CollectionDetailHeaderBoard");
    auto* board = o->AddComponent<CollectionDetailHeaderBoard>();
    // References names no path for the list, as it lies outside this board, so it is handed over
    // directly. The popup's list must therefore exist before this runs.
    board->POPUP_GEN_BTN_LIST = s.popups->POPUP_GENERAL_BTN_LIST;
    AddInset(o);
    UiText* title = AddLabel(o, "TxtTitle", -30, 30, 170, 18, 14, MenuStyle::DARK_TEXT, UiText::Align::Center);
    title->SetWrap(false);
    // The page text: "1 / 4" on the first line, or the extension shop's note two lines down.
    UiText* page = AddLabel(o, "TxtPage", -30, 0, 176, 40, 9, MenuStyle::SOFT_TEXT, UiText::Align::Center);
    page->SetWrap(true);
    SceneObject* group = o->CreateChild("PageBtnGroup");
    // Both buttons stand 56 units from x = -30, the centre of the title and page texts, so the
    // page number sits midway between them.
    AddButton(group, "BtnPrev", -86, 2, 40, 22, "◀", 11);
    AddButton(group, "BtnNext", 26, 2, 40, 22, "▶", 11);
    // The figure stands on its own little stage, hidden with it.
    SceneObject* doll = BuildHeroDoll(o, 1.5f)->GetObject();
    UiBuild::AddBox(doll, "Stage", 0, 0, 48, 50, Color::FromBytes(214, 206, 232));
    // The stage was added after the figure and would cover it; moving the figure to the end brings
    // it back in front.
    doll->FindChild("Figure")->SetAsLastSibling();
    board->BindScreen(ScreenBinder(o, "CollectionDetailHeaderBoard"));
    o->SetActive(false);
}

void BuildDetailBoard(MenusScene& s) {
    PopupGeneralButtonList* list = s.popups->POPUP_GENERAL_BTN_LIST;
    // The board is a child of the scroll content, so it moves with the rows.
    SceneObject* boardObj = list->SCROLL_CONTENT->CreateChild("CollectionDetailBoard");
    auto* board = boardObj->AddComponent<CollectionDetailBoard>();
    board->POPUP_MANAGER = s.popups;
    board->WORLD_MANAGER = s.world;
    constexpr float top = PopupGeneralButtonList::CRAFT_BOARD_A;
    constexpr float h = CollectionDetailBoard::BOARD_HEIGHT;
    // The panel is placed by its centre, half a board height below the top edge. The other parts
    // have fixed heights, so a change of CRAFT_BOARD_A or BOARD_HEIGHT moves the panel but not
    // them.
    AddPanel(boardObj, "Back", 0, top - h / 2, kBoardW, h - 2);
    UiBuild::AddPicture(boardObj, "ImgWeaponTypeIcon", -110, 31, nullptr, 10, 10);
    AddLabel(boardObj, "TxtStatus", 8, 31, 206, 11, 8, MenuStyle::LIGHT_TEXT);
    // The kill count sits at the right of the drops' title (no price there).
    SceneObject* area = boardObj->CreateChild("OptionArea");
    area->SetLocalPosition(0, -9);
    AddLabel(area, "TxtOpt1", 50, 0, 60, 11, 8, MenuStyle::DIM_TEXT, UiText::Align::Right);
    AddLabel(area, "TxtOpt2", 98, 0, 36, 11, 8, MenuStyle::GOLD_TEXT, UiText::Align::Left);
    UiText* skill = AddLabel(boardObj, "TxtSkillPt", 0, 12, 230, 27, 8, MenuStyle::GOLD_TEXT);
    skill->SetWrap(true);
    UiBuild::AddBox(boardObj, "Rule", 0, -3, kBoardW - 16, 1, MenuStyle::NIGHT_EDGE);
    AddLabel(boardObj, "TxtMaterialTitle", -20, -9, 190, 11, 8, MenuStyle::DIM_TEXT);
    // Runs from -10 to 110 on the same line as the two option texts (20 to 80 and 80 to 116), so a
    // price and a kill count cannot be shown together without overlapping.
    AddLabel(boardObj, "TxtCoin", 50, -9, 120, 11, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Right);
    for (int i = 0; i < CollectionDetailBoard::MATERIAL_NUM; ++i) {
        SceneObject* m = boardObj->CreateChild("Material" + std::to_string(i));
        // Rows 0, 1 and 2 lie at -20, -30 and -40. The number in the name is part of the path by
        // which the board finds the row's parts.
        m->SetLocalPosition(0, -20.0f - 10.0f * i);
        UiBuild::AddPicture(m, "Icon", -104, 0, nullptr, 10, 10);
        AddLabel(m, "TxtName", -44, 0, 110, 10, 8, MenuStyle::LIGHT_TEXT);
        AddLabel(m, "TxtValue", 20, 0, 60, 10, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Right);
    }
    // Starts at x = 58, clear of the material values, which end at 50. The label is empty here and
    // is held by the board as TXT_BTN_LABEL.
    AddButton(boardObj, "BtnAction", 86, -44, 56, 20, "", 9);
    board->BindScreen(ScreenBinder(boardObj, "CollectionDetailBoard"));
    boardObj->SetActive(false);
    // Comes last because the list can only take up the board once it exists under the scroll
    // content.
    list->BindCollectionBoard(ScreenBinder(list->GetObject(), "PopupGeneralButtonList"));
}
} // namespace

// Needs the popup manager with its list, the world, and the header area with its "BtnBack" already
// in the scene, as the builders read them without a check.
void BuildCollectionScreens(MenusScene& s) {
    BuildIndexHeader(s);
    BuildDetailHeader(s);
    // The header's back button stays over its boards.
    s.popupHeaderBoards->FindChild("BtnBack")->SetAsLastSibling();
    BuildDetailBoard(s);
}

// Kept apart from the building because it reaches the board through the list: it has to run after
// BuildCollectionScreens, and once s.confirm is set.
void WireCollectionScreens(MenusScene& s) {
    s.popups->POPUP_GENERAL_BTN_LIST->COLLECTION_DETAIL_BOARD->CONFIRM_BOARD = s.confirm;
}
