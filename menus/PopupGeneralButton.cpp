#include "menus/PopupGeneralButton.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/MaterialParamMaster.h"
#include "frame/GameConst.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupManager.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "ui/AudioManager.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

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
    TXT_RIGHT->SetText(std::to_string(Global::Instance().GetRecordSD().mColosseumScore) + (eng ? " kill" : "体討伐"));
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
    switch (mCurrentType) {
    case COLOSSEUM: POPUP_GENERAL_BTN_LIST->StartColosseum(); break;
    case QUEST_RANK_SELECT:
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
        POPUP_GENERAL_BTN_LIST->POPUP_MANAGER->OpenPopupSelectQuestStage(mRank);
        break;
    case QUEST_STAGE_SELECT: POPUP_GENERAL_BTN_LIST->OpenStageSelectDetailBoard(mRank, mStageNo, true); break;
    default:
        // The equipment, shop and collection rows come with their screens.
        break;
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
