// SPDX-License-Identifier: MIT
#include "engine/Resources.h"
#include "ids/GameConst.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "menus/CreditHeaderBoard.h"
#include "menus/DebugBanner.h"
#include "menus/DebugBoard.h"
#include "menus/GeneralButton.h"
#include "menus/HeroDoll.h"
#include "menus/HouseAdBoard.h"
#include "menus/MenuStyle.h"
#include "menus/MenusScene.h"
#include "menus/OptionHeaderBoard.h"
#include "menus/PopupManager.h"
#include "menus/PopupOption.h"
#include "menus/ScreenshotBanner.h"
#include "menus/TipsBoard.h"
#include "save/DebugStartOption.h"
#include "menus/ScreenContext.h"
#include "save/PlayerRecords.h"
#include "save/SystemSaveData.h"
#include "services/AdMobManager.h"
#include "services/DesktopAdSetting.h"
#include "ui/MenuSpriteMaster.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;
using engine::UiImage;
using engine::UiText;
using MenuStyle::AddFrame;

namespace {
// Builds the object trees of the option popup, the credit header, the developer tools and the
// house cards, and hands the parts to the components that drive them. BuildOptionScreens runs the
// builders in order; MenusScene carries the parents they hang from and takes back the pointers
// that other menu code needs. Object names matter as much as positions, because BindScreen looks
// parts up by path once a tree is complete. Positions are centres with y growing upwards, so a box
// of height h at y covers y - h / 2 to y + h / 2. WireOptionScreens runs later, for the one link
// that needs the tips board.
constexpr float kPanelW = PopupArea::PANEL_W;
constexpr float kHeaderH = PopupArea::HEADER_H;
constexpr float kBodyTop = PopupArea::BODY_TOP;
constexpr float kBodyBottom = PopupArea::BODY_BOTTOM;
// Positive because y grows upwards. The option body is centred between the two edges, so inside it
// the visible range runs from -kBodyH / 2 to kBodyH / 2.
constexpr float kBodyH = kBodyTop - kBodyBottom;

const Color kTrack = Color::FromBytes(70, 62, 96);
const Color kFill = Color::FromBytes(255, 184, 92);

// A label in the language of the scene being laid out.
const char* Pick(const MenusScene& s, const char* en, const char* ja) { return s.context->Eng() ? en : ja; }

// The box is centred on x, y and the alignment moves the text only inside it, so a left-aligned
// label begins at x - w / 2. The text component is returned for callers that go on to change
// wrapping or add parts to its object.
UiText* AddLabel(SceneObject* parent, const char* name, float x, float y, float w, float h, int size, Color c,
                 const std::string& text = "", UiText::Align align = UiText::Align::Left) {
    UiText* t = UiBuild::AddText(parent, name, x, y, w, h, text, size, c);
    t->SetOutline(false);
    t->SetAlign(align);
    return t;
}

// A push button in the popups' style: framed face, a label group that sinks
// while held.
SceneObject* AddButton(SceneObject* parent, const char* name, float x, float y, float w, float h,
                       const std::string& label, int size, Color tint = Color::White()) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    UiImage* img = o->AddComponent<UiImage>();
    img->SetSize(w, h);
    img->SetColor(tint);
    MenuSpriteMaster::ApplyFrame(img, MenuSpriteMaster::FRAME_BUTTON);
    o->AddComponent<GeneralButton>();
    // The text hangs under this group and not under the button itself, so it can move on its own
    // while the face stays put.
    SceneObject* labels = o->CreateChild("LabelGroup");
    // Kept a little inside the face: a 66 by 20 button gets a text box of 62 by 18.
    AddLabel(labels, "TxtLabel", 0, 0, w - 4, h - 2, size, MenuStyle::DARK_TEXT, label, UiText::Align::Center);
    return o;
}

