// SPDX-License-Identifier: MIT
#pragma once
#include "engine/References.h"
#include "ids/EquipPartId.h"

#include <string>

namespace engine {
class UiImage;
class UiText;
} // namespace engine
class EquipmentParamData;
class EquipmentStatusData;

// What the equipment boards say about a piece and how they draw it: the
// status and skill lines, the weapon kind's icon, the piece's picture, the
// cost lines of creating and upgrading.
class EquipmentBoardText {
public:
    // The icon number of a weapon's kind: 10 to 15 for sword, knife, spear,
    // hammer, wand and bow, 9 for anything else.
    static int WeaponIconNo(const EquipmentStatusData& weapon);
    // "[Skill pt]" and the piece's skill points after one ideographic space.
    static std::string SkillPointLine(const EquipmentStatusData& piece, bool eng);
    // The status, skill and weapon kind of a piece on a board; the icon only for weapons.
    static void ShowPiece(const EquipmentStatusData& piece, engine::UiText* status, engine::UiText* skill,
                          engine::UiImage* weaponIcon, bool eng);
    // A piece's outline and picture at the part's pixel size, placed as the
    // part's pictures sit in a list row; black for a piece not yet revealed.
    static void SetPiecePicture(engine::UiImage* frame, engine::UiImage* pic, EquipPartId::ID part,
                                const EquipmentParamData& param, bool blackFlg);
    // A cost line: index -1 the coins, 0..2 a material. Red when short.
    // Returns whether the cost can be paid.
    static bool SetCostLine(engine::UiImage* icon, engine::UiText* name, engine::UiText* value, int index,
                            int materialId, long long has, int use, bool eng);
    static void UnsetCostLine(engine::UiImage* icon, engine::UiText* name, engine::UiText* value);
    // A name cut to its first `n` characters (whole characters, no ellipsis).
    static std::string CutChars(const std::string& text, size_t n);
};

class ScreenBinder;
class ScreenContext;

// The parts that the creation and upgrade boards share: the piece's texts,
// the coin line and three material lines.
struct CraftBoardParts {
    static constexpr int MATERIAL_NUM = 3;
    engine::UiImage* IMG_WEAPON_TYPE_ICON = nullptr;
    engine::UiText* TXT_STATUS = nullptr;
    engine::UiText* TXT_SKILL_PT = nullptr;
    engine::UiText* TXT_COIN = nullptr;
    engine::UiImage* LIST_IMG_MATERIAL_ICON[MATERIAL_NUM] = {};
    engine::UiText* LIST_TXT_MATERIAL_NAME[MATERIAL_NUM] = {};
    engine::UiText* LIST_TXT_MATERIAL_VALUE[MATERIAL_NUM] = {};

    // "ImgWeaponTypeIcon", "TxtStatus", "TxtSkillPt", "Costs/TxtCoin",
    // "Costs/Material<n>/Icon", "Costs/Material<n>/TxtName", "Costs/Material<n>/TxtValue".
    void Bind(const ScreenBinder& b);
    // Declared with the board that holds them.
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_WEAPON_TYPE_ICON));
        v(ENGINE_REF(TXT_STATUS));
        v(ENGINE_REF(TXT_SKILL_PT));
        v(ENGINE_REF(TXT_COIN));
        v.Each(ENGINE_REF(LIST_IMG_MATERIAL_ICON));
        v.Each(ENGINE_REF(LIST_TXT_MATERIAL_NAME));
        v.Each(ENGINE_REF(LIST_TXT_MATERIAL_VALUE));
    }
    // The coin line and the material lines of a recipe at a price; whether
    // everything can be paid.
    bool ShowCosts(const ScreenContext& context, const EquipmentParamData& row, int price);
};
