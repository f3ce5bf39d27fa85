// SPDX-License-Identifier: MIT
#include "menus/EquipmentDetailBoard.h"

#include "engine/DebugLog.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/EquipmentSetUtil.h"
#include "menus/ConfirmBoard.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupRoutes.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Shows one owned piece under its list row and lets the player sell, upgrade or wear it.
// OpenCloseEquipmentDetailBoard stores the row in mTargetBtn, and the handlers take the part and
// the position in the box from it, doing nothing when it is null. Selling takes two steps: BtnSell
// opens the question, and SellAction runs from its callback. Each finished action hands over to
// another popup through POPUP_MANAGER.
void EquipmentDetailBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("BtnSell", this, &EquipmentDetailBoard::BtnSell);
    b.Button("BtnUpgrade", this, &EquipmentDetailBoard::BtnUpgrade);
    b.Button("BtnEquip", this, &EquipmentDetailBoard::BtnEquip);
}

// Null clears the target and hides the board. A row makes it the new target, and all texts and
// buttons are set again from its piece.
void EquipmentDetailBoard::OpenCloseEquipmentDetailBoard(PopupGeneralButton* targetBtn) {
    mTargetBtn = targetBtn;
    if (!targetBtn) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    const EquipmentStatusData& piece = targetBtn->GetEquipmentStatus();
    EquipmentBoardText::ShowPiece(piece, TXT_STATUS, TXT_SKILL_PT, IMG_WEAPON_TYPE_ICON, CONTEXT->Eng());
    // The bare piece (id 1) stays in every box; a ring has no levels.
    const bool bare = piece.GetEquipmentId() <= 1;
    BTN_SELL->SetActive(!bare);
    BTN_UPGRADE->SetActive(!bare && piece.GetPartId() != EquipPartId::RING);
    BTN_EQUIP->SetActive(true);
}

void EquipmentDetailBoard::BtnSell() {
    if (!mTargetBtn) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    const bool eng = CONTEXT->Eng();
    // The callback captures this board and not the row, so SellAction works on whatever mTargetBtn
    // holds when the answer comes.
    CONFIRM_BOARD->OpenConfirmBoard(
        EquipmentSetUtil::CreateSellConfirmStr(mTargetBtn->GetEquipPartId(), mTargetBtn->GetIndex(), eng),
        [this] { SellAction(); });
}

void EquipmentDetailBoard::SellAction() {
    // Checked again because the board may have been closed since the question was opened.
    if (!mTargetBtn) return;
    const EquipPartId::ID part = mTargetBtn->GetEquipPartId();
    const int position = mTargetBtn->GetIndex();
    // The rule refuses what must not be sold, and a place that no longer
    // holds the piece shown under the question.
    const EquipmentSetUtil::Sale sale =
        EquipmentSetUtil::SellPiece(part, position, mTargetBtn->GetEquipmentStatus().GetDataValue());
    // A refused sale leaves the target and the board as they are. NoSuchPiece gets the sound but
    // no log line; other refusals are logged with part and place.
    if (sale.outcome != EquipmentSetUtil::SaleOutcome::Sold) {
        if (sale.outcome != EquipmentSetUtil::SaleOutcome::NoSuchPiece)
            engine::DebugLog::Write("equipment: sale refused, part " + std::to_string(part) + " place " + std::to_string(position));
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
        return;
    }
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_SALE);
    // Dropped before the list is opened again, since the row stood for a piece that is now sold.
    // The part was copied above because the list still needs it.
    mTargetBtn = nullptr;
    POPUP_MANAGER->OpenPopupSelectEquipment(part);
}

void EquipmentDetailBoard::BtnUpgrade() {
    if (!mTargetBtn) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    POPUP_MANAGER->OpenPopupSelectUpgrade(mTargetBtn->GetEquipPartId(), mTargetBtn->GetIndex());
}

void EquipmentDetailBoard::BtnEquip() {
    if (!mTargetBtn) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_EQUIP);
    // The piece is put on before the set popup opens, so that popup can already show the change.
    EquipmentSetUtil::EquipPiece(mTargetBtn->GetEquipPartId(), mTargetBtn->GetIndex());
    POPUP_MANAGER->OpenPopupSelectEquipSet();
}