// A slider: a dark track, the filled part, a round-ish handle.
engine::UiSlider* AddSlider(SceneObject* parent, const char* name, float x, float y, float w, float min, float max) {
    SceneObject* o = parent->CreateChild(name);
    o->SetLocalPosition(x, y);
    auto* slider = o->AddComponent<engine::UiSlider>();
    // The touch area is 20 high although the track drawn is only 6, which makes the thin line easy
    // to grab.
    slider->SetSize(w, 20);
    slider->SetRaycastTarget(true);
    // Later children are drawn over earlier ones, so the order track, fill, handle has to stay.
    UiBuild::AddBox(o, "Track", 0, 0, w, 6, kTrack);
    SceneObject* fillObj = UiBuild::AddBox(o, "Fill", 0, 0, w, 6, kFill);
    UiImage* fill = fillObj->GetComponent<UiImage>();
    // The fill image has the full width of the track and is revealed from the left, so its size
    // and position need not change with the value.
    fill->SetFillMethod(UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Left);
    slider->FILL = fill;
    UiImage* handle = AddFrame(o, "Handle", 0, 0, 12, 18, MenuSpriteMaster::FRAME_BUTTON);
    slider->HANDLE = handle->GetObject();
    slider->SetRange(min, max, true);
    return slider;
}

// A section: its title over a light inset.
SceneObject* AddSection(SceneObject* body, const char* name, float top, float h, const char* title) {
    SceneObject* o = body->CreateChild(name);
    // top is the section's upper edge, while a frame is placed by its centre, hence the half
    // height. With top 100 and h 118 the inset is centred at 41 and reaches down to -18. The
    // section's object gets no position of its own, so its rows are placed in the body's
    // coordinates.
    AddFrame(o, "Inset", 0, top - h / 2, kPanelW - 16, h, MenuSpriteMaster::FRAME_INSET);
    AddLabel(o, "TxtTitle", -6, top - 9, kPanelW - 40, 12, 9, MenuStyle::SOFT_TEXT, title);
    return o;
}

// Puts a caption and an initially empty value on one line. The value object takes valueName and
// the caption adds "Label" to it, so VolumeBgmValue stands beside VolumeBgmValueLabel and a lookup
// by path can't mix them up. The caption covers x from -117 to 13 and the value 43 to 113, so
// neither runs into the other.
void AddValueRow(SceneObject* section, const char* label, const char* valueName, float y) {
    AddLabel(section, (std::string(valueName) + "Label").c_str(), -52, y, 130, 14, 10, MenuStyle::DARK_TEXT, label);
    AddLabel(section, valueName, 78, y, 70, 14, 10, MenuStyle::DARK_TEXT, "", UiText::Align::Right);
}

// Builds the name board under the shared header parent and leaves it inactive. The input and the
// hero doll must exist before BindScreen, which finds them by path.
void BuildOptionHeader(MenusScene& s) {
    SceneObject* o = s.popupHeaderBoards->CreateChild("OptionHeaderBoard");
    auto* board = o->AddComponent<OptionHeaderBoard>();
    AddFrame(o, "Inset", 0, 0, kPanelW - 12, kHeaderH - 12, MenuSpriteMaster::FRAME_INSET);
    AddLabel(o, "TxtNameTitle", -44, 34, 150, 12, 9, MenuStyle::SOFT_TEXT, Pick(s, "Your name", "なまえ"));
    AddFrame(o, "InputFace", -38, 14, 160, 24, MenuSpriteMaster::FRAME_BUTTON);
    // The input shows its text itself, over the face.
    UiText* shown = AddLabel(o, "InputName", -38, 14, 150, 20, 11, MenuStyle::DARK_TEXT);
    // The input has one line, so a long name must not break onto a second one.
    shown->SetWrap(false);
    // The input component shares the text's object, so the path "InputName" leads to it. It is
    // sized like the 160 by 24 face, not like the smaller text box, so that a tap near the border
    // counts too.
    auto* field = shown->GetObject()->AddComponent<engine::UiTextInput>();
    field->SetSize(160, 24);
    field->SetRaycastTarget(true);
    AddLabel(o, "TxtNameHint", -38, -8, 160, 20, 8, MenuStyle::SOFT_TEXT,
             Pick(s, "Tap to type. Up to 16 characters; an empty name becomes \"Player\".",
                  "タップして入力（16文字まで）。空のときは「トクラークさん」になります。"));
    BuildHeroDoll(o, 1.5f);
    board->BindScreen(ScreenBinder(o, "OptionHeaderBoard"));
    o->SetActive(false);
}

