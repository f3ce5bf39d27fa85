// SPDX-License-Identifier: MIT
#include "menus/CollectionDetailBoard.h"

#include "battle/WorldMenus.h"

#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/ExtensionParamData.h"
#include "equipment/HeroStatusData.h"
#include "equipment/MaterialParamMaster.h"
#include "menus/CollectionTextMaster.h"
#include "menus/ConfirmBoard.h"
#include "menus/EquipmentBoardText.h"
#include "menus/HeroDoll.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupListLink.h"
#include "menus/PopupRoutes.h"
#include "bestiary/MonsterParamData.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

namespace {
// Colours of the coin line: white normally, kShort when the player has fewer coins than an
// extension costs.
const engine::Color kWhite = engine::Color::White();
const engine::Color kShort = engine::Color::FromBytes(255, 84, 84, 255);
} // namespace

// Connects the controls by name. The material cells are numbered from 0, as in "Material0/Icon".
// The other methods use these pointers without a null check, so binding has to come before the
// first opening.
void CollectionDetailBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        const std::string m = "Material" + std::to_string(i);
        b.Bind(LIST_IMG_MATERIAL_ICON[i], m + "/Icon");
        b.Bind(LIST_TXT_MATERIAL_NAME[i], m + "/TxtName");
        b.Bind(LIST_TXT_MATERIAL_VALUE[i], m + "/TxtValue");
    }
    b.Button("BtnAction", this, &CollectionDetailBoard::BtnAction);
}

// Shows the details of the given row, or hides the board for null. The row is remembered before
// the null check, so after closing BtnAction finds no target and does nothing. The board keeps
// only a plain pointer, so the row must outlive its selection.
void CollectionDetailBoard::OpenCloseCollectionDetailBoard(PopupGeneralButton* targetBtn) {
    mTargetBtn = targetBtn;
    if (!targetBtn) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    // Both are reset because the styles change them only where they differ: the monster style
    // shows the option area, and a locked monster or a finished extension hides the button.
    // Without the reset, the last row's state would carry over.
    OPTION_AREA->SetActive(false);
    BTN_ACTION->SetActive(true);
    switch (targetBtn->GetPgbType()) {
    case PopupGeneralButton::COLLECTION_EQUIPMENT: InitEquipmentStyle(targetBtn->GetEquipmentStatus()); break;
    case PopupGeneralButton::COLLECTION_MONSTER:
        if (targetBtn->GetMonsterParam()) InitMonsterStyle(*targetBtn->GetMonsterParam());
        break;
    case PopupGeneralButton::COLLECTION_EXTENSION:
        if (targetBtn->GetExtensionParam()) InitExtensionStyle(*targetBtn->GetExtensionParam());
        break;
    default: break;
    }
}

void CollectionDetailBoard::InitEquipmentStyle(const EquipmentStatusData& piece) {
    const bool eng = CONTEXT->Eng();
    TXT_BTN_LABEL->SetText(eng ? "Fitting" : "試着");
    EquipmentBoardText::ShowPiece(piece, TXT_STATUS, TXT_SKILL_PT, IMG_WEAPON_TYPE_ICON, eng);
    // The name of the piece it is made from follows the label; without such a piece only the label
    // remains.
    TXT_MATERIAL_TITLE->SetText((eng ? "[Material] " : "[必要素材] ") + CreateFromEquipmentName(piece, eng));
    // Only the last six decimal digits of the field are the coin price: 1234567 would show as
    // 234567G.
    TXT_COIN->SetText(std::to_string(piece.GetParam().mFromPrice % 1000000) + "G");
    TXT_COIN->SetColor(kWhite);
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        const int id = piece.GetParam().GetNeedMaterialId(i);
        // Ids outside 1 .. 95 mean no material here, and the cell is cleared so that nothing of an
        // earlier row stays visible.
        if (id >= 1 && id <= 95) SetMaterialValue(i, id, std::to_string(piece.GetParam().GetNeedMaterialNum(i)));
        else UnsetMaterialValue(i);
    }
}

