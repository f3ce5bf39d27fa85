// SPDX-License-Identifier: MIT
#include "menus/EquipmentBoardText.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/MaterialParamMaster.h"
#include "equipment/WeaponParamData.h"
#include "ids/WeaponTypeId.h"
#include "menus/ScreenContext.h"
#include "save/PlayerRecords.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/MyStringUtil.h"
#include "ui/OtherSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

namespace {
// Turns a piece of equipment and its costs into texts, colours and sprites on widgets that the
// caller owns. The EquipmentBoardText functions are static and keep no state between calls.
// CraftBoardParts holds the widgets of a craft board: Bind fills its pointers, and ShowCosts then
// runs the coins and each material through SetCostLine or UnsetCostLine. The two colours here mark
// a cost that is short and one that can be paid.
const engine::Color kShortColor = engine::Color::FromBytes(255, 84, 84, 255);
const engine::Color kPaidColor = engine::Color::FromBytes(255, 255, 255, 255);
} // namespace

// A piece without weapon data falls back to type ZERO instead of reading through a null pointer.
int EquipmentBoardText::WeaponIconNo(const EquipmentStatusData& weapon) {
    const WeaponParamData* w = weapon.GetWeaponParam();
    return WeaponTypeId::GetIconPicNo(w ? w->GetWeaponTypeId() : WeaponTypeId::ZERO);
}

std::string EquipmentBoardText::SkillPointLine(const EquipmentStatusData& piece, bool eng) {
    // English keeps its own comma and space; the ideographic ones are for Japanese.
    return std::string(eng ? "[Skill pt] " : "[スキルPt]　") +
           MyStringUtil::CreateEquipmentSkillPointsStr(piece, eng, eng ? "," : "、");
}

void EquipmentBoardText::ShowPiece(const EquipmentStatusData& piece, engine::UiText* status, engine::UiText* skill,
                                   engine::UiImage* weaponIcon, bool eng) {
    status->SetText(MyStringUtil::CreateEquipmentStatusStr(piece, eng));
    skill->SetText(SkillPointLine(piece, eng));
    const bool weapon = piece.GetPartId() == EquipPartId::WEAPON;
    // Set on every call, since the same board is reused for other parts and would otherwise keep a
    // weapon's icon.
    weaponIcon->GetObject()->SetActive(weapon);
    if (weapon) weaponIcon->SetSprite(HeroSpriteMaster::GetEquipIconSprite(WeaponIconNo(piece)));
}

// Position and mirroring go to the frame's object alone; the picture gets its sprite, size and
// colour. Every value is written on each call, so a reused row keeps nothing from the part it
// showed before.
void EquipmentBoardText::SetPiecePicture(engine::UiImage* frame, engine::UiImage* pic, EquipPartId::ID part,
                                         const EquipmentParamData& param, bool blackFlg) {
    const float size = static_cast<float>(HeroSpriteMaster::GetEquipmentPicSize(part));
    // The defaults serve the parts not named below. A scaleX of -1 mirrors the helmet and the
    // armor.
    float x = 0.0f, y = 0.0f, scaleX = 1.0f;
    switch (part) {
    case EquipPartId::HELMET: y = -1.0f; scaleX = -1.0f; break;
    case EquipPartId::ARMOR: scaleX = -1.0f; break;
    case EquipPartId::WEAPON: x = -2.5f; y = -5.5f; break;
    default: break;
    }
    frame->GetObject()->SetActive(true);
    frame->GetObject()->SetLocalPosition(x, y);
    frame->GetObject()->SetLocalScale(scaleX, 1.0f);
    frame->SetSprite(HeroSpriteMaster::GetEquipmentSprite(part, param.GetFrameNo()));
    frame->SetSize(size, size);
    frame->SetColor(engine::Color::White());
    pic->SetSprite(HeroSpriteMaster::GetEquipmentSprite(part, param.GetPicNo()));
    pic->SetSize(size, size);
    pic->SetColor(blackFlg ? engine::Color::FromBytes(0, 0, 0, 255) : engine::Color::White());
}

