// SPDX-License-Identifier: MIT
#include "menus/MenuBoard.h"

#include "battle/FinishCurtain.h"
#include "battle/HudNameBoard.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamData.h"
#include "menus/PopupManager.h"
#include "menus/RankingAccess.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/BitmapFont.h"
#include "ui/ScreenBinder.h"

namespace {
// Slides the menu, the dimmer and the quest display between open and closed, and switches between
// the beginner, town and quest button groups. Two countdowns drive the motion: Update lowers them,
// and the positions are computed from the time left and from flags that already name the target
// state, so a flag is set before its slide is drawn. SetPauseFlg chooses the mode and the buttons'
// hide distance, so it belongs before opening. Most buttons hand over to PopupManager; retiring
// acts on the hero's HP instead.
void SetX(engine::SceneObject* o, float x) {
    const auto& p = o->GetLocalPosition();
    o->SetLocalPosition(x, p.y, p.z);
}
// Replaces the alpha alone, so the image keeps its tint.
void SetOpacity(engine::UiImage* img, float a) {
    engine::Color c = img->GetColor();
    c.a = a;
    img->SetColor(c);
}
// Scales the label vertically: 0 squashes it flat, 1 is full height.
void SetHeight(BitmapFont* font, float h) {
    const auto& s = font->GetObject()->GetLocalScale();
    font->GetObject()->SetLocalScale(s.x, h, s.z);
}
} // namespace

void MenuBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);

    b.Button("BtnOpenCloseMenuBoard", this, &MenuBoard::BtnOpenCloseMenuBoard);
    // The beginner and town groups share handlers; SetPauseFlg shows just one group at a time.
    b.Button("MoveGroup/BeginnerGroup/BtnQuestSelect", this, &MenuBoard::BtnQuestSelect);
    b.Button("MoveGroup/BeginnerGroup/BtnData", this, &MenuBoard::BtnData);
    b.Button("MoveGroup/BeginnerGroup/BtnOption", this, &MenuBoard::BtnOption);
    b.Button("MoveGroup/TownGroup/TownPage1/BtnQuestSelect", this, &MenuBoard::BtnQuestSelect);
    b.Button("MoveGroup/TownGroup/TownPage1/BtnEquip", this, &MenuBoard::BtnEquip);
    b.Button("MoveGroup/TownGroup/TownPage1/BtnShop", this, &MenuBoard::BtnShop);
    b.Button("MoveGroup/TownGroup/TownPage1/BtnData", this, &MenuBoard::BtnData);
    b.Button("MoveGroup/TownGroup/TownPage1/BtnTownPage", this, &MenuBoard::BtnTownPage);
    b.Button("MoveGroup/TownGroup/TownPage2/BtnCollection", this, &MenuBoard::BtnCollection);
    b.Button("MoveGroup/TownGroup/TownPage2/BtnRanking", this, &MenuBoard::BtnRanking);
    b.Button("MoveGroup/TownGroup/TownPage2/BtnOption", this, &MenuBoard::BtnOption);
    b.Button("MoveGroup/TownGroup/TownPage2/BtnCredit", this, &MenuBoard::BtnCredit);
    b.Button("MoveGroup/QuestGroup/BtnRetire", this, &MenuBoard::BtnRetire);
    b.Button("MoveGroup/QuestGroup/BtnClose", this, &MenuBoard::BtnClose);
}

float MenuBoard::GetHideDistance() const {
    // Negative because the buttons hide to the left: -160 for a beginner, else -105. The beginner
    // flag counts in a quest as well.
    return -(mBeginnerFlg ? BEGINNER_BOARD_HIDE_DISTANCE : MENU_BOARD_HIDE_DISTANCE);
}

