// SPDX-License-Identifier: MIT
#include "menus/PopupGeneralButton.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/ExtensionParamMaster.h"
#include "equipment/MaterialParamMaster.h"
#include "menus/CollectionDetailBoard.h"
#include "menus/EquipmentBoardText.h"
#include "bestiary/MonsterParamMaster.h"
#include "ui/MonsterSpriteMaster.h"
#include "ui/MyStringUtil.h"
#include "ids/MonsterSizeId.h"
#include "equipment/EquipmentCraftUtil.h"
#include "ids/GameConst.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "ui/AudioManager.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <algorithm>
#include <string>

namespace {
bool Eng() { return Global::Instance().IsEnglish(); }

std::string D2(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Mission reward icons: a material's picture in the material frame.
const float kRewardIconX[PopupGeneralButton::ICON_NUM] = {-17.0f, -8.0f, 1.0f};
constexpr float kRewardIconY = -2.0f;
constexpr float kRewardIconSize = 10.0f;
// Where a piece, a shop or a collaboration icon sits: the third slot.
constexpr float kPieceIconX = 1.0f;
constexpr float kMonsterIconMaxSize = 22.0f;
} // namespace

void PopupGeneralButton::BindScreen(const ScreenBinder& b) {
    b.Bind(IMG_BACK, "");
    b.Button("", this, &PopupGeneralButton::BtnAction);
    b.Bind(TXT_LEFT, "LabelGroup/TxtLeft");
    b.Bind(TXT_RIGHT, "LabelGroup/TxtRight");
    for (int i = 0; i < ICON_NUM; ++i) {
        const std::string frame = "LabelGroup/Icons/Icon" + std::to_string(i + 1) + "Frame";
        b.Bind(IMG_ICON_FRAME[static_cast<size_t>(i)], frame);
        b.Bind(IMG_ICON_PIC[static_cast<size_t>(i)], frame + "/Pic");
    }
    b.Bind(IMG_NEW_LABEL, "LabelGroup/ImgNewLabel");
}

void PopupGeneralButton::RemapReferences(const engine::CloneMap& map) {
    POPUP_GENERAL_BTN_LIST = map.Map(POPUP_GENERAL_BTN_LIST);
    IMG_BACK = map.Map(IMG_BACK);
    TXT_LEFT = map.Map(TXT_LEFT);
    TXT_RIGHT = map.Map(TXT_RIGHT);
    for (auto& img : IMG_ICON_FRAME) img = map.Map(img);
    for (auto& img : IMG_ICON_PIC) img = map.Map(img);
    IMG_NEW_LABEL = map.Map(IMG_NEW_LABEL);
}

const std::string& PopupGeneralButton::GetLeftText() const { return TXT_LEFT->GetText(); }
const std::string& PopupGeneralButton::GetRightText() const { return TXT_RIGHT->GetText(); }

void PopupGeneralButton::InitColosseumButton() {
    mCurrentType = COLOSSEUM;
    const bool eng = Eng();
    TXT_LEFT->SetText(eng ? "Colosseum" : "闘技場");
    const int best = Global::Instance().GetRecordSD().mColosseumScore;
    TXT_RIGHT->SetText(eng ? MyStringUtil::CreateCountStr(best, "kill", "kills") : std::to_string(best) + "体討伐");
    SetIconImage();
}

void PopupGeneralButton::InitQuestRankSelectButton(int rank) {
    mCurrentType = QUEST_RANK_SELECT;
    mRank = rank;
    const bool eng = Eng();
    TXT_LEFT->SetText(eng ? "Rank" + std::to_string(rank) : "ランク " + std::to_string(rank));
    if (rank == 4) TXT_RIGHT->SetText(eng ? "" : "(開発中)");
    else TXT_RIGHT->SetText("★×" + std::to_string(Global::Instance().GetStarSD().GetStarSum(rank)));
    SetIconImage();
}

void PopupGeneralButton::InitQuestStageSelectButton(int rank, int stageNo, int starNum) {
    mCurrentType = QUEST_STAGE_SELECT;
    mRank = rank;
    mStageNo = stageNo;
    const StageParamData& stage = StageParamMaster::GetStageParam(rank, stageNo);
    TXT_LEFT->SetText(D2(stageNo) + " " + stage.GetTitle(Eng()));
    if (starNum < 3) {
        std::string stars;
        for (int i = 0; i < starNum; ++i) stars += "★";
        TXT_RIGHT->SetText(stars);
        SetIconImage();
    } else {
        TXT_RIGHT->SetText("");
        SetIconImage(stage.GetMissionRewardId(0), stage.GetMissionRewardId(1), stage.GetMissionRewardId(2));
    }
}

void PopupGeneralButton::BtnAction() {
    PopupGeneralButtonList* list = POPUP_GENERAL_BTN_LIST;
    AudioManager& audio = AudioManager::Instance();
    switch (mCurrentType) {
    case COLOSSEUM: POPUP_GENERAL_BTN_LIST->StartColosseum(); break;
    case QUEST_RANK_SELECT:
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
        POPUP_GENERAL_BTN_LIST->POPUP_MANAGER->OpenPopupSelectQuestStage(mRank);
        break;
    case QUEST_STAGE_SELECT: POPUP_GENERAL_BTN_LIST->OpenStageSelectDetailBoard(mRank, mStageNo, true); break;
    case EQUIP_SET_SELECT: list->OpenEquipSetDetailBoard(this, true); break;
    case EQUIPMENT_SELECT: list->OpenEquipmentDetailBoard(this, true); break;
    case EQUIPMENT_CREATE:
        audio.PlayOneShotSe(SoundId::SE_OK);
        list->POPUP_MANAGER->OpenPopupSelectCreate(mEquipPartId, false);
        break;
    case SHOP_SELECT:
        audio.PlayOneShotSe(SoundId::SE_OK);
        if (mEquipPartId == EquipPartId::ZERO)
            list->POPUP_MANAGER->OpenPopupSelectCollectionDetail(CollectionTypeId::EXTENSION, true);
        else
            list->POPUP_MANAGER->OpenPopupSelectCreate(mEquipPartId, true);
        break;
    case CREATE_SELECT: list->OpenCreateDetailBoard(this, true); break;
    case UPGRADE_SELECT: list->OpenUpgradeDetailBoard(this, true); break;
    case UNKNOWN_EQUIPMENT: audio.PlayOneShotSe(SoundId::SE_NG); break;
    case COLLECTION_SELECT:
        audio.PlayOneShotSe(SoundId::SE_OK);
        list->POPUP_MANAGER->OpenPopupSelectCollectionDetail(mCollectionTypeId, false);
        break;
    case COLLECTION_EQUIPMENT:
        // An uncreated piece's row holds the weapon of data value 0.
        if (mEquipmentStatus.GetEquipmentId() <= 0) audio.PlayOneShotSe(SoundId::SE_NG);
        else list->OpenCollectionDetailBoard(this, true);
        break;
    case COLLECTION_MONSTER:
        if (!mMonsterParam) audio.PlayOneShotSe(SoundId::SE_NG);
        else list->OpenCollectionDetailBoard(this, true);
        break;
    case COLLECTION_EXTENSION: list->OpenCollectionDetailBoard(this, true); break;
    default: break;
    }
}

void PopupGeneralButton::SetSelectColor(bool select) {
    IMG_BACK->SetColor(select ? GameConst::BTN_COLOR_SELECT_ON : GameConst::BTN_COLOR_SELECT_OFF);
}

void PopupGeneralButton::SetUpgradeColor(bool select) {
    IMG_BACK->SetColor(select ? GameConst::BTN_COLOR_UPGRADE_ON : GameConst::BTN_COLOR_SELECT_OFF);
}

void PopupGeneralButton::SetIconImage() {
    for (auto* img : IMG_ICON_FRAME) img->GetObject()->SetActive(false);
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

void PopupGeneralButton::SetIconImage(MaterialId::ID m1, MaterialId::ID m2, MaterialId::ID m3) {
    const MaterialId::ID ids[ICON_NUM] = {m1, m2, m3};
    for (size_t i = 0; i < ICON_NUM; ++i) {
        engine::UiImage* frame = IMG_ICON_FRAME[i];
        engine::UiImage* pic = IMG_ICON_PIC[i];
        frame->GetObject()->SetActive(true);
        frame->GetObject()->SetLocalPosition(kRewardIconX[i], kRewardIconY);
        frame->GetObject()->SetLocalScale(1.0f, 1.0f);
        frame->SetSprite(OtherSpriteMaster::GetMaterialSprite(0));
        frame->SetSize(kRewardIconSize, kRewardIconSize);
        frame->SetColor(engine::Color::White());
        pic->SetSprite(OtherSpriteMaster::GetMaterialSprite(MaterialParamMaster::GetParam(ids[i]).GetPicNo()));
        pic->SetSize(kRewardIconSize, kRewardIconSize);
        pic->SetColor(engine::Color::White());
    }
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

void PopupGeneralButton::InitEquipSetSelectButton(int setIdx) {
    mCurrentType = EQUIP_SET_SELECT;
    mIndex = setIdx;
    const bool eng = Eng();
    TXT_LEFT->SetText((eng ? "Set." : "装備セット No.") + std::to_string(setIdx + 1));
    TXT_RIGHT->SetText("");
    const CollaboId::ID collabo = Global::Instance().GetShareData().mCollaboId;
    if (setIdx == 0 && collabo != CollaboId::ZERO) SetCollaboIconImage(collabo);
    else SetIconImage();
}

void PopupGeneralButton::InitEquipmentSelectButton(EquipPartId::ID part, int index) {
    mCurrentType = EQUIPMENT_SELECT;
    mEquipPartId = part;
    mIndex = index;
    EquipmentSaveData* box = Global::Instance().GetEquipmentSD(part);
    mEquipmentStatus.InitEquipmentStatusData(part, box ? box->GetDataValue(index) : 0);
    std::string left = D2(index + 1) + " " + mEquipmentStatus.GetParam().GetName(Eng());
    if (mEquipmentStatus.GetEquipmentId() >= 2 && part != EquipPartId::RING)
        left += " Lv" + std::to_string(mEquipmentStatus.GetLevel());
    TXT_LEFT->SetText(left);
    TXT_RIGHT->SetText("");
    SetIconImage(mEquipmentStatus.GetParam(), false, false);
}

void PopupGeneralButton::InitEquipmentCreateButton(EquipPartId::ID part) {
    mCurrentType = EQUIPMENT_CREATE;
    mEquipPartId = part;
    TXT_LEFT->SetText(Eng() ? "Create" : "新規生産");
    TXT_RIGHT->SetText("");
    SetIconImage();
}

void PopupGeneralButton::InitShopSelectButton(EquipPartId::ID part) {
    mCurrentType = SHOP_SELECT;
    mEquipPartId = part;
    mIndex = part;
    const bool eng = Eng();
    TXT_LEFT->SetText(part == EquipPartId::ZERO ? (eng ? "Extension" : "拡張機能") : EquipPartId::GetName(part, eng));
    TXT_RIGHT->SetText("");
    SetIconImage(part);
}

void PopupGeneralButton::InitCreateSelectButton(EquipPartId::ID part, int dataValue) {
    mCurrentType = CREATE_SELECT;
    mEquipPartId = part;
    mEquipmentStatus.InitEquipmentStatusData(part, dataValue);
    TXT_LEFT->SetText(mEquipmentStatus.GetParam().GetName(Eng()));
    TXT_RIGHT->SetText("");
    SetIconImage(mEquipmentStatus.GetParam(), !IsEquipmentCreated(part, mEquipmentStatus.GetEquipmentId()), false);
}

void PopupGeneralButton::InitUpgradeSelectButton(EquipPartId::ID part, int dataValue, bool levelUp) {
    mCurrentType = UPGRADE_SELECT;
    mEquipPartId = part;
    mEquipmentStatus.InitEquipmentStatusData(part, dataValue);
    const std::string name = mEquipmentStatus.GetParam().GetName(Eng());
    const int level = mEquipmentStatus.GetLevel();
    if (levelUp) {
        Global& g = Global::Instance();
        const int cap = g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND);
        const int top = ExtensionParamMaster::GetParam(ExtensionId::EQUIPUPGRADEEXTEND).mMaxLevel;
        if (level < cap) {
            TXT_LEFT->SetText(name + " Lv" + std::to_string(level) + " → Lv" + std::to_string(level + 1));
        } else {
            TXT_LEFT->SetText(name + " Lv Max");
        }
        // The row's piece is the piece after the upgrade (unless nothing is left to buy).
        if (level < cap || cap < top)
            mEquipmentStatus.InitEquipmentStatusData(part, EquipmentSaveData::CreateNewLevelDataValue(dataValue, level + 1));
    } else {
        TXT_LEFT->SetText(name + " Lv" + std::to_string(level));
    }
    TXT_RIGHT->SetText("");
    SetIconImage(mEquipmentStatus.GetParam(), !IsEquipmentCreated(part, mEquipmentStatus.GetEquipmentId()), false);
}

void PopupGeneralButton::InitUnknownEquipmentButton(EquipPartId::ID part, int dataValue) {
    mCurrentType = UNKNOWN_EQUIPMENT;
    mEquipPartId = part;
    mEquipmentStatus.InitEquipmentStatusData(part, dataValue);
    TXT_LEFT->SetText(Eng() ? "???" : "？？？");
    TXT_RIGHT->SetText("");
    SetIconImage(mEquipmentStatus.GetParam(), false, true);
}

void PopupGeneralButton::SetIconImage(const EquipmentParamData& param, bool newFlg, bool blackFlg) {
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    EquipmentBoardText::SetPiecePicture(IMG_ICON_FRAME[2], IMG_ICON_PIC[2], param.GetPartId(), param, blackFlg);
    const engine::Vec3& p = IMG_ICON_FRAME[2]->GetObject()->GetLocalPosition();
    // The third slot's place in the row plus the part's offset.
    IMG_ICON_FRAME[2]->GetObject()->SetLocalPosition(kPieceIconX + p.x, p.y);
    IMG_ICON_PIC[2]->GetObject()->SetLocalPosition(0, 0);
    IMG_NEW_LABEL->GetObject()->SetActive(newFlg);
}

void PopupGeneralButton::SetIconImage(EquipPartId::ID part) {
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    int n = 7;
    switch (part) {
    case EquipPartId::WEAPON: n = 1; break;
    case EquipPartId::SHIELD: n = 2; break;
    case EquipPartId::HELMET: n = 3; break;
    case EquipPartId::ARMOR: n = 4; break;
    case EquipPartId::BOOTS: n = 5; break;
    case EquipPartId::RING: n = 6; break;
    default: break;
    }
    engine::UiImage* frame = IMG_ICON_FRAME[2];
    engine::UiImage* pic = IMG_ICON_PIC[2];
    frame->GetObject()->SetActive(true);
    frame->GetObject()->SetLocalPosition(kPieceIconX, -2.0f);
    frame->GetObject()->SetLocalScale(1.0f, 1.0f);
    frame->SetSprite(HeroSpriteMaster::GetEquipIconSprite(n));
    frame->SetSize(10, 10);
    frame->SetColor(engine::Color::White());
    pic->SetSprite(HeroSpriteMaster::GetEquipIconSprite(n));
    pic->SetSize(10, 10);
    pic->SetColor(engine::Color::White());
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

void PopupGeneralButton::SetCollaboIconImage(int id) {
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    engine::UiImage* frame = IMG_ICON_FRAME[2];
    engine::UiImage* pic = IMG_ICON_PIC[2];
    const float size = static_cast<float>(HeroSpriteMaster::GetEquipmentPicSize(EquipPartId::HELMET));
    frame->GetObject()->SetActive(true);
    frame->GetObject()->SetLocalPosition(kPieceIconX, -1.0f);
    frame->GetObject()->SetLocalScale(-1.0f, 1.0f);
    frame->SetSprite(HeroSpriteMaster::GetCollaboSprite(2 * id));
    frame->SetSize(size, size);
    frame->SetColor(engine::Color::White());
    pic->SetSprite(HeroSpriteMaster::GetCollaboSprite(2 * id + 1));
    pic->SetSize(size, size);
    pic->SetColor(engine::Color::White());
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

void PopupGeneralButton::InitSelectCollection(CollectionTypeId::ID typeId) {
    mCurrentType = COLLECTION_SELECT;
    mCollectionTypeId = typeId;
    Global& g = Global::Instance();
    const RecordSaveData& record = g.GetRecordSD();
    int got = 0;
    int all = 0;
    switch (typeId) {
    case CollectionTypeId::WEAPON:
    case CollectionTypeId::SHIELD:
    case CollectionTypeId::HELMET:
    case CollectionTypeId::ARMOR:
    case CollectionTypeId::BOOTS:
    case CollectionTypeId::RING: {
        // The books of the six parts come in the parts' order.
        const EquipPartId::ID part = EquipPartId::EQUIP_PART_ORDER_ARRAY[static_cast<size_t>(typeId - CollectionTypeId::WEAPON)];
        got = record.CountCreatedEquipment(part);
        all = static_cast<int>(EquipmentCraftUtil::GetProducibleRows(part).size());
        break;
    }
    case CollectionTypeId::MONSTER:
        got = record.CountCollectMonsterNum();
        all = MonsterParamMaster::GetVisibleMonsterNum();
        break;
    case CollectionTypeId::EXTENSION:
        got = g.GetExtensionSD().CalcTotalLevel();
        all = ExtensionParamMaster::CalcTotalLevel();
        break;
    default: break;
    }
    TXT_LEFT->SetText(CollectionTypeId::GetName(typeId, Eng()));
    TXT_RIGHT->SetText(MyStringUtil::CreateIntRatioStr(got, all));
    SetIconImage();
}

void PopupGeneralButton::InitCollectionEquipmentButton(int no, EquipPartId::ID part, int dataValue) {
    mCurrentType = COLLECTION_EQUIPMENT;
    mEquipPartId = part;
    mIndex = no;
    mEquipmentStatus.InitEquipmentStatusData(part, dataValue);
    const bool eng = Eng();
    const bool created = IsEquipmentCreated(part, mEquipmentStatus.GetEquipmentId());
    std::string left = D2(no) + " ";
    if (created) {
        left += mEquipmentStatus.GetParam().GetName(eng);
        SetIconImage(mEquipmentStatus.GetParam(), false, false);
    } else {
        left += eng ? "???" : "？？？";
        mEquipmentStatus.InitEquipmentStatusData(EquipPartId::WEAPON, 0);
        SetIconImage();
    }
    TXT_LEFT->SetText(left);
    TXT_RIGHT->SetText("");
}

void PopupGeneralButton::InitCollectionMonsterButton(int no, MonsterId::ID id) {
    mCurrentType = COLLECTION_MONSTER;
    mIndex = no;
    const bool eng = Eng();
    const int kills = Global::Instance().GetRecordSD().GetKillNum(id);
    std::string left = D2(no) + " ";
    if (kills > 0) {
        mMonsterParam = &MonsterParamMaster::GetParam(id);
        left += mMonsterParam->GetName(eng);
        SetIconImage(*mMonsterParam, kills >= CollectionDetailBoard::UNLOCK_STATUS_KILL_NUM);
    } else {
        mMonsterParam = nullptr;
        left += eng ? "???" : "？？？";
        SetIconImage();
    }
    TXT_LEFT->SetText(left);
    TXT_RIGHT->SetText("");
}

void PopupGeneralButton::InitCollectionExtensionButton(ExtensionId::ID id) {
    mCurrentType = COLLECTION_EXTENSION;
    mIndex = id;
    mExtensionParam = &ExtensionParamMaster::GetParam(id);
    const int level = Global::Instance().GetExtensionSD().GetLevel(id);
    TXT_LEFT->SetText(mExtensionParam->GetName(Eng()));
    TXT_RIGHT->SetText(MyStringUtil::CreateIntRatioStr(level, mExtensionParam->mMaxLevel));
    SetIconImage();
}

void PopupGeneralButton::SetIconImage(const MonsterParamData& param, bool unlock) {
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    const int iconNo = MonsterId::GetIconNo(param.GetMonsterId());
    const engine::Sprite* sprite = nullptr;
    float size = 20.0f;
    if (iconNo > 0) {
        sprite = MonsterSpriteMaster::GetIconSprite(iconNo);
    } else {
        sprite = MonsterSpriteMaster::GetSprite(param, 0);
        // The large kinds are drawn smaller so that they stay inside the row.
        size = std::min(MonsterSizeId::GetSize(param.GetSize()), kMonsterIconMaxSize);
    }
    // The monster stands in the frame slot with no outline of its own.
    engine::UiImage* frame = IMG_ICON_FRAME[2];
    engine::UiImage* pic = IMG_ICON_PIC[2];
    frame->GetObject()->SetActive(true);
    frame->GetObject()->SetLocalPosition(kPieceIconX - 2.0f, (size - 16.0f) / 2.0f - 3.0f);
    frame->GetObject()->SetLocalScale(-1.0f, 1.0f);
    frame->SetSprite(nullptr);
    frame->SetSize(size, size);
    frame->SetColor(engine::Color(1, 1, 1, 0));
    pic->GetObject()->SetLocalPosition(0, 0);
    pic->SetSprite(sprite);
    pic->SetSize(size, size);
    pic->SetColor(unlock ? engine::Color::White() : engine::Color::Black());
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}
