// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class EquipmentStatusData;
class KirakiraText;
class ScreenBinder;

// The screen that presents a piece just made: the piece grows out of a
// turning light, with its name, status and skill points, and a sparkling
// mark when it is new to the collection.
class NewEquipScreen : public engine::Component, public BackKeyCard, public UsesScreenContext {
    ENGINE_COMPONENT(NewEquipScreen)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsOpen(); }
    void CloseCardByBackKey() override {
        BtnClose();
    }
    static constexpr float KURUKURU_INTERVAL = 3.0f;
    static constexpr float OPEN_TIME = 2.0f;
    // The piece is drawn at three times its pixel size.
    static constexpr float PICTURE_SCALE = 3.0f;

    engine::UiImage* IMG_KURUKURU = nullptr;
    engine::SceneObject* EQUIP_IMG_GROUP = nullptr;
    engine::UiImage* IMG_EQUIP_FRAME = nullptr;
    engine::UiImage* IMG_EQUIP_PIC = nullptr;
    KirakiraText* KIRAKIRA_NEW = nullptr;
    engine::UiText* TXT_NAME = nullptr;
    engine::UiText* TXT_INFO = nullptr;

    NewEquipScreen() { SetTicked(true); }
    // Parts by path from the screen's object: "Board/ImgKurukuru",
    // "Board/EquipImgGroup", "Board/EquipImgGroup/ImgEquipFrame",
    // "Board/EquipImgGroup/ImgEquipPic", "Board/TxtNew" (with its sparkle),
    // "Board/TxtName", "Board/TxtInfo", "Board/BtnClose".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_KURUKURU), "Board/ImgKurukuru");
        v(ENGINE_REF(EQUIP_IMG_GROUP), "Board/EquipImgGroup");
        v(ENGINE_REF(IMG_EQUIP_FRAME), "Board/EquipImgGroup/ImgEquipFrame");
        v(ENGINE_REF(IMG_EQUIP_PIC), "Board/EquipImgGroup/ImgEquipPic");
        v(ENGINE_REF(KIRAKIRA_NEW));
        v(ENGINE_REF(TXT_NAME), "Board/TxtName");
        v(ENGINE_REF(TXT_INFO), "Board/TxtInfo");
    }
    void Update(float deltaTime) override;

    void OpenNewEquipScreen(const EquipmentStatusData& piece, int newOptValue, bool newFlg);
    void CloseNewScreen();
    void BtnClose();
    bool IsOpen() const;

private:
    float mKurukuruCount = 0.0f;
    float mOpenCount = 0.0f;
};
