// SPDX-License-Identifier: MIT
#include "menus/EquipSetDetailBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/EquipmentBoardText.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupRoutes.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

namespace {
// Shows the six pieces of one equipment set and leads from each to the list of that part. These
// names, TXT_PART_NAME and EQUIP_PART_ORDER_ARRAY are walked with the same index, so their orders
// must agree, or a name appears on another part's button. POPUP_MANAGER is not bound here and has
// to be set by whoever builds the board.
const char* const kBtnNames[6] = {"BtnWeapon", "BtnShield", "BtnHelmet", "BtnArmor", "BtnBoots", "BtnRing"};
}

void EquipSetDetailBoard::BindScreen(const ScreenBinder& b) {
    b.Button("BtnWeapon", this, &EquipSetDetailBoard::BtnWeapon);
    b.Button("BtnShield", this, &EquipSetDetailBoard::BtnShield);
    b.Button("BtnHelmet", this, &EquipSetDetailBoard::BtnHelmet);
    b.Button("BtnArmor", this, &EquipSetDetailBoard::BtnArmor);
    b.Button("BtnBoots", this, &EquipSetDetailBoard::BtnBoots);
    b.Button("BtnRing", this, &EquipSetDetailBoard::BtnRing);
    for (size_t i = 0; i < TXT_PART_NAME.size(); ++i)
        b.Bind(TXT_PART_NAME[i], std::string(kBtnNames[i]) + "/LabelGroup/TxtName");
}

std::string EquipSetDetailBoard::CreateLabelStr(const std::string& name, bool eng) {
    return EquipmentBoardText::CutChars(name, eng ? 12 : 8);
}

// The target is stored first, so GetTargetBtn returns null once the board is hidden. Calling it
// again with another row refills all six names.
void EquipSetDetailBoard::OpenCloseEquipSetDetailBoard(PopupGeneralButton* targetBtn) {
    mTargetBtn = targetBtn;
    if (!targetBtn) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    for (size_t i = 0; i < TXT_PART_NAME.size(); ++i) {
        // The row's index is the number of the set, so this reads piece i of that set.
        const EquipmentStatusData piece = g.PieceOfSet(targetBtn->GetIndex(), EquipPartId::EQUIP_PART_ORDER_ARRAY[i]);
        TXT_PART_NAME[i]->SetText(CreateLabelStr(piece.GetParam().GetName(eng), eng));
    }
}

void EquipSetDetailBoard::BtnSelectEquipPart(EquipPartId::ID part) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    POPUP_MANAGER->OpenPopupSelectEquipment(part);
}
