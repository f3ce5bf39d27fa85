// SPDX-License-Identifier: MIT
#include "menus/PopupOption.h"

#include "battle/HudNameBoard.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "ids/GameConst.h"
#include "menus/DebugBoard.h"
#include "ids/CollaboId.h"
#include "save/PlayerRecords.h"
#include "services/AdMobManager.h"
#include "services/DesktopAdSetting.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

namespace {
// Carries the option controls into the player's system record and passes the results on to sound,
// ads, hero, name board and sling. SubInitProcess loads the record into the sliders and labels.
// From then on each slider or direction handler writes the record first and redraws its label from
// the record, so a label shows what was stored, not what the control sent. The volume handlers
// also pass the stored value to the audio manager, whereas the sling gets its settings in
// SubFinishProcess, after the options have been finished.
float Volume(int percent) { return static_cast<float>(percent) / GameConst::MAX_VOLUME_VALUE; }
std::string Percent(int v) { return std::to_string(v) + "%"; }
} // namespace

// BindReferences has to come first: the slider pointers used below start as null and are filled by
// it. The slider callbacks capture this, so the popup must exist for as long as the sliders can
// fire.
void PopupOption::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Sling/BtnPullDirBackward", this, &PopupOption::BtnPullDirBackward);
    b.Button("Sling/BtnPullDirForward", this, &PopupOption::BtnPullDirForward);
    b.Button("Other/BtnAdCards", this, &PopupOption::BtnAdCards);
    if (DEBUG_BOARD) b.Button("Other/BtnOpenDebugBoard", this, &PopupOption::BtnOpenDebugBoard);
    SLIDER_PULL_LENGTH->AddOnValueChanged([this](float v) { OnValueChangedPullLength(v); });
    SLIDER_VOLUME_BGM->AddOnValueChanged([this](float v) { OnValueChangedVolumeBgm(v); });
    SLIDER_VOLUME_SE->AddOnValueChanged([this](float v) { OnValueChangedVolumeSe(v); });
}

void PopupOption::SubInitProcess() {
    AudioManager& audio = AudioManager::Instance();
    const SystemSaveData& sd = CONTEXT->Records().System();
    // Positioning the sliders fires their events: keep those silent.
    audio.SetSeVolume(0.0f);
    // Each handler clicks before doing anything else, and the effect slider's handler ends by
    // setting the real effect volume. That slider therefore goes last: placed earlier, it would
    // end the silence and the sliders after it would click aloud.
    SLIDER_PULL_LENGTH->SetValue(static_cast<float>(sd.mPullLength));
    SLIDER_VOLUME_BGM->SetValue(static_cast<float>(sd.mBgmVolume));
    SLIDER_VOLUME_SE->SetValue(static_cast<float>(sd.mSeVolume));
    // Restores the volume without relying on the effect slider's event having fired.
    audio.SetSeVolume(Volume(sd.mSeVolume));
    UpdatePullDirButtons();
    UpdatePullLengthValueStr();
    UpdateVolumeBgmValueStr();
    UpdateVolumeSeValueStr();
    UpdateAdCardsStr();
    if (DEBUG_BOARD) DEBUG_BOARD->CloseDebugBoard();
}

void PopupOption::SubFinishProcess() {
    PlayerRecords& records = CONTEXT->Records();
    // An empty name becomes the default one; the system file is written.
    records.FinishOptions();
    // Read after FinishOptions, so the name board below receives the default name when the entry
    // was left empty.
    const SystemSaveData& sd = records.System();
    // The hero wears the collaboration's headgear (or its helmet again) and
    // the name board shows the name from now on, not from the next quest.
    WORLD_MANAGER->UNIT_HERO->RefreshEquipmentPictures();
    WORLD_MANAGER->HUD_NAME_BOARD->ChangeName(sd.mPlayerName);
    POWER_RING->InitPowerRing(sd.mPullLength, sd.mPullReverseFlg);
    if (DEBUG_BOARD) DEBUG_BOARD->CloseDebugBoard();
}

