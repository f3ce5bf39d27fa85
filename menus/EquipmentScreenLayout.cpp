// SPDX-License-Identifier: MIT
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/MaterialId.h"
#include "menus/CreateDetailBoard.h"
#include "menus/EquipSetDetailBoard.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/GeneralButton.h"
#include "menus/HeroDoll.h"
#include "menus/HeroEquipInfoBoard.h"
#include "menus/MenuStyle.h"
#include "menus/MenusScene.h"
#include "menus/NewEquipScreen.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "menus/ShopInteriorBoard.h"
#include "menus/UpgradeDetailBoard.h"
#include "ui/FramePicImage.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/InitEngText.h"
#include "ui/KirakiraImage.h"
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
// Builds the equipment menus as scene objects in code: two header boards, four detail boards
// inside the popup list's scrolled content, and the new piece's screen. Each builder creates the
// named children first, then lets the component bind them by path, and leaves the finished board
// inactive. The child names are therefore a contract with the BindScreen methods.
// BuildEquipmentScreens runs the builders in order, and WireEquipmentScreens later hands the
// confirm board to those boards that ask a question. The sizes here derive from PopupArea;
// positions are centres, with y growing upward.
constexpr float kPanelW = PopupArea::PANEL_W;
constexpr float kHeaderH = PopupArea::HEADER_H;
constexpr float kRowW = PopupArea::ROW_W;
constexpr float kBoardW = kRowW - 4;


// A framed push button named after its handler, its label in a group that
// sinks while held.
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h, const char* ja,
                       const char* en, int size) {
    // Handlers are not attached here; the board's BindScreen finds the button by this name, so
    // renaming it breaks the binding.
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    UiImage* img = o->AddComponent<UiImage>();
    img->SetSize(w, h);
    MenuSpriteMaster::ApplyFrame(img, MenuSpriteMaster::FRAME_BUTTON);
    o->AddComponent<GeneralButton>();
    SceneObject* labels = o->CreateChild("LabelGroup");
    // Without a Japanese text the label is still created, but as a plain one with no language
    // texts. Callers then fill it or hide it.
    if (ja) AddLangLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, ja, en);
    else AddLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, UiText::Align::Center);
    return o;
}

// The equipment header: the hero on the left, the status column, the skill
// lines in their own scrolled window on the right.
void BuildHeroEquipInfoBoard(SceneObject* header) {
    SceneObject* boardObj = header->CreateChild("HeroEquipInfoBoard");
    AddPanel(boardObj, "Back", 0, 0, kPanelW - 12, kHeaderH - 12);
    HeroEquipInfoBoard* board = boardObj->AddComponent<HeroEquipInfoBoard>();
    UiBuild::AddBox(boardObj, "Stage", -102, 4, 40, 56, Color::FromBytes(52, 46, 78));
    SceneObject* doll = BuildHeroDoll(boardObj, 1.5f)->GetObject();
    // Moves the whole doll onto the "Stage" box, one unit left of its centre at -102.
    doll->SetLocalPosition(-103, 0);
    UiBuild::AddPicture(boardObj, "ImgWeaponIcon", -117, 27, nullptr, 10, 10);
    AddButton(boardObj, "BtnNextPage", -102, -37, 38, 16, nullptr, nullptr, 9);

    SceneObject* status = boardObj->CreateChild("Status");
    constexpr float firstY = 37.0f;
    // The two boxes overlap but share the right edge: -36 + 42 and -22 + 28 both give 6, just left
    // of the divider at 10. The label starts from the left and the value is set against the right.
    AddLabel(status, "Label0", -36, firstY, 84, 10, 8, MenuStyle::LIGHT_TEXT);
    AddLabel(status, "Value0", -22, firstY, 56, 10, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Right);
    UiBuild::AddBox(boardObj, "Divider", 10, 4, 1, 84, MenuStyle::NIGHT_EDGE);

    SceneObject* scrollObj = boardObj->CreateChild("SkillScrollView");
    scrollObj->SetLocalPosition(68, 15);
    auto* scroll = scrollObj->AddComponent<engine::UiScrollView>();
    scroll->SetSize(HeroEquipInfoBoard::SKILL_VIEW_W, HeroEquipInfoBoard::SKILL_VIEW_H);
    SceneObject* content = scrollObj->CreateChild("Content");
    // The scroll view moves this object, so the skill lines have to be its children and not the
    // view's.
    scroll->CONTENT = content;
    // A 10 high line centred at -5 has its top at the content's origin.
    AddLabel(content, "Skill0", 0, -5, HeroEquipInfoBoard::SKILL_VIEW_W - 4, 10, 8, MenuStyle::GOLD_TEXT);
    // Binding comes after all the children above, which it looks up by path, and before the loop
    // below, which works on the two lists of the bound board.
    board->BindScreen(ScreenBinder(boardObj, "HeroEquipInfoBoard"));
    // The status lines all exist from the start.
    for (int i = 0; i < HeroEquipInfoBoard::STATUS_LINE_NUM; ++i) {
        // Both lists are grown with the same index, so label i and value i belong to one status
        // line.
        HeroEquipInfoBoard::GetOrCreateStatusLabelText(board->LIST_TXT_STATUS_LABEL, i);
        HeroEquipInfoBoard::GetOrCreateStatusLabelText(board->LIST_TXT_STATUS_VALUE, i);
    }
    boardObj->SetActive(false);
}

