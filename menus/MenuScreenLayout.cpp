// SPDX-License-Identifier: MIT
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "menus/ConfirmBoard.h"
#include "menus/MenuBoard.h"
#include "menus/MenusScene.h"
#include "menus/RankingAccess.h"
#include "menus/ReviewBoard.h"
#include "menus/TipsBoard.h"
#include "menus/TitleScreen.h"
#include "menus/ScreenContext.h"
#include "ui/BitmapFont.h"
#include "ui/InitEngText.h"
#include "ui/MenuSpriteMaster.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;

namespace {
// Positions count from the centre with y upwards, so the canvas reaches from -135 to 135 across
// and from -240 to 240 in height. Full-screen boxes add 2 to both sizes and so pass each edge by
// 1.
constexpr float kCanvasW = 270.0f;
constexpr float kCanvasH = 480.0f;
const Color kInk = Color::White();
const Color kGold = Color::FromBytes(255, 236, 140);

// A scene text in Japanese that shows its English form when English is chosen.
engine::UiText* AddLabel(SceneObject* parent, const char* name, float x, float y, float w, float h, const char* ja,
                         const char* en, int size, Color c = kInk) {
    engine::UiText* t = UiBuild::AddText(parent, name, x, y, w, h, ja, size, c);
    // The Japanese text is already in place; the English one waits on this component, so callers
    // give both and need not ask for the language.
    t->GetObject()->AddComponent<InitEngText>()->STR_ENG = en;
    return t;
}

// Returns the image, not its object, because callers go on to change its colour or touch setting;
// use GetObject() to hang children on it.
engine::UiImage* AddFrame(SceneObject* parent, const char* name, float x, float y, float w, float h,
                          MenuSpriteMaster::FRAME frame, Color tint = Color::White()) {
    engine::UiImage* img = UiBuild::AddBox(parent, name, x, y, w, h, tint)->GetComponent<engine::UiImage>();
    MenuSpriteMaster::ApplyFrame(img, frame);
    return img;
}

// A framed button named after its handler, with a label (and a small glyph
// on its left when given).
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h, const char* ja,
                       const char* en, int size, Color tint = Color::White(), const char* glyph = nullptr) {
    engine::UiImage* img = AddFrame(parent, name, x, y, w, h, MenuSpriteMaster::FRAME_BUTTON, tint);
    // The frame's image is what a press has to hit, so the button needs it as a touch target.
    img->SetRaycastTarget(true);
    SceneObject* o = img->GetObject();
    o->AddComponent<engine::UiButton>();
    float textX = 0.0f;
    if (glyph) {
        // The glyph sits 12 in from the left edge: on a button 128 wide its centre is at -64 + 12
        // = -52. The label then moves 7 to the right to make room.
        engine::UiText* g = UiBuild::AddText(o, "Glyph", -w * 0.5f + 12.0f, 0, 16, h, glyph, size + 2, kGold);
        // At label size 16 the glyph has size 18 in a box 16 wide, so wrapping is turned off to
        // keep it on its line.
        g->SetWrap(false);
        textX = 7.0f;
    }
    AddLabel(o, "Label", textX, 0, w - 8.0f, h, ja, en, size);
    return o;
}