// The record keeps the direction as its reverse flag, where true means forward: the forward button
// passes true, and UpdatePullDirButtons then shows "Forward" and lights that button.
void PopupOption::BtnPullDir(bool forward) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    CONTEXT->Records().SetPullReverse(forward);
    UpdatePullDirButtons();
}

void PopupOption::UpdatePullDirButtons() {
    const bool eng = CONTEXT->Eng();
    const bool forward = CONTEXT->Records().System().mPullReverseFlg;
    TXT_PULL_DIR_VALUE->SetText(forward ? (eng ? "Forward" : "前方") : (eng ? "Backward" : "後方"));
    TXT_BTN_DIR_BACKWARD->SetText(eng ? "Backward" : "後方");
    TXT_BTN_DIR_FORWARD->SetText(eng ? "Forward" : "前方");
    // Changes only the alpha of picture and label and keeps their colours. The two calls below
    // pass opposite flags, so one button is drawn at 1.0 and the other at 0.3.
    auto paint = [](engine::UiImage* img, engine::UiText* txt, bool on) {
        const float a = on ? BTN_ON_OPACITY : BTN_OFF_OPACITY;
        engine::Color c = img->GetColor();
        c.a = a;
        img->SetColor(c);
        engine::Color t = txt->GetColor();
        t.a = a;
        txt->SetColor(t);
    };
    paint(IMG_BTN_DIR_BACKWARD, TXT_BTN_DIR_BACKWARD, !forward);
    paint(IMG_BTN_DIR_FORWARD, TXT_BTN_DIR_FORWARD, forward);
}

// Each step clicks at the effect volume in force before it.
void PopupOption::OnValueChangedPullLength(float value) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_KATI);
    // The cast drops the fraction, so a slider value of 49.9 is passed on as 49.
    CONTEXT->Records().SetPullLength(static_cast<int>(value));
    UpdatePullLengthValueStr();
}
void PopupOption::UpdatePullLengthValueStr() {
    PULL_LENGTH_VALUE->SetText(Percent(CONTEXT->Records().System().mPullLength));
}

void PopupOption::OnValueChangedVolumeBgm(float value) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayOneShotSe(SoundId::SE_KATI);
    CONTEXT->Records().SetBgmVolume(static_cast<int>(value));
    UpdateVolumeBgmValueStr();
    // Converts the stored percentage, not the raw slider value, so the music heard agrees with the
    // number shown.
    audio.SetBgmVolume(Volume(CONTEXT->Records().System().mBgmVolume));
}
void PopupOption::UpdateVolumeBgmValueStr() {
    VOLUME_BGM_VALUE->SetText(Percent(CONTEXT->Records().System().mBgmVolume));
}

void PopupOption::OnValueChangedVolumeSe(float value) {
    AudioManager& audio = AudioManager::Instance();
    audio.PlayOneShotSe(SoundId::SE_KATI);
    CONTEXT->Records().SetSeVolume(static_cast<int>(value));
    UpdateVolumeSeValueStr();
    audio.SetSeVolume(Volume(CONTEXT->Records().System().mSeVolume));
}
void PopupOption::UpdateVolumeSeValueStr() {
    VOLUME_SE_VALUE->SetText(Percent(CONTEXT->Records().System().mSeVolume));
}

void PopupOption::BtnAdCards() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    const bool on = !DesktopAdSetting::IsOn();
    DesktopAdSetting::SetOn(on);
    // ShowCards is asked only after the new setting is stored, and its answer, rather than the on
    // value itself, decides what the ad manager is told.
    AdMobManager::Instance().SetAdsEnabled(DesktopAdSetting::ShowCards());
    UpdateAdCardsStr();
}

void PopupOption::UpdateAdCardsStr() {
    const bool eng = CONTEXT->Eng();
    const bool on = DesktopAdSetting::IsOn();
    TXT_AD_CARDS->SetText(on ? (eng ? "On" : "表示する") : (eng ? "Off" : "表示しない"));
}

void PopupOption::BtnOpenDebugBoard() {
    // BindScreen connects the button only when a board exists, but this method is public and can
    // be called without one.
    if (!DEBUG_BOARD) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    DEBUG_BOARD->OpenDebugBoard();
}