// The shop's header: a wall with three weapons, two shelves of pieces, the
// hero standing at the counter.
void BuildShopInteriorBoard(SceneObject* header) {
    SceneObject* boardObj = header->CreateChild("ShopInteriorBoard");
    ShopInteriorBoard* board = boardObj->AddComponent<ShopInteriorBoard>();
    // Boxes are created from back to front, since a later sibling is drawn over an earlier one:
    // the wall, its band, the floor, the counter, then the goods and the hero.
    UiBuild::AddBox(boardObj, "WallBack", 0, 0, kPanelW - 12, kHeaderH - 12, Color::FromBytes(120, 84, 58));
    UiBuild::AddBox(boardObj, "WallBand", 0, 30, kPanelW - 12, 22, Color::FromBytes(140, 100, 70));
    UiBuild::AddBox(boardObj, "Floor", 0, -36, kPanelW - 12, 24, Color::FromBytes(84, 58, 42));
    UiBuild::AddBox(boardObj, "Counter", 52, -24, 70, 16, Color::FromBytes(64, 42, 30));
    SceneObject* wall = boardObj->CreateChild("Wall");
    for (int i = 0; i < ShopInteriorBoard::WEAPON_NUM; ++i) {
        const std::string n = "Weapon" + std::to_string(i);
        // The pictures stand 26 apart from -104, so the second is at -78 and the third at -52.
        // They are 31 wide and overlap by 5. The sprites are left empty here.
        UiBuild::AddPicture(wall, n.c_str(), -104.0f + 26.0f * i, 26, nullptr, 31, 31);
    }
    SceneObject* shelf = boardObj->CreateChild("Shelf");
    // The pieces stand on these boards: a 16 high picture centred at 13 reaches down to 5, and the
    // board's top edge is at 5.5. Below, -21 meets -20.5. Moving a board means moving its row as
    // well.
    UiBuild::AddBox(shelf, "Board0", -66, 4, 120, 3, Color::FromBytes(64, 42, 30));
    UiBuild::AddBox(shelf, "Board1", -66, -22, 120, 3, Color::FromBytes(64, 42, 30));
    const char* const kinds[4] = {"Shield", "Helmet", "Armor", "Boots"};
    // Runs through four kinds with SHELF_NUM pieces each and names them by kind and number, such
    // as "Shield0" or "Boots1".
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < ShopInteriorBoard::SHELF_NUM; ++i) {
            const std::string n = std::string(kinds[k]) + std::to_string(i);
            SceneObject* o = shelf->CreateChild(n);
            // Shields and helmets on the upper shelf, armors and boots below.
            const int slot = (k % 2) * ShopInteriorBoard::SHELF_NUM + i;
            // Slot 0 lies at -104 and slot 1 at -78. The second kind of a shelf goes on where the
            // first one ends, because k % 2 adds SHELF_NUM slots for helmets and boots.
            o->SetLocalPosition(-112.0f + 26.0f * slot + 8.0f, k < 2 ? 13.0f : -13.0f);
            FramePicImage* fpi = o->AddComponent<FramePicImage>();
            // The frame is created before the picture, so the picture lies over it.
            fpi->IMG_FRAME = UiBuild::AddPicture(o, "Frame", 0, 0, nullptr, 16, 16);
            fpi->IMG_PIC = UiBuild::AddPicture(o, "Pic", 0, 0, nullptr, 16, 16);
        }
    BuildHeroDoll(boardObj, 1.5f);
    board->BindScreen(ScreenBinder(boardObj, "ShopInteriorBoard"));
    boardObj->SetActive(false);
}