// The kill count unlocks the status, the lore and the drops separately, each against its own
// limit; a locked part shows the count it needs. Summoning is tied to the drop limit, so the
// button appears together with the drops.
void CollectionDetailBoard::InitMonsterStyle(const MonsterParamData& param) {
    const bool eng = CONTEXT->Eng();
    const int kills = CONTEXT->Records().Record().GetKillNum(param.GetMonsterId());
    TXT_BTN_LABEL->SetText(eng ? "Summon" : "召喚");
    TXT_COIN->SetText("");
    IMG_WEAPON_TYPE_ICON->GetObject()->SetActive(false);
    TXT_STATUS->SetText(kills < UNLOCK_STATUS_KILL_NUM ? CreateUnlockKillStr(UNLOCK_STATUS_KILL_NUM, eng)
                                                       : MyStringUtil::CreateMonsterParamStr(param, eng));
    TXT_SKILL_PT->SetText(kills < UNLOCK_LORE_KILL_NUM
                              ? CreateUnlockKillStr(UNLOCK_LORE_KILL_NUM, eng)
                              : CollectionTextMaster::GetMonsterText(param.GetMonsterId(), eng));
    if (kills >= UNLOCK_DROP_KILL_NUM) {
        TXT_MATERIAL_TITLE->SetText(eng ? "[Drops] " : "[ドロップ素材] ");
        for (int i = 0; i < MATERIAL_NUM; ++i) {
            const MaterialId::ID id = param.GetDropMaterial(i);
            // ZERO is an empty drop slot. The loop goes on, since a later slot may still be
            // filled.
            if (id == MaterialId::ZERO) {
                UnsetMaterialValue(i);
                continue;
            }
            SetMaterialValue(i, id, CreateDropPercentStr(MaterialParamMaster::GetParam(id).GetRatio()));
        }
        BTN_ACTION->SetActive(true);
    } else {
        TXT_MATERIAL_TITLE->SetText(CreateUnlockKillStr(UNLOCK_DROP_KILL_NUM, eng));
        for (int i = 0; i < MATERIAL_NUM; ++i) UnsetMaterialValue(i);
        BTN_ACTION->SetActive(false);
    }
    OPTION_AREA->SetActive(true);
    TXT_OPT1->SetText(eng ? "[Kill num]" : "[討伐数]");
    TXT_OPT2->SetText("\u3000 " + std::to_string(kills) + (eng ? "" : "体"));
}

// Shows the level against its maximum and, below the maximum, the price of the next level. At the
// maximum, the price lines are emptied and the button is hidden.
void CollectionDetailBoard::InitExtensionStyle(const ExtensionParamData& param) {
    const bool eng = CONTEXT->Eng();
    PlayerRecords& g = CONTEXT->Records();
    const int level = g.Extensions().GetLevel(param.mExtensionId);
    const int top = param.mMaxLevel;
    TXT_BTN_LABEL->SetText(eng ? "Buy" : "拡張");
    TXT_STATUS->SetText(eng ? std::to_string(level) + " / " + std::to_string(top)
                            : "現在 " + std::to_string(level) + " （上限 " + std::to_string(top) + "）");
    TXT_SKILL_PT->SetText(param.GetInfo(eng));
    if (level < top) {
        const int64_t coins = g.Coins();
        const int price = param.CalcExtendPrice(level + 1);
        TXT_MATERIAL_TITLE->SetText(eng ? "[Price] " : "[価格] ");
        // Coins owned come first, then the price. Having exactly the price counts as enough, so
        // the line stays white.
        TXT_COIN->SetText(std::to_string(coins) + "G / " + std::to_string(price) + "G");
        TXT_COIN->SetColor(coins < price ? kShort : kWhite);
    } else {
        TXT_MATERIAL_TITLE->SetText("");
        TXT_COIN->SetText("");
        BTN_ACTION->SetActive(false);
    }
    IMG_WEAPON_TYPE_ICON->GetObject()->SetActive(false);
    for (int i = 0; i < MATERIAL_NUM; ++i) UnsetMaterialValue(i);
}

// Fills one material cell; the value is a needed amount for equipment and a drop rate for
// monsters. The icon is activated again because UnsetMaterialValue may have switched it off.
void CollectionDetailBoard::SetMaterialValue(int index, int materialId, const std::string& valueStr) {
    if (index < 0 || index >= MATERIAL_NUM) return;
    const MaterialParamData& m = MaterialParamMaster::GetParam(materialId);
    LIST_IMG_MATERIAL_ICON[index]->GetObject()->SetActive(true);
    LIST_IMG_MATERIAL_ICON[index]->SetSprite(OtherSpriteMaster::GetMaterialSprite(m.GetPicNo()));
    LIST_TXT_MATERIAL_NAME[index]->SetText(m.GetName(CONTEXT->Eng()));
    LIST_TXT_MATERIAL_VALUE[index]->SetText(valueStr);
}

void CollectionDetailBoard::UnsetMaterialValue(int index) {
    if (index < 0 || index >= MATERIAL_NUM) return;
    LIST_IMG_MATERIAL_ICON[index]->GetObject()->SetActive(false);
    LIST_TXT_MATERIAL_NAME[index]->SetText("");
    LIST_TXT_MATERIAL_VALUE[index]->SetText("");
}

// The predecessor is known only by its id, so a temporary status for the same part is built to
// look up its name. An id of 0 or less means there is none and gives an empty text.
std::string CollectionDetailBoard::CreateFromEquipmentName(const EquipmentStatusData& piece, bool eng) {
    const int fromId = piece.GetParam().GetFromEquipmentId();
    if (fromId <= 0) return "";
    EquipmentStatusData from;
    from.InitEquipmentStatusData(piece.GetPartId(), EquipmentSaveData::CreateDataValue(fromId, 1, 0));
    return from.GetParam().GetName(eng);
}

