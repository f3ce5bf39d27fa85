// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "equipment/EquipmentStatusData.h"
#include "ids/CollectionTypeId.h"
#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"
#include "ids/MaterialId.h"
#include "ids/MonsterId.h"

#include <array>
#include <string>

namespace engine {
class UiImage;
class UiText;
} // namespace engine
class ExtensionParamData;
class MonsterParamData;
class PopupListLink;
class ScreenBinder;

// One row of the general list: a left and a right text, three small icons,
// a new-item label and its own background, which the list paints to show
// the selected row. The list's kind (menus/lists/) fills it, says what it
// stands for, and decides what a press on it does.
class PopupGeneralButton : public engine::Component {
    ENGINE_COMPONENT(PopupGeneralButton)
public:
    enum PGB_TYPE {
        ZERO = 0,
        COLOSSEUM = 1,
        QUEST_RANK_SELECT = 2,
        QUEST_STAGE_SELECT = 3,
        EQUIP_SET_SELECT = 4,
        EQUIPMENT_SELECT = 5,
        EQUIPMENT_CREATE = 6,
        SHOP_SELECT = 7,
        CREATE_SELECT = 8,
        UPGRADE_SELECT = 9,
        COLLECTION_SELECT = 10,
        COLLECTION_EQUIPMENT = 11,
        COLLECTION_MONSTER = 12,
        COLLECTION_EXTENSION = 13,
        UNKNOWN_EQUIPMENT = 14,
    };
    static constexpr int ICON_NUM = 3;

    // The list the row belongs to (a press goes to it).
    PopupListLink* POPUP_GENERAL_BTN_LIST = nullptr;
    engine::UiImage* IMG_BACK = nullptr;
    engine::UiText* TXT_LEFT = nullptr;
    engine::UiText* TXT_RIGHT = nullptr;
    std::array<engine::UiImage*, ICON_NUM> IMG_ICON_FRAME{};
    std::array<engine::UiImage*, ICON_NUM> IMG_ICON_PIC{};
    engine::UiImage* IMG_NEW_LABEL = nullptr;

    // Parts by path from the row's object: the row's own image and button
    // (bound to BtnAction), "LabelGroup/TxtLeft", "LabelGroup/TxtRight",
    // "LabelGroup/Icons/Icon<n>Frame", "LabelGroup/Icons/Icon<n>Frame/Pic"
    // (n = 1..3), "LabelGroup/ImgNewLabel".
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_GENERAL_BTN_LIST));
        v(ENGINE_REF(IMG_BACK), "");
        v(ENGINE_REF(TXT_LEFT), "LabelGroup/TxtLeft");
        v(ENGINE_REF(TXT_RIGHT), "LabelGroup/TxtRight");
        v(IMG_ICON_FRAME[0], "IMG_ICON_FRAME[0]", "LabelGroup/Icons/Icon1Frame");
        v(IMG_ICON_FRAME[1], "IMG_ICON_FRAME[1]", "LabelGroup/Icons/Icon2Frame");
        v(IMG_ICON_FRAME[2], "IMG_ICON_FRAME[2]", "LabelGroup/Icons/Icon3Frame");
        v(IMG_ICON_PIC[0], "IMG_ICON_PIC[0]", "LabelGroup/Icons/Icon1Frame/Pic");
        v(IMG_ICON_PIC[1], "IMG_ICON_PIC[1]", "LabelGroup/Icons/Icon2Frame/Pic");
        v(IMG_ICON_PIC[2], "IMG_ICON_PIC[2]", "LabelGroup/Icons/Icon3Frame/Pic");
        v(ENGINE_REF(IMG_NEW_LABEL), "LabelGroup/ImgNewLabel");
    }
    void BindScreen(const ScreenBinder& b);

    // What the row stands for, and its two texts.
    void InitRow(PGB_TYPE type, const std::string& left, const std::string& right);
    void SetRank(int rank) { mRank = rank; }
    void SetStageNo(int stageNo) { mStageNo = stageNo; }
    void SetIndex(int index) { mIndex = index; }
    void SetEquipPartId(EquipPartId::ID part) { mEquipPartId = part; }
    void SetCollectionTypeId(CollectionTypeId::ID typeId) { mCollectionTypeId = typeId; }
    // The piece the row stands for.
    EquipmentStatusData& EquipmentStatus() { return mEquipmentStatus; }
    void SetMonsterParam(const MonsterParamData* param) { mMonsterParam = param; }
    void SetExtensionParam(const ExtensionParamData* param) { mExtensionParam = param; }
    // A press: the list's kind acts on it.
    void BtnAction();

    void SetSelectColor(bool select);
    void SetUpgradeColor(bool select);
    // No icons, no new label.
    void SetIconImage();
    // The three mission reward materials of a stage.
    void SetIconImage(MaterialId::ID m1, MaterialId::ID m2, MaterialId::ID m3);
    // A piece at its pixel size; black for one not yet revealed.
    void SetIconImage(const EquipmentParamData& param, bool newFlg, bool blackFlg);
    // A part's shop icon (ZERO: the extension shop).
    void SetIconImage(EquipPartId::ID part);
    void SetCollaboIconImage(int id);
    // A monster's icon (or its first body frame), black while locked.
    void SetIconImage(const MonsterParamData& param, bool unlock);

    PGB_TYPE GetPgbType() const { return mCurrentType; }
    int GetRank() const { return mRank; }
    int GetStageNo() const { return mStageNo; }
    int GetIndex() const { return mIndex; }
    EquipPartId::ID GetEquipPartId() const { return mEquipPartId; }
    CollectionTypeId::ID GetCollectionTypeId() const { return mCollectionTypeId; }
    const EquipmentStatusData& GetEquipmentStatus() const { return mEquipmentStatus; }
    // None for a row of a monster never killed.
    const MonsterParamData* GetMonsterParam() const { return mMonsterParam; }
    const ExtensionParamData* GetExtensionParam() const { return mExtensionParam; }
    const std::string& GetLeftText() const;
    const std::string& GetRightText() const;

private:
    PGB_TYPE mCurrentType = ZERO;
    int mRank = 1;
    int mStageNo = 1;
    int mIndex = 0;
    EquipPartId::ID mEquipPartId = EquipPartId::ZERO;
    CollectionTypeId::ID mCollectionTypeId = CollectionTypeId::ZERO;
    EquipmentStatusData mEquipmentStatus;
    const MonsterParamData* mMonsterParam = nullptr;
    const ExtensionParamData* mExtensionParam = nullptr;
};