// A part button of the set board: the part's icon and the worn piece's name.
void AddPartButton(SceneObject* board, const char* name, float x, float y, int iconNo) {
    SceneObject* o = AddButton(board, name, x, y, 78, 24, nullptr, nullptr, 8);
    SceneObject* labels = o->FindChild("LabelGroup");
    // AddButton makes this label even without a text. It is switched off because the icon and
    // "TxtName" take its place inside the group.
    labels->FindChild("TxtLabel")->SetActive(false);
    UiBuild::AddPicture(labels, "Icon", -30, 0, HeroSpriteMaster::GetEquipIconSprite(iconNo), 10, 10);
    // The set board binds this text as "LabelGroup/TxtName" under each button. Being in the group,
    // it sinks with the button while held.
    AddLabel(labels, "TxtName", 6, 0, 58, 20, 8, MenuStyle::DARK_TEXT);
}

void BuildEquipSetBoard(SceneObject* content, PopupManager* manager) {
    SceneObject* boardObj = content->CreateChild("EquipSetDetailBoard");
    EquipSetDetailBoard* board = boardObj->AddComponent<EquipSetDetailBoard>();
    // Set by hand because the manager is no child of the board and EquipSetDetailBoard::BindScreen
    // does not look for it.
    board->POPUP_MANAGER = manager;
    constexpr float top = PopupGeneralButtonList::EQUIP_SET_BOARD_A;
    constexpr float h = EquipSetDetailBoard::BOARD_HEIGHT;
    // The list's constant gives the board's top edge, so the centre lies half a height below. With
    // a height of 60 the panel is 58 high, which leaves 1 free above and below.
    AddPanel(boardObj, "Back", 0, top - h / 2, kBoardW, h - 2);
    const char* const names[6] = {"BtnWeapon", "BtnShield", "BtnHelmet", "BtnArmor", "BtnBoots", "BtnRing"};
    // Three columns at -80, 0 and 80 in two rows. For i = 4, "BtnBoots", this gives x = 0, y = -25
    // and icon number 5, so the order of the names also picks the icons.
    for (int i = 0; i < 6; ++i)
        AddPartButton(boardObj, names[i], -80.0f + 80.0f * (i % 3), i < 3 ? 3.0f : -25.0f, i + 1);
    board->BindScreen(ScreenBinder(boardObj, "EquipSetDetailBoard"));
    boardObj->SetActive(false);
}

// The piece's lines on a board: its status and its skill points.
void AddPieceTexts(SceneObject* boardObj, float statusY, float skillY) {
    // The icon starts without a sprite; EquipmentBoardText::ShowPiece sets one for weapons and
    // hides the icon for other parts.
    UiBuild::AddPicture(boardObj, "ImgWeaponTypeIcon", -110, statusY, nullptr, 10, 10);
    AddLabel(boardObj, "TxtStatus", 6, statusY, 218, 11, 8, MenuStyle::LIGHT_TEXT);
    UiText* skill = AddLabel(boardObj, "TxtSkillPt", 0, skillY, 230, 18, 8, MenuStyle::GOLD_TEXT);
    // The skill points share one text, which may be too long for a single line of 230.
    skill->SetWrap(true);
}

void BuildEquipmentBoard(SceneObject* content, PopupManager* manager) {
    SceneObject* boardObj = content->CreateChild("EquipmentDetailBoard");
    EquipmentDetailBoard* board = boardObj->AddComponent<EquipmentDetailBoard>();
    // The confirm board stays unset at this point and is given in WireEquipmentScreens. It has to
    // be there before BtnSell is pressed, as BtnSell uses it unchecked.
    board->POPUP_MANAGER = manager;
    constexpr float top = PopupGeneralButtonList::EQUIPMENT_BOARD_A;
    constexpr float h = EquipmentDetailBoard::BOARD_HEIGHT;
    AddPanel(boardObj, "Back", 0, top - h / 2, kBoardW, h - 2);
    AddPieceTexts(boardObj, 10, -4);
    // The three names must match EquipmentDetailBoard, which both attaches handlers to them and
    // switches them on and off as objects.
    AddButton(boardObj, "BtnSell", -80, -29, 74, 20, "売却", "Sell", 9);
    AddButton(boardObj, "BtnUpgrade", 0, -29, 74, 20, "強化", "Upgrade", 9);
    AddButton(boardObj, "BtnEquip", 80, -29, 74, 20, "装備", "Equip", 9);
    board->BindScreen(ScreenBinder(boardObj, "EquipmentDetailBoard"));
    boardObj->SetActive(false);
}