// Follows the option header's pattern: build the children, bind them by name, hide the board.
// TxtVersion is left empty here.
void BuildCreditHeader(MenusScene& s) {
    SceneObject* o = s.popupHeaderBoards->CreateChild("CreditHeaderBoard");
    auto* board = o->AddComponent<CreditHeaderBoard>();
    AddFrame(o, "Inset", 0, 0, kPanelW - 12, kHeaderH - 12, MenuSpriteMaster::FRAME_INSET);
    AddLabel(o, "TxtTitle", -12, 30, 220, 18, 16, MenuStyle::DARK_TEXT, "Tocklark", UiText::Align::Center);
    AddLabel(o, "TxtVersion", -12, 12, 220, 12, 9, MenuStyle::SOFT_TEXT, "", UiText::Align::Center);
    // The three buttons are 66 wide and their centres 70 apart, which leaves gaps of 4.
    AddButton(o, "BtnPrivacyPolicy", -88, -5, 66, 20, Pick(s, "Privacy", "プライバシー"), 9);
    AddButton(o, "BtnCheckUpdate", -18, -5, 66, 20, Pick(s, "Store page", "ストア"), 9);
    SceneObject* share = AddButton(o, "BtnTweet", 52, -5, 66, 20, Pick(s, "Share", "シェア"), 9,
                                   Color::FromBytes(190, 226, 255));
    BuildHeroDoll(o, 1.5f);
    board->BindScreen(ScreenBinder(o, "CreditHeaderBoard"));
    // Kept in the scene so that other menu code reaches the share button without knowing its path.
    s.shareButton = share;
    o->SetActive(false);
}

// Called by BuildOptionBody when the developer menu is allowed. The caption banner is stored as a
// pointer at once, so it has to be built before this board.
DebugBoard* BuildDebugBoard(const MenusScene& s, SceneObject* body, ScreenshotBanner* banner) {
    SceneObject* o = body->CreateChild("DebugBoard");
    auto* board = o->AddComponent<DebugBoard>();
    board->SCREENSHOT_BANNER = banner;
    SceneObject* b = o->CreateChild("Board");
    UiImage* back = AddFrame(b, "Frame", 0, 0, kPanelW - 8, kBodyH - 8, MenuSpriteMaster::FRAME_BOARD);
    // The frame takes touches, so that a press between the buttons does not reach the option
    // controls beneath.
    back->SetRaycastTarget(true);
    AddLabel(b, "TxtTitle", 0, kBodyH / 2 - 20, 200, 14, 11, MenuStyle::LIGHT_TEXT, Pick(s, "Developer", "開発者メニュー"),
             UiText::Align::Center);
    struct Item { const char* name; const char* en; const char* ja; };
    // The order here is the order on screen, from the top down. The names serve the path lookup in
    // BindScreen; the two labels can change freely.
    const Item items[] = {
        {"BtnDebugFlg", "Debug flag", "デバッグフラグ"},
        {"BtnSwitchLang", "Switch language", "言語を切り替え"},
        {"BtnPreparePicture", "Prepare picture", "撮影用データ"},
        {"BtnPrepareMovie", "Prepare movie", "動画用データ"},
        {"BtnTest", "Test stars", "テスト"},
        {"BtnHideBanner", "Hide banner", "バナーを隠す"},
        {"BtnDeleteSaveData", "Delete save data", "セーブデータ削除"},
        {"BtnScreenshotBanner", "Caption banner", "キャプション"},
        {"BtnCloseDebugBoard", "Close", "閉じる"},
    };
    // Rows are 26 high and 32 apart, a gap of 6. The first is centred 46 below the body's top edge
    // and the ninth 46 + 8 * 32 = 302 below it, so another entry needs 32 more units of body
    // height.
    float y = kBodyH / 2 - 46;
    for (const Item& it : items) {
        AddButton(b, it.name, 0, y, 200, 26, Pick(s, it.en, it.ja), 10);
        y -= 32;
    }
    board->BindScreen(ScreenBinder(o, "DebugBoard"));
    o->SetActive(false);
    return board;
}

