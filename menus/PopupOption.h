// SPDX-License-Identifier: MIT
#pragma once
#include "menus/BasePopup.h"
#include "menus/ScreenContext.h"

namespace engine {
class UiImage;
class UiSlider;
class UiText;
} // namespace engine
class DebugBoard;
class PowerRing;
class WorldManager;
class ScreenBinder;

// The option popup: the sling's pull direction and length, the music and
// effect volumes (heard at once), all written into the system record while
// open and saved when it closes; the sling takes the new settings then.
class PopupOption : public BasePopup, public UsesScreenContext {
    ENGINE_COMPONENT(PopupOption)
public:
    static constexpr float BTN_ON_OPACITY = 1.0f;
    static constexpr float BTN_OFF_OPACITY = 0.3f;

    PowerRing* POWER_RING = nullptr;
    // The world, whose hero and name board follow a new name at once.
    WorldManager* WORLD_MANAGER = nullptr;
    engine::UiText* TXT_PULL_DIR_VALUE = nullptr;
    engine::UiImage* IMG_BTN_DIR_BACKWARD = nullptr;
    engine::UiImage* IMG_BTN_DIR_FORWARD = nullptr;
    engine::UiText* TXT_BTN_DIR_BACKWARD = nullptr;
    engine::UiText* TXT_BTN_DIR_FORWARD = nullptr;
    engine::UiText* PULL_LENGTH_VALUE = nullptr;
    engine::UiSlider* SLIDER_PULL_LENGTH = nullptr;
    engine::UiText* VOLUME_BGM_VALUE = nullptr;
    engine::UiSlider* SLIDER_VOLUME_BGM = nullptr;
    engine::UiText* VOLUME_SE_VALUE = nullptr;
    engine::UiSlider* SLIDER_VOLUME_SE = nullptr;
    engine::UiText* TXT_AD_CARDS = nullptr;
    // Only where the developer board may be opened (else none).
    DebugBoard* DEBUG_BOARD = nullptr;

    template <class V> void References(V& v) {
        BasePopup::References(v);
        v(ENGINE_REF(POWER_RING));
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(TXT_PULL_DIR_VALUE), "Sling/TxtPullDirValue");
        v(ENGINE_REF(IMG_BTN_DIR_BACKWARD), "Sling/BtnPullDirBackward");
        v(ENGINE_REF(IMG_BTN_DIR_FORWARD), "Sling/BtnPullDirForward");
        v(ENGINE_REF(TXT_BTN_DIR_BACKWARD), "Sling/BtnPullDirBackward/LabelGroup/TxtLabel");
        v(ENGINE_REF(TXT_BTN_DIR_FORWARD), "Sling/BtnPullDirForward/LabelGroup/TxtLabel");
        v(ENGINE_REF(PULL_LENGTH_VALUE), "Sling/PullLengthValue");
        v(ENGINE_REF(SLIDER_PULL_LENGTH), "Sling/SliderPullLength");
        v(ENGINE_REF(VOLUME_BGM_VALUE), "Sound/VolumeBgmValue");
        v(ENGINE_REF(SLIDER_VOLUME_BGM), "Sound/SliderVolumeBgm");
        v(ENGINE_REF(VOLUME_SE_VALUE), "Sound/VolumeSeValue");
        v(ENGINE_REF(SLIDER_VOLUME_SE), "Sound/SliderVolumeSe");
        v(ENGINE_REF(TXT_AD_CARDS), "Other/BtnAdCards/LabelGroup/TxtLabel");
        v.Optional(ENGINE_REF(DEBUG_BOARD)); // only where the developer menu is allowed
    }
    // Parts by path from the body's object: "Sling/TxtPullDirValue",
    // "Sling/BtnPullDirBackward", "Sling/BtnPullDirForward" (each with
    // "TxtLabel"), "Sling/PullLengthValue", "Sling/SliderPullLength",
    // "Sound/VolumeBgmValue", "Sound/SliderVolumeBgm", "Sound/VolumeSeValue",
    // "Sound/SliderVolumeSe", "Other/BtnAdCards"; "Other/BtnOpenDebugBoard"
    // when a debug board is given.
    void BindScreen(const ScreenBinder& b);

    void BtnPullDir(bool forward);
    void BtnPullDirBackward() { BtnPullDir(false); }
    void BtnPullDirForward() { BtnPullDir(true); }
    void UpdatePullDirButtons();
    void OnValueChangedPullLength(float value);
    void UpdatePullLengthValueStr();
    void OnValueChangedVolumeBgm(float value);
    void UpdateVolumeBgmValueStr();
    void OnValueChangedVolumeSe(float value);
    void UpdateVolumeSeValueStr();
    // The desktop's house advertising cards on or off (kept in the data
    // folder, like the other desktop settings).
    void BtnAdCards();
    void UpdateAdCardsStr();
    void BtnOpenDebugBoard();

protected:
    void SubInitProcess() override;
    void SubFinishProcess() override;
};