// The cost lines: the coins, then three materials, each with its icon, its
// name on the left and "held / needed" on the right.
void AddCostLines(SceneObject* boardObj, float coinY) {
    // Everything goes under "Costs" because CraftBoardParts::Bind looks for paths such as
    // "Costs/Material0/TxtValue".
    SceneObject* costs = boardObj->CreateChild("Costs");
    UiBuild::AddBox(costs, "Rule", 0, coinY + 6, kBoardW - 16, 1, MenuStyle::NIGHT_EDGE);
    // The coin's icon and name are set once here, as ShowCosts changes no more than the amount on
    // this line.
    UiBuild::AddPicture(costs, "CoinIcon", -110, coinY, OtherSpriteMaster::GetMaterialSprite(MaterialParamMaster::GetParam(MaterialId::COIN).GetPicNo()), 10, 10);
    AddLangLabel(costs, "TxtCoinName", -50, coinY, 110, 11, 8, MenuStyle::DIM_TEXT, "費用", "Price", UiText::Align::Left);
    AddLabel(costs, "TxtCoin", 50, coinY, 120, 11, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Right);
    for (int i = 0; i < CraftBoardParts::MATERIAL_NUM; ++i) {
        SceneObject* m = costs->CreateChild("Material" + std::to_string(i));
        // The lines are 11 apart below the coins: with coinY = 2 they lie at -9, -20 and -31. The
        // last one ends at -36.5, above the buttons, whose top is at -40.
        m->SetLocalPosition(0, coinY - 11.0f * (i + 1));
        UiBuild::AddPicture(m, "Icon", -110, 0, nullptr, 10, 10);
        AddLabel(m, "TxtName", -50, 0, 110, 11, 8, MenuStyle::LIGHT_TEXT);
        AddLabel(m, "TxtValue", 50, 0, 120, 11, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Right);
    }
}

// Builds what the creation and upgrade boards have in common. Board must offer POPUP_MANAGER,
// NEW_EQUIP_SCREEN and BOARD_HEIGHT. Binding and hiding are left to the caller, because the
// buttons differ and must exist before BindScreen looks them up.
template <class Board>
Board* BuildCraftBoard(SceneObject* content, const char* name, PopupManager* manager, NewEquipScreen* screen) {
    SceneObject* boardObj = content->CreateChild(name);
    Board* board = boardObj->AddComponent<Board>();
    board->POPUP_MANAGER = manager;
    board->NEW_EQUIP_SCREEN = screen;
    constexpr float top = PopupGeneralButtonList::CRAFT_BOARD_A;
    constexpr float h = Board::BOARD_HEIGHT;
    AddPanel(boardObj, "Back", 0, top - h / 2, kBoardW, h - 2);
    AddPieceTexts(boardObj, 31, 17);
    AddCostLines(boardObj, 2);
    return board;
}

void BuildCreateBoard(SceneObject* content, PopupManager* manager, NewEquipScreen* screen) {
    CreateDetailBoard* board = BuildCraftBoard<CreateDetailBoard>(content, "CreateDetailBoard", manager, screen);
    SceneObject* boardObj = board->GetObject();
    AddButton(boardObj, "BtnCreateProcess", -58, -50, 112, 20, "生産", "Create", 9);
    AddButton(boardObj, "BtnCreateAndEquip", 58, -50, 112, 20, "生産して装備", "Create & equip", 9);
    // Comes after both buttons, since a path can be bound only once its object exists.
    board->BindScreen(ScreenBinder(boardObj, "CreateDetailBoard"));
    boardObj->SetActive(false);
}

void BuildUpgradeBoard(SceneObject* content, PopupManager* manager, NewEquipScreen* screen) {
    UpgradeDetailBoard* board = BuildCraftBoard<UpgradeDetailBoard>(content, "UpgradeDetailBoard", manager, screen);
    SceneObject* boardObj = board->GetObject();
    // The upgrade buttons sit in a group of their own, unlike those of the creation board, so
    // their paths begin with "UpgradeButtons/" and they can be switched together.
    SceneObject* buttons = boardObj->CreateChild("UpgradeButtons");
    AddButton(buttons, "BtnUpgradeProcess", -58, -50, 112, 20, "強化", "Upgrade", 9);
    AddButton(buttons, "BtnUpgradeAndEquip", 58, -50, 112, 20, "強化して装備", "Upgrade & equip", 9);
    board->BindScreen(ScreenBinder(boardObj, "UpgradeDetailBoard"));
    boardObj->SetActive(false);
}