// Lays out the option popup and registers it with the popup manager. debugBoard is written only
// when the developer menu is allowed, so the caller has to start it at null.
void BuildOptionBody(MenusScene& s, DebugBoard*& debugBoard, ScreenshotBanner* banner) {
    SceneObject* body = s.popupBodies->CreateChild("PopupOption");
    body->SetLocalPosition(0, (kBodyTop + kBodyBottom) / 2);
    auto* popup = body->AddComponent<PopupOption>();
    popup->POPUP_MANAGER = s.popups;
    popup->POWER_RING = s.powerRing;
    popup->WORLD_MANAGER = s.world;
    AddFrame(body, "Frame", 0, 0, kPanelW, kBodyH, MenuSpriteMaster::FRAME_BOARD);
    // Leaves a margin of 8 under the frame's upper edge; everything down to the last section is
    // measured from here.
    const float top = kBodyH / 2 - 8;

    SceneObject* sling = AddSection(body, "Sling", top, 118, Pick(s, "Sling", "ひっぱり操作"));
    AddValueRow(sling, Pick(s, "Pull direction", "ひっぱる方向"), "TxtPullDirValue", top - 26);
    // The two buttons are 104 wide at -58 and 58, so they meet with a gap of 12. Their labels are
    // empty at this point.
    AddButton(sling, "BtnPullDirBackward", -58, top - 48, 104, 24, "", 10);
    AddButton(sling, "BtnPullDirForward", 58, top - 48, 104, 24, "", 10);
    AddValueRow(sling, Pick(s, "Pull length", "ひっぱる長さ"), "PullLengthValue", top - 74);
    // The limits come from the save record's own constants, so the slider's ends match the range
    // kept there.
    AddSlider(sling, "SliderPullLength", 0, top - 96, 200, SystemSaveData::MIN_PULL_LENGTH,
              SystemSaveData::MAX_PULL_LENGTH);

    // A section starts at the previous one's top less that one's height and a gap of 8: 118 + 8 =
    // 126 here, 104 + 8 = 112 for the next. A change to a section's height needs the same change
    // in these offsets.
    const float soundTop = top - 126;
    SceneObject* sound = AddSection(body, "Sound", soundTop, 104, Pick(s, "Sound", "サウンド"));
    AddValueRow(sound, Pick(s, "Music", "BGM 音量"), "VolumeBgmValue", soundTop - 26);
    AddSlider(sound, "SliderVolumeBgm", 0, soundTop - 44, 200, 0, GameConst::MAX_VOLUME_VALUE);
    AddValueRow(sound, Pick(s, "Effects", "効果音 音量"), "VolumeSeValue", soundTop - 64);
    AddSlider(sound, "SliderVolumeSe", 0, soundTop - 82, 200, 0, GameConst::MAX_VOLUME_VALUE);

    const float otherTop = soundTop - 112;
    const bool developer = DebugStartOption::IsDeveloperMenuAllowed();
    // The extra 32 makes room for the developer button, whose lower edge lies 74 below otherTop.
    // Without it the house-card row ends 39 below, inside the 58.
    SceneObject* other = AddSection(body, "Other", otherTop, developer ? 90 : 58, Pick(s, "Other", "その他"));
    AddLabel(other, "TxtAdCardsLabel", -52, otherTop - 28, 130, 24, 9, MenuStyle::DARK_TEXT,
             Pick(s, "House cards (our tips and art in place of advertising)", "お知らせカード（広告の代わりのヒント）"));
    AddButton(other, "BtnAdCards", 78, otherTop - 28, 72, 22, "", 9);
    if (developer) {
        AddButton(other, "BtnOpenDebugBoard", 0, otherTop - 62, 200, 24, Pick(s, "Developer menu", "開発者メニュー"),
                  10, Color::FromBytes(255, 210, 200));
        debugBoard = BuildDebugBoard(s, body, banner);
        popup->DEBUG_BOARD = debugBoard;
    }
    // Taking the midpoint off kBodyBottom turns it into the body's own coordinates, where it
    // equals -kBodyH / 2. With edges at 80 and -120 the midpoint is -20, the lower edge becomes
    // -100 and the hint is centred at -76.
    AddLabel(body, "TxtHint", 0, kBodyBottom - (kBodyTop + kBodyBottom) / 2 + 24, kPanelW - 28, 24, 8, MenuStyle::DIM_TEXT,
             Pick(s, "Volumes change at once. The sling and your name are kept when you close.",
                  "音量はすぐに変わります。ひっぱり操作と名前は閉じたときに保存されます。"),
             UiText::Align::Center);
    // Comes after the sections and the optional developer button, since the lookup works on the
    // children present at this moment.
    popup->BindScreen(ScreenBinder(body, "PopupOption"));
    body->SetActive(false);
    s.popups->POPUP_OPTION = popup;
}