// Must run after BuildMenuBoard, because the title is handed s.menu here; the power ring and the
// display group come from the scene.
void BuildTitle(MenusScene& s) {
    SceneObject* titleObj = s.canvas->CreateChild("TitleScreen");
    s.title = titleObj->AddComponent<TitleScreen>();
    SceneObject* logo = titleObj->CreateChild("LogoGroup");
    logo->SetLocalPosition(0, 138);
    // The name: gold to orange from top to bottom, with a dark outline.
    engine::UiText* name = UiBuild::AddText(logo, "Logo", 0, 0, 264, 56, "Tocklark", 46, Color::White());
    name->SetWrap(false);
    // The first two colours belong to the lower corners, the last two to the upper ones.
    name->SetVertexColors({Color::FromBytes(255, 150, 60), Color::FromBytes(255, 150, 60),
                           Color::FromBytes(255, 246, 170), Color::FromBytes(255, 246, 170)});
    UiBuild::AddText(logo, "Sub", 0, -36, 200, 22, "トクラーク", 16, Color::White());

    // The bar spans y -187 to -157. The finger, 22 high at -140, starts at -151 and so stands 6
    // above it.
    engine::UiImage* bar = UiBuild::AddBox(titleObj, "SwipeBar", 0, -172, kCanvasW + 2, 30, Color(0, 0, 0, 0.5f))
                               ->GetComponent<engine::UiImage>();
    AddLabel(bar->GetObject(), "Msg", 0, 0, 250, 24, "画面をスワイプしてスタート", "Swipe the screen to start", 13);
    engine::UiImage* finger = UiBuild::AddBox(titleObj, "Finger", 0, -140, 22, 22, Color::White())
                                  ->GetComponent<engine::UiImage>();
    MenuSpriteMaster::ApplyFrame(finger, MenuSpriteMaster::FRAME_INSET);
    UiBuild::AddText(finger->GetObject(), "Mark", 0, 0, 22, 22, "●", 14, Color::FromBytes(255, 226, 190));

    // The binder finds parts by the names given above, joined into paths. Binding therefore
    // follows the last child, and a renamed or moved part must be changed in the screen's binding
    // too.
    s.title->BindScreen(ScreenBinder(titleObj, "TitleScreen"));
    s.title->POWER_RING = s.powerRing;
    s.title->MENU_BOARD = s.menu;
    s.title->HUD_GROUP = s.top;
}

} // namespace