std::string CollectionDetailBoard::CreateUnlockKillStr(int num, bool eng) {
    if (eng) return "??? (Unlock at kill num ≧ " + std::to_string(num) + ")";
    return "？？？（" + std::to_string(num) + "体討伐で表示解放）";
}

// The rate is one in `ratio`. For 30, (10000 + 29) / 30 is 334, which is split into 3 and 34 and
// shown as "3.34%". Rounding up keeps a positive ratio from showing as zero; a ratio of 0 or less
// does give zero and avoids the division.
std::string CollectionDetailBoard::CreateDropPercentStr(int ratio) {
    // Hundredths of a percent, rounded up: 10000 / ratio in integers.
    const int c = ratio > 0 ? (10000 + ratio - 1) / ratio : 0;
    return std::to_string(c / 100) + "." + MyStringUtil::D2(c % 100) + "%";
}

// Chooses the action by the same row types as the opening does. The three actions use mTargetBtn
// without checking it, so they rely on the null check here.
void CollectionDetailBoard::BtnAction() {
    if (!mTargetBtn) return;
    switch (mTargetBtn->GetPgbType()) {
    case PopupGeneralButton::COLLECTION_EXTENSION: BuyExtension(); break;
    case PopupGeneralButton::COLLECTION_MONSTER: Summon(); break;
    case PopupGeneralButton::COLLECTION_EQUIPMENT: TryOn(); break;
    default: break;
    }
}

// Buys in two steps: a check and a question now, the purchase itself only in the callback of the
// confirm board. Nothing is spent before that.
void CollectionDetailBoard::BuyExtension() {
    const ExtensionParamData* param = mTargetBtn->GetExtensionParam();
    if (!param) return;
    const int level = CONTEXT->Records().Extensions().GetLevel(param->mExtensionId);
    const int price = param->CalcExtendPrice(level + 1);
    AudioManager& audio = AudioManager::Instance();
    // At the top level, or short of coins: refused before the question.
    if (EquipmentCraftUtil::CheckExtension(param->mExtensionId) != EquipmentCraftUtil::DONE) {
        audio.PlayOneShotSe(SoundId::SE_NG);
        return;
    }
    audio.PlayOneShotSe(SoundId::SE_OK);
    const bool eng = CONTEXT->Eng();
    const std::string name = param->GetName(eng);
    const std::string msg = eng ? "Raise " + name + " to level " + std::to_string(level + 1) + "\r\nfor " +
                                      std::to_string(price) + "G?"
                                : name + "を" + std::to_string(price) + "Gで\r\nレベル" + std::to_string(level + 1) +
                                      "に拡張しますか？";
    // The row and id are copied because another row may be selected before the question is
    // answered; the purchase must still apply to the one asked about. The callback holds plain
    // pointers, so board and row must exist when it runs.
    PopupGeneralButton* row = mTargetBtn;
    const ExtensionId::ID id = param->mExtensionId;
    CONFIRM_BOARD->OpenConfirmBoard(msg, [this, row, id] {
        // The coins may have changed while the question was open.
        if (EquipmentCraftUtil::BuyExtension(id) != EquipmentCraftUtil::DONE) {
            AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
            return;
        }
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_STAR);
        // The bought row is refreshed in any case, but the board is redrawn only if it still shows
        // that row. Reopening it reads the new level, coins and price, and hides the button once
        // the maximum is reached.
        row->POPUP_GENERAL_BTN_LIST->RefreshRow(*row);
        if (mTargetBtn == row) OpenCloseCollectionDetailBoard(row);
    });
}

// Creates the monster as a pet in the world, then closes the popup.
void CollectionDetailBoard::Summon() {
    const MonsterParamData* param = mTargetBtn->GetMonsterParam();
    if (!param) return;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_ENCOUNT);
    WORLD_MANAGER->CreatePet(param->GetMonsterId());
    POPUP_MANAGER->ClosePopup();
    // The menu board steps aside too: the field shows what came.
    if (WORLD_MANAGER->MENUS) WORLD_MANAGER->MENUS->CloseMenuBoard(false);
}

// Puts the piece on the status object kept in the session, which the hero in the field and the
// doll in the popup then both receive.
void CollectionDetailBoard::TryOn() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_EQUIP);
    auto& shared = CONTEXT->Records().Session().mHeroStatusData;
    // `shared` is a reference to the session's pointer, so the new object is stored there and the
    // next fitting continues from it.
    if (!shared) shared = std::make_shared<HeroStatusData>();
    const EquipmentStatusData& piece = mTargetBtn->GetEquipmentStatus();
    // The value is built from the piece's id with fixed other arguments, so the rest of the row's
    // own data is not carried over.
    shared->ChangeEquipment(piece.GetPartId(),
                            EquipmentSaveData::CreateDataValue(piece.GetEquipmentId(), 1, 0));
    // Refreshed after the change and before the hero and the doll are given the status.
    shared->RefreshHeroStatusData();
    WORLD_MANAGER->UNIT_HERO->InitHero(shared);
    POPUP_MANAGER->DressCollectionDoll(shared.get());
}