// The text shows held and needed amounts, so 120 held for a cost of 100 gives "120G / 100G" for
// coins and "120 / 100" for a material. Holding exactly the needed amount counts as enough.
bool EquipmentBoardText::SetCostLine(engine::UiImage* icon, engine::UiText* name, engine::UiText* value, int index,
                                     int materialId, long long has, int use, bool eng) {
    const bool enough = has >= use;
    const engine::Color c = enough ? kPaidColor : kShortColor;
    // The coin line returns before icon and name are touched, which is why ShowCosts may pass null
    // for both.
    if (index < 0) {
        value->SetText(std::to_string(has) + "G / " + std::to_string(use) + "G");
        value->SetColor(c);
        return enough;
    }
    const MaterialParamData& m = MaterialParamMaster::GetParam(materialId);
    // Needed after UnsetCostLine, which switches the icon off when a recipe leaves the line empty.
    icon->GetObject()->SetActive(true);
    icon->SetSprite(OtherSpriteMaster::GetMaterialSprite(m.GetPicNo()));
    name->SetText(m.GetName(eng));
    name->SetColor(c);
    value->SetText(std::to_string(has) + " / " + std::to_string(use));
    value->SetColor(c);
    return enough;
}

void EquipmentBoardText::UnsetCostLine(engine::UiImage* icon, engine::UiText* name, engine::UiText* value) {
    icon->GetObject()->SetActive(false);
    name->SetText("");
    value->SetText("");
}

// Walks the UTF-8 text one character at a time, so the cut falls between characters and not inside
// one. A text with n characters or fewer comes back whole.
std::string EquipmentBoardText::CutChars(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t count = 0; at < text.size() && count < n; ++count) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length: "A剣" cut to 2 characters advances by 1 and then 3, which
        // keeps 4 bytes.
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    // If the text ends in the middle of a character, the step above can pass the end, so the
    // position is held to the size.
    return text.substr(0, std::min(at, text.size()));
}

void CraftBoardParts::Bind(const ScreenBinder& b) {
    b.Bind(IMG_WEAPON_TYPE_ICON, "ImgWeaponTypeIcon");
    b.Bind(TXT_STATUS, "TxtStatus");
    b.Bind(TXT_SKILL_PT, "TxtSkillPt");
    b.Bind(TXT_COIN, "Costs/TxtCoin");
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        const std::string m = "Costs/Material" + std::to_string(i);
        b.Bind(LIST_IMG_MATERIAL_ICON[i], m + "/Icon");
        b.Bind(LIST_TXT_MATERIAL_NAME[i], m + "/TxtName");
        b.Bind(LIST_TXT_MATERIAL_VALUE[i], m + "/TxtValue");
    }
}

// Fills all lines even after one has come up short, so the player sees each missing cost.
bool CraftBoardParts::ShowCosts(const ScreenContext& context, const EquipmentParamData& row, int price) {
    const PlayerRecords& m = context.Records();
    const bool eng = context.Eng();
    bool enough =
        EquipmentBoardText::SetCostLine(nullptr, nullptr, TXT_COIN, -1, MaterialId::COIN, m.Coins(), price, eng);
    for (int i = 0; i < MATERIAL_NUM; ++i) {
        const MaterialId::ID id = row.GetNeedMaterialId(i);
        // Ids outside this range mean an unused line, which is cleared and does not affect the
        // result. SetCostLine stands left of && so that it still runs when enough is already
        // false; the other way round, later lines would keep old texts.
        if (id > MaterialId::ZERO && id < MaterialId::NUM)
            enough = EquipmentBoardText::SetCostLine(LIST_IMG_MATERIAL_ICON[i], LIST_TXT_MATERIAL_NAME[i],
                                                     LIST_TXT_MATERIAL_VALUE[i], i, id, m.MaterialNum(id),
                                                     row.GetNeedMaterialNum(i), eng) &&
                     enough;
        else
            EquipmentBoardText::UnsetCostLine(LIST_IMG_MATERIAL_ICON[i], LIST_TXT_MATERIAL_NAME[i], LIST_TXT_MATERIAL_VALUE[i]);
    }
    return enough;
}