// Needs s.context, s.world and s.popups set beforehand, so the popup area is built first. The
// board's CONFIRM_BOARD is not set here: the confirmation board is made later, and BuildMenusScene
// connects it then.
void BuildMenuBoard(MenusScene& s) {
    SceneObject* menuObj = s.bottom->CreateChild("MenuBoard");
    s.menu = menuObj->AddComponent<MenuBoard>();

    // The dimmer of the pause menu, with its label; it holds the touches.
    engine::UiImage* back = UiBuild::AddBox(menuObj, "BackScreen", 0, 0, kCanvasW + 2, kCanvasH + 2,
                                            Color(0.02f, 0.02f, 0.08f, 0.0f))
                                ->GetComponent<engine::UiImage>();
    back->SetRaycastTarget(true);
    SceneObject* pauseObj = back->GetObject()->CreateChild("PauseLabel");
    pauseObj->SetLocalPosition(0, 120);
    auto* pause = pauseObj->AddComponent<BitmapFont>();
    SceneObject* glyph = pauseObj->CreateChild("Glyph");
    glyph->AddComponent<engine::UiImage>()->SetRaycastTarget(false);
    // The font gets this object as its template; it is inactive so that the template itself is not
    // drawn.
    glyph->SetActive(false);
    pause->TEMPLATE_IMAGE_OBJECT = glyph;
    pause->FONT_TYPE = BitmapFont::TYPE::FONT_10X12;
    pause->FONT_ALIGN = BitmapFont::ALIGN::CENTER;
    pause->SetColor(kGold);
    // With a y scale of 0 the label is flat, and so invisible, when built.
    pauseObj->SetLocalScale(3.0f, 0.0f);
    // The language is read once, while building: this label has no InitEngText to hold both forms.
    if (s.context->Eng()) {
        pause->DEFAULT_TEXT = "PAUSE";
    } else {
        // The pixel font has no kana: the Japanese word in the scalable
        // font, undoing the label's stretch.
        engine::UiText* ja = UiBuild::AddText(pauseObj, "PauseJa", 0, 0, 140, 24, "ポーズ", 20, kGold);
        // Across, 3 times 1/3 gives 1, the text's natural width. The y scale stays 1, so the word
        // still unfolds and folds with the label.
        ja->GetObject()->SetLocalScale(1.0f / 3.0f, 1.0f);
    }

    // Parent of the three button groups. The dimmer and the toggle hang on menuObj itself, so
    // moving this group leaves them in place.
    SceneObject* move = menuObj->CreateChild("MoveGroup");

    // Beginner: three big buttons on one board.
    SceneObject* beginner = move->CreateChild("BeginnerGroup");
    // The board is 146 wide, so it spans x -131 to 15 and leaves 4 to the canvas's left edge at
    // -135.
    beginner->SetLocalPosition(-58, -40);
    AddFrame(beginner, "Frame", 0, 0, 146, 168, MenuSpriteMaster::FRAME_BOARD);
    AddLabel(beginner, "Title", 0, 68, 130, 18, "メニュー", "Menu", 12, kGold);
    // The three buttons stand 46 apart and are 40 high, which leaves gaps of 6. The last ends at
    // -82, just inside the frame's lower edge at -84.
    AddButton(beginner, "BtnQuestSelect", 0, 30, 128, 40, "クエスト", "Quest", 16,
              GameConst::BTN_COLOR_SELECT_ON, "★");
    AddButton(beginner, "BtnData", 0, -16, 128, 40, "データ", "Data", 16, Color::White(), "◆");
    AddButton(beginner, "BtnOption", 0, -62, 128, 40, "設定", "Option", 16, Color::White(), "●");

    // Town: page 1 on its board; page 2 slides out from under it.
    SceneObject* town = move->CreateChild("TownGroup");
    town->SetLocalPosition(-100, -40);
    // Created before page 1 because later siblings are drawn over earlier ones. Both pages have a
    // 66 by 200 frame at the same place, so page 1 covers this one until it is moved.
    SceneObject* page2 = town->CreateChild("TownPage2");
    AddFrame(page2, "Frame", 0, 0, 66, 200, MenuSpriteMaster::FRAME_BOARD, Color::FromBytes(210, 220, 255));
    AddButton(page2, "BtnCollection", 0, 70, 58, 40, "図鑑", "Book", 12);
    AddButton(page2, "BtnRanking", 0, 26, 58, 40, "ランキング", "Ranking", 11);
    AddButton(page2, "BtnOption", 0, -18, 58, 40, "設定", "Option", 12);
    AddButton(page2, "BtnCredit", 0, -62, 58, 40, "クレジット", "Credits", 11);
    SceneObject* page1 = town->CreateChild("TownPage1");
    AddFrame(page1, "Frame", 0, 0, 66, 200, MenuSpriteMaster::FRAME_BOARD);
    // BtnQuestSelect, BtnData and BtnOption also exist in BeginnerGroup. The names may repeat
    // because the parents, and so the paths, differ.
    AddButton(page1, "BtnQuestSelect", 0, 70, 58, 40, "クエスト", "Quest", 12, GameConst::BTN_COLOR_SELECT_ON);
    AddButton(page1, "BtnEquip", 0, 26, 58, 40, "装備", "Equip", 12);
    AddButton(page1, "BtnShop", 0, -18, 58, 40, "生産", "Craft", 12);
    AddButton(page1, "BtnData", 0, -62, 58, 40, "データ", "Data", 12);
    SceneObject* pageBtn = AddButton(page1, "BtnTownPage", 0, -88, 58, 24, "", "", 10, Color::FromBytes(210, 220, 255));
    // The page button shows a symbol that serves both languages, so the label AddButton made is
    // switched off. The child's name must match the one used there.
    pageBtn->FindChild("Label")->SetActive(false);
    UiBuild::AddText(pageBtn, "Icon", 0, 0, 56, 22, "▶", 12, kGold);
    // At -112 the button, 24 high, spans -124 to -100 and hangs from the frame's lower edge. At
    // -88 it would overlap BtnData, which reaches down to -82.
    page1->FindChild("BtnTownPage")->SetLocalPosition(0, -112);

    // Pause: back to the quest or retire.
    SceneObject* quest = move->CreateChild("QuestGroup");
    quest->SetLocalPosition(-82, -20);
    AddFrame(quest, "Frame", 0, 0, 100, 120, MenuSpriteMaster::FRAME_BOARD);
    AddLabel(quest, "Title", 0, 44, 90, 18, "一時停止中", "Paused", 11, kGold);
    AddButton(quest, "BtnClose", 0, 10, 88, 40, "再開", "Resume", 14, GameConst::BTN_COLOR_SELECT_ON);
    AddButton(quest, "BtnRetire", 0, -36, 88, 40, "リタイア", "Retire", 14, Color::FromBytes(255, 150, 150));

    // The menu toggle, right under the quest display.
    SceneObject* toggle = AddButton(menuObj, "BtnOpenCloseMenuBoard", 106, 180, 52, 28, "", "", 11);
    toggle->GetComponent<engine::UiImage>()->SetColor(Color::FromBytes(230, 235, 255, 235));

    s.menu->BindScreen(ScreenBinder(menuObj, "MenuBoard"));
    s.menu->WORLD_MANAGER = s.world;
    s.menu->POPUP_MANAGER = s.popups;
    s.menu->HUD_NAME_BOARD = s.nameBoard;
    s.menu->HUD_INFO_MOVE_GROUP = s.top;
    // Static because the board keeps the pointer after this function returns; a local object would
    // leave it dangling. Building again hands out the same uploader.
    static NcmbRankingUploader uploader;
    s.menu->RANKING_UPLOADER = &uploader;
}

