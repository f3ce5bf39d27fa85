// SPDX-License-Identifier: MIT
#include "menus/CreateDetailBoard.h"

#include "engine/SceneObject.h"
#include "equipment/EquipmentCraftUtil.h"
#include "menus/ConfirmBoard.h"
#include "menus/NewEquipScreen.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupRoutes.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Shows the piece a creation row stands for and creates it on request. Opening stores the row and
// its part, which the two buttons then use through one common process. The outcome of the crafting
// rule decides what follows: the new-equipment screen and a step back, an offer to expand a full
// box, or just a sound.
void CreateDetailBoard::BindScreen(const ScreenBinder& b) {
    PARTS.Bind(b);
    b.Button("BtnCreateProcess", this, &CreateDetailBoard::BtnCreate);
    b.Button("BtnCreateAndEquip", this, &CreateDetailBoard::BtnCreateAndEquip);
}

void CreateDetailBoard::OpenCloseCreateDetailBoard(PopupGeneralButton* targetBtn) {
    mTargetBtn = targetBtn;
    // No row means close; the part and the create flag keep their last values.
    if (!targetBtn) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    const EquipmentStatusData& piece = targetBtn->GetEquipmentStatus();
    mPartId = targetBtn->GetEquipPartId();
    EquipmentBoardText::ShowPiece(piece, PARTS.TXT_STATUS, PARTS.TXT_SKILL_PT, PARTS.IMG_WEAPON_TYPE_ICON, CONTEXT->Eng());
    // The flag only reports what the costs showed when the board was opened; creating does not
    // consult it.
    mEnableCreateFlg = PARTS.ShowCosts(*CONTEXT, piece.GetParam(), piece.GetParam().GetPrice());
}

void CreateDetailBoard::BtnCreateProcess(bool equipFlg) {
    if (!mTargetBtn) return;
    AudioManager& audio = AudioManager::Instance();
    // The rule refuses what cannot be paid (LACKING), whatever the board showed.
    const int id = mTargetBtn->GetEquipmentStatus().GetEquipmentId();
    // Has to be asked before creating, since the new piece itself would make the answer "created".
    const bool newFlg = !CONTEXT->Records().IsCreated(mPartId, id);
    int position = -1;
    // Also fills in the place of the new piece in the box, which the DONE case needs to read it
    // back.
    const EquipmentCraftUtil::Result result = EquipmentCraftUtil::CreateEquipment(mPartId, id, equipFlg, &position);
    const SoundId::ID se = EquipmentCraftUtil::GetCraftSe(result);
    // A result without a sound of its own gets the refusal sound.
    audio.PlayOneShotSe(se != SoundId::SE_ZERO ? se : SoundId::SE_NG);
    const bool eng = CONTEXT->Eng();
    switch (result) {
    case EquipmentCraftUtil::DONE: {
        EquipmentStatusData made;
        made.InitEquipmentStatusData(mPartId, CONTEXT->Records().BoxValue(mPartId, position));
        NEW_EQUIP_SCREEN->OpenNewEquipScreen(made, made.GetOpt(), newFlg);
        // Forgetting the row makes a further press on either button do nothing until the board is
        // opened again.
        mTargetBtn = nullptr;
        // Back to the equipment list, or to the shop when the list came from it.
        POPUP_MANAGER->BtnBack();
        break;
    }
    case EquipmentCraftUtil::BOX_FULL:
        CONFIRM_BOARD->OpenConfirmBoard(eng ? EquipmentCraftUtil::BOX_FULL_STR_ENG : EquipmentCraftUtil::BOX_FULL_STR_JPN,
                                        [this] { BoxExpandAction(); });
        break;
    // The other results leave the board open, with the sound as the only answer.
    default: break;
    }
}

// Runs from the confirmation board's OK, which is silent itself, so the sound is played here. It
// then leads to the extension page of the book.
void CreateDetailBoard::BoxExpandAction() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    POPUP_MANAGER->OpenPopupSelectCollectionDetail(CollectionTypeId::EXTENSION, true);
}