// Hangs from the canvas and not from the option popup, so that it can stay up when the popup
// closes.
ScreenshotBanner* BuildScreenshotBanner(MenusScene& s) {
    SceneObject* o = UiBuild::AddBox(s.canvas, "ScreenshotBanner", 0, 206, 270, 40, Color(0.08f, 0.06f, 0.16f, 0.82f));
    // The whole strip acts as the button, so its image has to take touches.
    o->GetComponent<UiImage>()->SetRaycastTarget(true);
    o->AddComponent<engine::UiButton>();
    auto* banner = o->AddComponent<ScreenshotBanner>();
    UiText* t = UiBuild::AddText(o, "TxtMsg", 0, 0, 260, 36, "", 16, MenuStyle::GOLD_TEXT);
    t->SetAlign(UiText::Align::Center);
    banner->BindScreen(ScreenBinder(o, "ScreenshotBanner"));
    o->SetActive(false);
    return banner;
}

// Sets TEXT_DEBUG directly, without a path lookup.
void BuildDebugBanner(MenusScene& s) {
    SceneObject* o = s.canvas->CreateChild("DebugBanner");
    auto* banner = o->AddComponent<DebugBanner>();
    UiText* t = UiBuild::AddText(o, "TextDebug", -104, 232, 60, 12, "", 8, Color::FromBytes(120, 255, 140));
    t->SetAlign(UiText::Align::Left);
    banner->TEXT_DEBUG = t;
    // Only the text is hidden. The object holding DebugBanner stays active, so the component can
    // bring the text back.
    t->GetObject()->SetActive(false);
}

