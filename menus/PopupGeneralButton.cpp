// SPDX-License-Identifier: MIT
#include "menus/PopupGeneralButton.h"

#include "bestiary/MonsterParamData.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/GameConst.h"
#include "ids/MonsterSizeId.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupListLink.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/MonsterSpriteMaster.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <algorithm>
#include <string>

namespace {
// Mission reward icons: a material's picture in the material frame.
const float kRewardIconX[PopupGeneralButton::ICON_NUM] = {-17.0f, -8.0f, 1.0f};
constexpr float kRewardIconY = -2.0f;
// The slots are 9 apart and the frames 10 wide, so neighbouring frames overlap by 1.
constexpr float kRewardIconSize = 10.0f;
// Where a piece, a shop or a collaboration icon sits: the third slot.
constexpr float kPieceIconX = 1.0f;
constexpr float kMonsterIconMaxSize = 22.0f;
} // namespace

// The empty path means the row's own object, so the whole row is the button and not some part
// inside it.
void PopupGeneralButton::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("", this, &PopupGeneralButton::BtnAction);
}

// Sets the type and texts only. Rows are reused between lists, so index, rank, stage, piece, icons
// and colours keep their former values until the code filling the row sets them.
void PopupGeneralButton::InitRow(PGB_TYPE type, const std::string& left, const std::string& right) {
    mCurrentType = type;
    TXT_LEFT->SetText(left);
    TXT_RIGHT->SetText(right);
}

// The row hands over itself and decides nothing, so its list pointer must be set before it can be
// pressed.
void PopupGeneralButton::BtnAction() {
    POPUP_GENERAL_BTN_LIST->PressRow(*this);
}

const std::string& PopupGeneralButton::GetLeftText() const { return TXT_LEFT->GetText(); }
const std::string& PopupGeneralButton::GetRightText() const { return TXT_RIGHT->GetText(); }

// Shares one background and one off colour with SetUpgradeColor, so whichever of the two is called
// last decides the look.
void PopupGeneralButton::SetSelectColor(bool select) {
    IMG_BACK->SetColor(select ? GameConst::BTN_COLOR_SELECT_ON : GameConst::BTN_COLOR_SELECT_OFF);
}

void PopupGeneralButton::SetUpgradeColor(bool select) {
    IMG_BACK->SetColor(select ? GameConst::BTN_COLOR_UPGRADE_ON : GameConst::BTN_COLOR_SELECT_OFF);
}

void PopupGeneralButton::SetIconImage() {
    // Each picture is a child of its frame, so hiding the frame hides both.
    for (auto* img : IMG_ICON_FRAME) img->GetObject()->SetActive(false);
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

// Shows all three slots whatever the ids are. Position, scale, size and colour are all set again
// because the other overloads leave the third slot moved, mirrored or transparent.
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

void PopupGeneralButton::SetIconImage(const EquipmentParamData& param, bool newFlg, bool blackFlg) {
    // Stops before the last slot: a single icon uses the third, so only the first two are hidden.
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    EquipmentBoardText::SetPiecePicture(IMG_ICON_FRAME[2], IMG_ICON_PIC[2], param.GetPartId(), param, blackFlg);
    // SetPiecePicture has just left the part's offset in the frame's position. An offset of -2
    // becomes x = 1 - 2 = -1. Adding the slot's x without that call before it would shift the icon
    // again each time.
    const engine::Vec3& p = IMG_ICON_FRAME[2]->GetObject()->GetLocalPosition();
    // The third slot's place in the row plus the part's offset.
    IMG_ICON_FRAME[2]->GetObject()->SetLocalPosition(kPieceIconX + p.x, p.y);
    IMG_ICON_PIC[2]->GetObject()->SetLocalPosition(0, 0);
    IMG_NEW_LABEL->GetObject()->SetActive(newFlg);
}

void PopupGeneralButton::SetIconImage(EquipPartId::ID part) {
    for (size_t i = 0; i + 1 < ICON_NUM; ++i) IMG_ICON_FRAME[i]->GetObject()->SetActive(false);
    // Stands for any part not listed below, ZERO included.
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
    // Frame and picture get the same sprite at the same size, so the slot reads as one icon.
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
    // Sprites come in pairs, frame first: id 3 uses 6 for the frame and 7 for the picture.
    frame->SetSprite(HeroSpriteMaster::GetCollaboSprite(2 * id));
    frame->SetSize(size, size);
    frame->SetColor(engine::Color::White());
    pic->SetSprite(HeroSpriteMaster::GetCollaboSprite(2 * id + 1));
    pic->SetSize(size, size);
    pic->SetColor(engine::Color::White());
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}

// A monster with an icon number above 0 uses that icon at size 20; others use their first body
// frame, with the size capped at 22.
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
    // Keeps the lower edge at -11 for every size, so all monsters stand on one line: size 20 is
    // centred at -1 and size 22 at 0. The negative x scale below mirrors the picture along with
    // its frame.
    frame->GetObject()->SetLocalPosition(kPieceIconX - 2.0f, (size - 16.0f) / 2.0f - 3.0f);
    frame->GetObject()->SetLocalScale(-1.0f, 1.0f);
    frame->SetSprite(nullptr);
    frame->SetSize(size, size);
    // The frame must stay active because the picture is its child, so it is made fully transparent
    // instead of hidden.
    frame->SetColor(engine::Color(1, 1, 1, 0));
    pic->GetObject()->SetLocalPosition(0, 0);
    pic->SetSprite(sprite);
    pic->SetSize(size, size);
    // The black tint leaves only the silhouette of a locked monster.
    pic->SetColor(unlock ? engine::Color::White() : engine::Color::Black());
    IMG_NEW_LABEL->GetObject()->SetActive(false);
}