void MenuBoard::SetPauseFlg(bool flg) {
    mPauseFlg = flg;
    // Read again on each call, so a first star changes the town's layout the next time the mode is
    // set.
    mBeginnerFlg = CONTEXT->Records().Stars().GetStarNum(1, 1) <= 0;
    if (flg) {
        BEGINNER_BTN_GROUP->SetActive(false);
        TOWN_BTN_GROUP->SetActive(false);
        QUEST_BTN_GROUP->SetActive(true);
    } else {
        BEGINNER_BTN_GROUP->SetActive(mBeginnerFlg);
        TOWN_BTN_GROUP->SetActive(!mBeginnerFlg);
        QUEST_BTN_GROUP->SetActive(false);
        mTownPageExFlg = false;
        mPageChangeCount = 0.0f;
        // Page 2 is put back directly: with the page count at 0, Update would not move it.
        SetX(TOWN_PAGE_2, 0.0f);
        IMG_TOWN_PAGE_EX_BTN_ICON->SetText(PIC_PAGE_EX_OPEN);
    }
    RefreshToggle();
}

bool MenuBoard::IsQuestOver() const {
    if (WORLD_MANAGER->IsFinished() || WORLD_MANAGER->mQuestTimer <= 0.0f || WORLD_MANAGER->mDeathSlowCount > 0.0f)
        return true;
    if (WORLD_MANAGER->FINISH_CURTAIN->IsOpenCurtain()) return true;
    const HeroStatusData* status = WORLD_MANAGER->GetHeroStatus();
    // A missing status does not count as over. HP of 0 or below does, which includes the -1 that
    // RetireProcess sets.
    return status && status->mNowHp <= 0;
}

void MenuBoard::OpenMenuBoard(bool instant) {
    // A normal call is ignored while the board slides; an instant one cuts the slide short.
    if (!instant && IsScreenAction()) return;
    // A quest that has ended has no pause menu: its result is on the way.
    if (mPauseFlg && IsQuestOver()) return;
    mOpenFlg = true;
    GetObject()->SetActive(true);
    TOWN_BTN_GROUP->SetLocalScale(1.0f, 1.0f);
    // Ends a page slide still under way, so page 2 stands at its final place when the board
    // appears.
    mPageChangeCount = 0.0f;
    ApplyPagePosition();
    mScreenActionCount = instant ? 0.0f : SCREEN_ACTION_TIME;
    IMG_MENU_BACK_SCREEN->GetObject()->SetActive(mPauseFlg);
    SetOpacity(IMG_MENU_BACK_SCREEN, 0.0f);
    SetHeight(BF_PAUSE, 0.0f);
    // Draws the first frame now: ratio 1 is the start of the slide, and an instant opening passes
    // 0, its end.
    UpdateScreenActionState(mScreenActionCount / SCREEN_ACTION_TIME);
    RefreshToggle();
}

void MenuBoard::CloseMenuBoard(bool instant) {
    if (!instant && IsScreenAction()) return;
    mOpenFlg = false;
    mScreenActionCount = instant ? 0.0f : SCREEN_ACTION_TIME;
    UpdateScreenActionState(mScreenActionCount / SCREEN_ACTION_TIME);
    if (mTownPageExFlg) {
        mTownPageExFlg = false;
        // An extended page folds back in 0.25 s, within the 0.3 s that a sliding close takes.
        mPageChangeCount = PAGE_CHANGE_TIME;
    }
    const WeaponParamData* weapon = nullptr;
    if (auto status = WorldSaveLink::GetShareHeroStatusData())
        weapon = status->GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
    // Without a status or a weapon parameter the name board gets weapon type ZERO.
    HUD_NAME_BOARD->InitHudNameBoard(weapon ? weapon->GetWeaponTypeId() : WeaponTypeId::ZERO,
                                     WorldSaveLink::GetPlayerName());
    RefreshToggle();
}

