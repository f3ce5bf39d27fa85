// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <string>

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class ConfirmBoard;
class EquipmentStatusData;
class ExtensionParamData;
class MonsterParamData;
class PopupGeneralButton;
class PopupRoutes;
class ScreenBinder;
class WorldManager;

// The board under a row of the collection book. A piece: its numbers, what
// it is made from and of, and a try-on. A monster: what the kills have
// unlocked (figures at 10, lore at 20, drops and the summon at 30). An
// extension: its level, what it does, the next level's price and the
// purchase (asked on the confirmation board).
class CollectionDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(CollectionDetailBoard)
public:
    static constexpr float BOARD_HEIGHT = 104.0f;
    static constexpr int MATERIAL_NUM = 3;
    static constexpr int UNLOCK_STATUS_KILL_NUM = 10;
    static constexpr int UNLOCK_LORE_KILL_NUM = 20;
    static constexpr int UNLOCK_DROP_KILL_NUM = 30;

    WorldManager* WORLD_MANAGER = nullptr;
    PopupRoutes* POPUP_MANAGER = nullptr;
    ConfirmBoard* CONFIRM_BOARD = nullptr;
    engine::UiImage* IMG_WEAPON_TYPE_ICON = nullptr;
    engine::UiText* TXT_STATUS = nullptr;
    engine::UiText* TXT_SKILL_PT = nullptr;
    engine::UiText* TXT_COIN = nullptr;
    engine::UiText* TXT_MATERIAL_TITLE = nullptr;
    engine::UiImage* LIST_IMG_MATERIAL_ICON[MATERIAL_NUM] = {};
    engine::UiText* LIST_TXT_MATERIAL_NAME[MATERIAL_NUM] = {};
    engine::UiText* LIST_TXT_MATERIAL_VALUE[MATERIAL_NUM] = {};
    engine::SceneObject* OPTION_AREA = nullptr;
    engine::UiText* TXT_OPT1 = nullptr;
    engine::UiText* TXT_OPT2 = nullptr;
    engine::UiText* TXT_BTN_LABEL = nullptr;
    engine::SceneObject* BTN_ACTION = nullptr;

    // Parts by path from the board's object: "ImgWeaponTypeIcon",
    // "TxtStatus", "TxtSkillPt", "TxtMaterialTitle", "TxtCoin",
    // "Material<n>/Icon", "Material<n>/TxtName", "Material<n>/TxtValue",
    // "OptionArea", "OptionArea/TxtOpt1", "OptionArea/TxtOpt2", "BtnAction",
    // "BtnAction/LabelGroup/TxtLabel".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(CONFIRM_BOARD));
        v(ENGINE_REF(IMG_WEAPON_TYPE_ICON), "ImgWeaponTypeIcon");
        v(ENGINE_REF(TXT_STATUS), "TxtStatus");
        v(ENGINE_REF(TXT_SKILL_PT), "TxtSkillPt");
        v(ENGINE_REF(TXT_COIN), "TxtCoin");
        v(ENGINE_REF(TXT_MATERIAL_TITLE), "TxtMaterialTitle");
        v.Each(ENGINE_REF(LIST_IMG_MATERIAL_ICON));
        v.Each(ENGINE_REF(LIST_TXT_MATERIAL_NAME));
        v.Each(ENGINE_REF(LIST_TXT_MATERIAL_VALUE));
        v(ENGINE_REF(OPTION_AREA), "OptionArea");
        v(ENGINE_REF(TXT_OPT1), "OptionArea/TxtOpt1");
        v(ENGINE_REF(TXT_OPT2), "OptionArea/TxtOpt2");
        v(ENGINE_REF(TXT_BTN_LABEL), "BtnAction/LabelGroup/TxtLabel");
        v(ENGINE_REF(BTN_ACTION), "BtnAction");
        v.Optional(ENGINE_REF(mTargetBtn)); // the row the board is open under, none while closed
    }

    // Opens the board for a row (none: hides it).
    void OpenCloseCollectionDetailBoard(PopupGeneralButton* targetBtn);
    PopupGeneralButton* GetTargetBtn() const { return mTargetBtn; }
    void BtnAction();

    void InitEquipmentStyle(const EquipmentStatusData& piece);
    void InitMonsterStyle(const MonsterParamData& param);
    void InitExtensionStyle(const ExtensionParamData& param);
    void SetMaterialValue(int index, int materialId, const std::string& valueStr);
    void UnsetMaterialValue(int index);

    // The name of the catalog entry a piece is made from ("" for one made from nothing).
    static std::string CreateFromEquipmentName(const EquipmentStatusData& piece, bool eng);
    static std::string CreateUnlockKillStr(int num, bool eng);
    // The chance of a drop of one in `ratio`, "33.34%" for 3 (rounded up to
    // a hundredth of a percent, in integers); "0.00%" for a ratio of 0 or less.
    static std::string CreateDropPercentStr(int ratio);

private:
    void BuyExtension();
    void Summon();
    void TryOn();

    PopupGeneralButton* mTargetBtn = nullptr;
};
