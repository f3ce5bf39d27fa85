// SPDX-License-Identifier: MIT
#include "menus/UpgradeDetailBoard.h"

#include "engine/DebugLog.h"
#include "engine/SceneObject.h"
#include "equipment/EquipmentCraftUtil.h"
#include "menus/ConfirmBoard.h"
#include "menus/NewEquipScreen.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupRoutes.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Offers an upgrade of one owned piece to the level held by a chosen button. Opening stores that
// button and the piece's place in the box, then shows status, price and costs. A press passes both
// to EquipmentCraftUtil, and its result decides what follows: the list reopens, a question is
// asked, or just a sound and perhaps a log line remain.
void UpgradeDetailBoard::BindScreen(const ScreenBinder& b) {
    PARTS.Bind(b);
    b.BindReferences(*this);
    b.Button("UpgradeButtons/BtnUpgradeProcess", this, &UpgradeDetailBoard::BtnUpgrade);
    b.Button("UpgradeButtons/BtnUpgradeAndEquip", this, &UpgradeDetailBoard::BtnUpgradeAndEquip);
}

void UpgradeDetailBoard::OpenCloseUpgradeDetailBoard(PopupGeneralButton* targetBtn, int equipmentIndex) {
    mTargetBtn = targetBtn;
    mEquipmentIndex = equipmentIndex;
    // Null closes the board. The target is stored first, so a later BtnUpgradeProcess finds null
    // and does nothing.
    if (!targetBtn) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    const EquipmentStatusData& piece = targetBtn->GetEquipmentStatus();
    const EquipPartId::ID part = targetBtn->GetEquipPartId();
    EquipmentBoardText::ShowPiece(piece, PARTS.TXT_STATUS, PARTS.TXT_SKILL_PT, PARTS.IMG_WEAPON_TYPE_ICON, CONTEXT->Eng());
    const int owned = CONTEXT->Records().BoxValue(part, equipmentIndex);
    // The owned piece at a level that cannot rise offers nothing.
    UPGRADE_BUTTONS->SetActive(owned != piece.GetDataValue());
    // The price depends on both the owned value and the target value, so it is worked out again
    // for each opened target.
    mUpgradePrice = EquipmentCraftUtil::CalcUpgradePrice(owned, part, piece.GetDataValue());
    mEnableUpgradeFlg = PARTS.ShowCosts(*CONTEXT, piece.GetParam(), mUpgradePrice);
}

void UpgradeDetailBoard::BtnUpgradeProcess(bool equipFlg) {
    if (!mTargetBtn) return;
    AudioManager& audio = AudioManager::Instance();
    const EquipPartId::ID part = mTargetBtn->GetEquipPartId();
    const int target = mTargetBtn->GetEquipmentStatus().GetDataValue();
    // The rule refuses what cannot be paid (LACKING), and a second press
    // while the list reopens after a level-up, which finds the owned piece
    // already at the target (NOT_POSSIBLE).
    const int id = mTargetBtn->GetEquipmentStatus().GetEquipmentId();
    // Asked before the upgrade, so the new piece itself can't count as already created.
    const bool newFlg = !CONTEXT->Records().IsCreated(part, id);
    const bool rolled = EquipmentSaveData::DataValue2Opt(target) == 1;
    const EquipmentCraftUtil::Result result = EquipmentCraftUtil::UpgradeEquipment(part, mEquipmentIndex, target, equipFlg);
    const SoundId::ID se = EquipmentCraftUtil::GetCraftSe(result);
    // A result without a sound of its own plays the refusal sound, so no press stays silent.
    audio.PlayOneShotSe(se != SoundId::SE_ZERO ? se : SoundId::SE_NG);
    const bool eng = CONTEXT->Eng();
    switch (result) {
    case EquipmentCraftUtil::DONE:
        if (rolled) {
            EquipmentStatusData made;
            // Read back from the box after the upgrade, so the screen shows the option the piece
            // really got, not the button's target value.
            made.InitEquipmentStatusData(part, CONTEXT->Records().BoxValue(part, mEquipmentIndex));
            NEW_EQUIP_SCREEN->OpenNewEquipScreen(made, made.GetOpt(), newFlg);
        }
        // Reopens the list for the same place, so it is built from the upgraded piece.
        POPUP_MANAGER->OpenPopupSelectUpgrade(part, mEquipmentIndex);
        break;
    case EquipmentCraftUtil::BEYOND_LEVEL:
        // Nothing is upgraded on this path; the callback leads to the extension page instead. It
        // holds this board's pointer, so the board must still exist when it runs.
        CONFIRM_BOARD->OpenConfirmBoard(eng ? EquipmentCraftUtil::BEYOND_LEVEL_STR_ENG : EquipmentCraftUtil::BEYOND_LEVEL_STR_JPN,
                                        [this] { UpgradeExpandAction(); });
        break;
    case EquipmentCraftUtil::NOT_POSSIBLE:
        engine::DebugLog::Write("equipment: upgrade not possible at place " + std::to_string(mEquipmentIndex));
        break;
    // Other results, such as LACKING, end with the sound already played and leave the board open.
    default: break;
    }
}

void UpgradeDetailBoard::UpgradeExpandAction() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    POPUP_MANAGER->OpenPopupSelectCollectionDetail(CollectionTypeId::EXTENSION, false);
}