// The ratio r is the share of time left, from 1 down to 0, and each half of the slide moves
// different parts. Both halves must agree at r = 0.5, or the parts would jump there.
void MenuBoard::UpdateScreenActionState(float r) {
    const float d = GetHideDistance();
    // Progress of the first half: 0 at r = 1, 0.5 at r = 0.75 and 1 at r = 0.5.
    const float a = 1.0f - 2.0f * (r - 0.5f);
    float dimmer, hudY, label, x;
    if (mOpenFlg) {
        // Opening, first half: the buttons wait outside while the screen darkens. At r = 0.75 the
        // dimmer is at 0.39 and the display has moved 35 of its 70.
        if (r > 0.5f) {
            label = 0.0f;
            x = d;
            dimmer = BACK_SCREEN_OPACITY * a;
            hudY = HUD_INFO_HIDE_DISTANCE * a;
        } else {
            dimmer = BACK_SCREEN_OPACITY;
            hudY = HUD_INFO_HIDE_DISTANCE;
            // Second half: the label grows and the buttons come in. At r = 0.25 the label is at
            // half height and the town's buttons are at -52.5; at r = 0 they rest at 0.
            label = 1.0f - 2.0f * r;
            x = 2.0f * r * d;
        }
    } else {
        // Closing runs the other way round: the buttons leave first, at -52.5 when r = 0.75, under
        // a full dimmer.
        if (r > 0.5f) {
            dimmer = BACK_SCREEN_OPACITY;
            label = 1.0f;
            hudY = HUD_INFO_HIDE_DISTANCE;
            x = a * d;
        } else {
            // Then the dimmer, label and display go back together, all at half when r = 0.25.
            x = d;
            dimmer = BACK_SCREEN_OPACITY * 2.0f * r;
            label = 2.0f * r;
            hudY = HUD_INFO_HIDE_DISTANCE * 2.0f * r;
        }
    }
    SetX(MENU_BOARD_MOVE_GROUP, x);
    SetOpacity(IMG_MENU_BACK_SCREEN, dimmer);
    SetHeight(BF_PAUSE, label);
    // Only this board's share of the display's height changes; the scene
    // may have placed the display lower on long phones.
    const auto& p = HUD_INFO_MOVE_GROUP->GetLocalPosition();
    // Takes off the share added last time and adds the new one: at y = -20 with an old share of
    // 35, a new share of 70 gives 15.
    HUD_INFO_MOVE_GROUP->SetLocalPosition(p.x, p.y - mHudOffsetY + hudY, p.z);
    mHudOffsetY = hudY;
    // The dimmer object goes only at the very end of closing, since it is still fading through the
    // second half.
    if (!mOpenFlg && r <= 0.0f) IMG_MENU_BACK_SCREEN->GetObject()->SetActive(false);
}

void MenuBoard::Update(float deltaTime) {
    if (mScreenActionCount > 0.0f) {
        mScreenActionCount -= deltaTime;
        // Clamped so that the last step is drawn with exactly 0, which puts every part on its end
        // position.
        if (mScreenActionCount < 0.0f) mScreenActionCount = 0.0f;
        UpdateScreenActionState(mScreenActionCount / SCREEN_ACTION_TIME);
    }
    if (mPageChangeCount > 0.0f) {
        mPageChangeCount -= deltaTime;
        if (mPageChangeCount < 0.0f) {
            mPageChangeCount = 0.0f;
            // The icon turns when the slide runs out, not at the tap.
            IMG_TOWN_PAGE_EX_BTN_ICON->SetText(mTownPageExFlg ? PIC_PAGE_EX_CLOSE : PIC_PAGE_EX_OPEN);
        }
        ApplyPagePosition();
    }
}

void MenuBoard::ApplyPagePosition() {
    // The factor 4 below is 1 / PAGE_CHANGE_TIME, so the two must change together. With 0.1 s
    // left, page 2 is at 65 * 0.6 = 39 on its way out and at 65 * 0.4 = 26 on its way back.
    const float c = mPageChangeCount;
    float x;
    if (c <= 0.0f) x = mTownPageExFlg ? TOWN_PAGE_2_HIDE_DISTANCE : 0.0f;
    else if (mTownPageExFlg) x = TOWN_PAGE_2_HIDE_DISTANCE * (1.0f - 4.0f * c);
    else x = TOWN_PAGE_2_HIDE_DISTANCE * 4.0f * c;
    SetX(TOWN_PAGE_2, x);
}