namespace {

void BuildTips(MenusScene& s) {
    SceneObject* tipsObj = s.canvas->CreateChild("TipsBoard");
    s.tips = tipsObj->AddComponent<TipsBoard>();
    // The board is 60 high, so it spans y -236 to -176, ending 4 above the canvas's lower edge.
    tipsObj->SetLocalPosition(0, -206);
    // The tip lies over the field without taking its touches; only its
    // button does.
    SceneObject* board = AddFrame(tipsObj, "Board", 0, 0, 262, 60, MenuSpriteMaster::FRAME_INSET,
                                  Color(1, 1, 1, 0.9f))->GetObject();
    // The text spans x -124 to 80 and the button starts at 82, so a full line does not run under
    // it.
    engine::UiText* info = UiBuild::AddText(board, "Info", -22, 0, 204, 54, "", 10, Color::FromBytes(52, 40, 30));
    info->SetAlign(engine::UiText::Align::Left);
    info->SetOutline(false);
    SceneObject* next = AddButton(board, "BtnNext", 104, 0, 44, 40, "次へ", "Next", 11);
    (void)next;
    s.tips->BindScreen(ScreenBinder(tipsObj, "TipsBoard"));
    tipsObj->SetActive(false);
}

void BuildReview(MenusScene& s) {
    SceneObject* reviewObj = s.canvas->CreateChild("ReviewBoard");
    s.review = reviewObj->AddComponent<ReviewBoard>();
    // As the first child the dimmer lies under the board, and it takes the touches so that nothing
    // behind can be pressed while the board is open.
    UiBuild::AddBox(reviewObj, "Dimmer", 0, 0, kCanvasW + 2, kCanvasH + 2, Color(0, 0, 0, 0.6f))
        ->GetComponent<engine::UiImage>()
        ->SetRaycastTarget(true);
    SceneObject* board = AddFrame(reviewObj, "Board", 0, 10, 236, 176, MenuSpriteMaster::FRAME_BOARD)->GetObject();
    AddLabel(board, "Title", 0, 66, 220, 22, "トクラークを楽しんでいますか？", "Enjoying Tocklark?", 14, kGold);
    AddLabel(board, "Msg", 0, 32, 212, 44, "よろしければストアでレビューをお願いします。次の改良の励みになります！",
             "If you like the game, a review in the store would help us make it better!", 10);
    AddButton(board, "BtnReviewYes", 0, -10, 196, 30, "レビューを書く", "Write a review", 12,
              GameConst::BTN_COLOR_SELECT_ON);
    // This button and the next are 96 wide at -50 and 50: together they span -98 to 98, the width
    // of the button above, with 4 between them.
    AddButton(board, "BtnReviewCancel", -50, -50, 96, 30, "あとで", "Later", 12);
    AddButton(board, "BtnReviewNo", 50, -50, 96, 30, "今後は表示しない", "Don't ask", 10);
    s.review->BindScreen(ScreenBinder(reviewObj, "ReviewBoard"));
    reviewObj->SetActive(false);
}

// Has no component and nothing to bind: the notice is a plain object, kept in s.resetNotice for
// other code to show and hide.
void BuildResetNotice(MenusScene& s) {
    s.resetNotice = s.canvas->CreateChild("ResetMsgBoard");
    AddFrame(s.resetNotice, "Back", 0, 40, 236, 64, MenuSpriteMaster::FRAME_BOARD, Color(1, 1, 1, 0.95f));
    AddLabel(s.resetNotice, "Msg", 0, 40, 220, 54, "ランキングのシーズンが新しくなりました。スコアは0から数え直します。",
             "A new ranking season has begun: scores count again from zero.", 11);
    s.resetNotice->SetActive(false);
}
} // namespace

// The menu board comes first because the title takes its pointer. The other four hang on the
// canvas, where each is drawn over those built before it, so changing the order changes what
// covers what.
void BuildMenuScreens(MenusScene& s) {
    BuildMenuBoard(s);
    BuildTitle(s);
    BuildTips(s);
    BuildReview(s);
    BuildResetNotice(s);
}