// The house cards lie in the popup manager's object, over its popups.
void BuildHouseAds(MenusScene& s) {
    SceneObject* o = s.popups->GetObject()->CreateChild("HouseAdBoard");
    auto* board = o->AddComponent<HouseAdBoard>();
    board->POPUP_MANAGER = s.popups;
    // Read once: the fixed captions below are in the language in force while the scene is laid
    // out.
    const bool eng = s.context->Eng();

    // The tip wraps onto a second line rather than running off the edge.
    SceneObject* banner = UiBuild::AddBox(o, "Banner", 0, -228, 270, 24, Color(0.10f, 0.08f, 0.20f, 0.88f));
    // The tag says what the strip holds; the tip beside it needs no prefix.
    UiBuild::AddBox(banner, "Tag", -119, 0, 26, 12, Color::FromBytes(255, 184, 92));
    AddLabel(banner, "TxtTag", -119, 0, 26, 12, 7, MenuStyle::DARK_TEXT, eng ? "TIP" : "ヒント", UiText::Align::Center);
    // The text box runs from -101 to 133, clear of the tag, which ends at -106, and inside the
    // strip's edge at 135.
    UiText* tip = AddLabel(banner, "TxtBanner", 16, 0, 234, 22, 7, MenuStyle::LIGHT_TEXT);
    tip->SetWrap(true);
    // Banner, Interstitial and Video are each hidden by themselves while the board's object stays
    // active, so that they can be shown independently.
    banner->SetActive(false);

    SceneObject* inter = o->CreateChild("Interstitial");
    // A dimmed backdrop that lets touches through: the card never holds up play.
    UiBuild::AddBox(inter, "Dim", 0, 0, 272, 482, Color(0, 0, 0, 0.45f))->GetComponent<UiImage>()->SetRaycastTarget(false);
    AddFrame(inter, "Frame", 0, 10, 220, 250, MenuSpriteMaster::FRAME_BOARD);
    AddLabel(inter, "TxtTitle", 0, 116, 200, 18, 14, MenuStyle::GOLD_TEXT, "Tocklark", UiText::Align::Center);
    AddLabel(inter, "TxtKind", 0, 100, 200, 12, 8, MenuStyle::LIGHT_TEXT,
             eng ? "A card from the makers of this game" : "開発チームからのお知らせ", UiText::Align::Center);
    AddFrame(inter, "PicFrame", 0, 50, 120, 76, MenuSpriteMaster::FRAME_INSET);
    const engine::SpriteSheet* king = engine::Resources::LoadSheet("Sprites/Ui/king20x20");
    // A missing or empty sheet gives a null sprite, so the first element is never taken from an
    // empty list.
    UiBuild::AddPicture(inter, "Pic", -26, 50, king && !king->sprites.empty() ? &king->sprites[0] : nullptr, 44, 44);
    SceneObject* doll = inter->CreateChild("Doll");
    doll->SetLocalPosition(26, 50);
    // Dressed from the session's hero status as it is at layout. The doll gets a plain pointer;
    // the shared ownership stays with the session.
    BuildHeroDoll(doll, 1.6f)->InitHeroDoll(s.context->Records().Session().mHeroStatusData.get());
    AddFrame(inter, "TipFrame", 0, -20, 196, 52, MenuSpriteMaster::FRAME_INSET);
    AddLabel(inter, "TxtTip", 0, -20, 186, 46, 9, MenuStyle::DARK_TEXT);
    AddLabel(inter, "TxtCount", 0, -58, 200, 12, 8, MenuStyle::LIGHT_TEXT, "", UiText::Align::Center);
    AddButton(inter, "BtnCloseHouseAd", 0, -90, 120, 26, eng ? "Close" : "閉じる", 11);
    inter->SetActive(false);

    SceneObject* video = o->CreateChild("Video");
    UiImage* dim = UiBuild::AddBox(video, "Dim", 0, 0, 272, 482, Color(0, 0, 0, 0.55f))->GetComponent<UiImage>();
    // Unlike the interstitial's backdrop this one takes touches, so nothing beneath can be pressed
    // while the reward card is up.
    dim->SetRaycastTarget(true);
    AddFrame(video, "Frame", 0, 0, 224, 230, MenuSpriteMaster::FRAME_BOARD);
    AddLabel(video, "TxtTitle", 0, 96, 200, 16, 12, MenuStyle::GOLD_TEXT, eng ? "Reward card" : "ごほうびカード",
             UiText::Align::Center);
    AddLabel(video, "TxtKind", 0, 80, 200, 12, 8, MenuStyle::LIGHT_TEXT,
             eng ? "Our own card: no third party, no tracking" : "自作のカードです（外部広告なし）",
             UiText::Align::Center);
    AddFrame(video, "CountFrame", 0, 44, 56, 48, MenuSpriteMaster::FRAME_INSET);
    AddLabel(video, "TxtCount", 0, 44, 52, 44, 26, MenuStyle::DARK_TEXT, "", UiText::Align::Center);
    AddFrame(video, "TipFrame", 0, -18, 200, 56, MenuSpriteMaster::FRAME_INSET);
    AddLabel(video, "TxtTip", 0, -18, 190, 50, 9, MenuStyle::DARK_TEXT);
    AddLabel(video, "TxtNote", 0, -56, 200, 14, 8, MenuStyle::LIGHT_TEXT,
             eng ? "The quest's materials double when it ends." : "終わるとクエストの素材が２倍になります。",
             UiText::Align::Center);
    AddButton(video, "BtnSkipVideo", 0, -86, 120, 26, eng ? "Skip" : "スキップ", 11);
    video->SetActive(false);

    board->BindScreen(ScreenBinder(o, "HouseAdBoard"));
    // The manager is a singleton while the board belongs to this scene. Each layout therefore puts
    // its own board in as provider, after the player's setting for showing cards has been applied.
    AdMobManager& ads = AdMobManager::Instance();
    ads.SetAdsEnabled(DesktopAdSetting::ShowCards());
    ads.SetProvider(board);
}
} // namespace

// Needs the canvas, the popup manager, its header, board and body parents, the power ring and the
// world in s beforehand, because the builders copy or use those pointers at once. The caption
// banner comes before the option body, whose developer board keeps a pointer to it.
void BuildOptionScreens(MenusScene& s) {
    BuildOptionHeader(s);
    BuildCreditHeader(s);
    ScreenshotBanner* caption = nullptr;
    const bool developer = DebugStartOption::IsDeveloperMenuAllowed();
    // Without the developer menu the caption stays null. BuildOptionBody asks the same question
    // and then builds no board that would use it.
    if (developer) caption = BuildScreenshotBanner(s);
    DebugBoard* debugBoard = nullptr;
    BuildOptionBody(s, debugBoard, caption);
    if (developer) BuildDebugBanner(s);
    BuildHouseAds(s);
    // The header's back button stays over the boards added here.
    s.popupHeader->FindChild("BtnBack")->SetAsLastSibling();
}

// Call after BuildOptionScreens and once s.tips is set. The lookup has no null checks, so the
// object name must stay the one given in BuildHouseAds.
void WireOptionScreens(MenusScene& s) {
    s.popups->GetObject()->FindChild("HouseAdBoard")->GetComponent<HouseAdBoard>()->TIPS_BOARD = s.tips->GetObject();
}