void MenuBoard::RefreshToggle() {
    // Always there in a quest (the pause button); in the town only while the
    // board is away.
    BTN_OPEN_CLOSE->SetActive(mPauseFlg || !mOpenFlg);
    bool eng = CONTEXT->Eng();
    // Depends on both the mode and the open flag, so whatever changes either one has to call this
    // afterwards.
    TXT_OPEN_CLOSE->SetText(mPauseFlg ? (mOpenFlg ? "▶" : "II") : (eng ? "MENU" : "メニュー"));
}

void MenuBoard::BtnOpenCloseMenuBoard() {
    if (mOpenFlg) {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
        CloseMenuBoard(false);
    } else if (mPauseFlg && IsQuestOver()) {
        // OpenMenuBoard would refuse silently here, so the refusal gets its own sound.
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
    } else {
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
        OpenMenuBoard(false);
    }
}

namespace {
// A button of the board that opens something: nothing at all while the
// board slides.
template <class F> void Act(const MenuBoard& board, F open) {
    if (board.IsScreenAction()) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    open();
}
} // namespace

void MenuBoard::BtnData() { Act(*this, [this] { POPUP_MANAGER->OpenPopupData(); }); }
void MenuBoard::BtnEquip() { Act(*this, [this] { POPUP_MANAGER->OpenPopupSelectEquipSet(); }); }
void MenuBoard::BtnQuestSelect() { Act(*this, [this] { POPUP_MANAGER->OpenPopupSelectQuestRank(); }); }
void MenuBoard::BtnShop() { Act(*this, [this] { POPUP_MANAGER->OpenPopupSelectShop(); }); }
void MenuBoard::BtnOption() { Act(*this, [this] { POPUP_MANAGER->OpenPopupOption(); }); }
void MenuBoard::BtnCollection() { Act(*this, [this] { POPUP_MANAGER->OpenPopupSelectCollection(); }); }

void MenuBoard::BtnCredit() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    POPUP_MANAGER->OpenPopupCredit();
}

void MenuBoard::BtnRanking() {
    Act(*this, [this] {
        PlayerRecords& g = CONTEXT->Records();
        int score = g.RankingScore();
        // One decision settles both questions: whether the score is uploaded now and whether the
        // list uses the cache. The list opens either way.
        RankingAccess access = RankingAccess::Decide(g.System(), score, g.IsDebug());
        if (access.upload) {
            g.NoteRankingSent();
            RANKING_UPLOADER->UploadMyRankData(score);
        }
        POPUP_MANAGER->OpenPopupRankingList(access.useCache);
    });
}

void MenuBoard::BtnRetire() {
    // Checked here because RetireProcess closes instantly, and an instant close passes the slide
    // guard.
    if (IsScreenAction()) return;
    RetireProcess();
}

void MenuBoard::BtnClose() {
    if (IsScreenAction()) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseMenuBoard(false);
}

void MenuBoard::BtnTownPage() {
    // Turning round in mid-slide would make the page jump, as a new slide starts from the far end
    // with a full count.
    if (IsPageChange()) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    mTownPageExFlg = !mTownPageExFlg;
    mPageChangeCount = PAGE_CHANGE_TIME;
}

void MenuBoard::RetireProcess() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    // A quest that is already over keeps its result.
    if (!IsQuestOver() && WORLD_MANAGER) {
        HeroStatusData* status = WORLD_MANAGER->GetHeroStatus();
        // Retiring takes the hero down rather than ending the quest directly; from here on
        // IsQuestOver is true and the pause menu cannot be reopened.
        if (status && status->mNowHp > 0) status->mNowHp = -1;
    }
    // Closing instantly makes IsPausing false at once, with no slide to wait for.
    CloseMenuBoard(true);
}