// The new piece's screen: over its own dimmer, a board with the turning
// light behind the piece, the name, the sparkling "NEW" and the lines.
NewEquipScreen* BuildNewEquipScreen(SceneObject* parent) {
    SceneObject* root = parent->CreateChild("NewEquipScreen");
    NewEquipScreen* screen = root->AddComponent<NewEquipScreen>();
    SceneObject* dim = UiBuild::AddBox(root, "ImgBack", 0, 0, 272, 482, Color(0, 0, 0, 0.7f));
    // Lets the dimmer take the presses that miss the board, so they do not reach the popup
    // beneath.
    dim->GetComponent<UiImage>()->SetRaycastTarget(true);
    SceneObject* board = root->CreateChild("Board");
    UiImage* frame = UiBuild::AddBox(board, "Frame", 0, 0, 220, 250, Color::White())->GetComponent<UiImage>();
    MenuSpriteMaster::ApplyFrame(frame, MenuSpriteMaster::FRAME_BOARD);
    // The light square below has a side of 66 and so a diagonal of about 93.3, which stays inside
    // this panel's height of 96. A larger square would stick out while turning.
    AddPanel(board, "PicBack", 0, 62, 120, 96);
    // Its diagonal fits the picture's back however it turns.
    UiBuild::AddBox(board, "ImgKurukuru", 0, 62, 66, 66, Color(1, 1, 1, 0));
    // The light: a square turned in the picture's back.
    UiImage* light = board->FindChild("ImgKurukuru")->GetComponent<UiImage>();
    light->SetColor(Color(1, 1, 1, 0));
    SceneObject* group = board->CreateChild("EquipImgGroup");
    // The same centre as the panel, so both pictures can stay at 0, 0 inside the group and be
    // moved or scaled together.
    group->SetLocalPosition(0, 62);
    UiBuild::AddPicture(group, "ImgEquipFrame", 0, 0, nullptr, 16, 16);
    UiBuild::AddPicture(group, "ImgEquipPic", 0, 0, nullptr, 16, 16);
    UiText* newText = AddLabel(board, "TxtNew", 46, 100, 40, 14, 12, MenuStyle::GOLD_TEXT, UiText::Align::Center);
    newText->SetText("NEW!");
    newText->SetOutline(true);
    KirakiraText* sparkle = newText->GetObject()->AddComponent<KirakiraText>();
    // The sparkle component sits on the text's own object but still needs to be told which text it
    // works on.
    sparkle->TXT_TARGET = newText;
    // The board is dark: its lines are light.
    AddLabel(board, "TxtName", 0, 4, 200, 16, 12, MenuStyle::GOLD_TEXT, UiText::Align::Center);
    UiText* info = AddLabel(board, "TxtInfo", 0, -52, 196, 96, 8, MenuStyle::LIGHT_TEXT, UiText::Align::Center);
    // Wraps within a width of 196, so several lines about the piece fit in one text.
    info->SetWrap(true);
    AddButton(board, "BtnClose", 0, -110, 90, 22, "閉じる", "Close", 10);
    screen->BindScreen(ScreenBinder(root, "NewEquipScreen"));
    root->SetActive(false);
    return screen;
}
} // namespace

// Expects the popup manager, its list and the header object to exist already, as it only adds
// children to them.
void BuildEquipmentScreens(MenusScene& s) {
    BuildHeroEquipInfoBoard(s.popupHeaderBoards);
    BuildShopInteriorBoard(s.popupHeaderBoards);
    // The header's back button stays over its boards.
    s.popupHeaderBoards->FindChild("BtnBack")->SetAsLastSibling();
    PopupGeneralButtonList* list = s.popups->POPUP_GENERAL_BTN_LIST;
    SceneObject* content = list->SCROLL_CONTENT;
    // Built before the craft boards because both receive a pointer to it. As a child of the
    // popup's object, added after what is already there, it is drawn over that.
    NewEquipScreen* screen = BuildNewEquipScreen(s.popups->GetObject());
    BuildEquipSetBoard(content, s.popups);
    BuildEquipmentBoard(content, s.popups);
    BuildCreateBoard(content, s.popups, screen);
    BuildUpgradeBoard(content, s.popups, screen);
    // Last, because the list looks up the four boards created just above.
    list->BindEquipmentBoards(ScreenBinder(list->GetObject(), "PopupGeneralButtonList"));
}

// Call this after BuildEquipmentScreens and once s.confirm is set, since it writes through the
// list's board pointers without a check. The set board is left out because it has no question to
// ask.
void WireEquipmentScreens(MenusScene& s) {
    PopupGeneralButtonList* list = s.popups->POPUP_GENERAL_BTN_LIST;
    list->EQUIPMENT_DETAIL_BOARD->CONFIRM_BOARD = s.confirm;
    list->CREATE_DETAIL_BOARD->CONFIRM_BOARD = s.confirm;
    list->UPGRADE_DETAIL_BOARD->CONFIRM_BOARD = s.confirm;
}
