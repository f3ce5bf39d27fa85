// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <vector>

namespace engine {
class SceneObject;
class UiImage;
class UiScrollView;
class UiText;
} // namespace engine
class HeroDoll;
class HeroStatusData;
class ScreenBinder;

// The header board of the equipment menus: the dressed hero, his weapon's
// kind, and two pages that compare the current status with the status after
// a change (the status and its skills; the weight, the worn pieces and the
// skill points). A rise shows in the good colour, a fall in the bad one.
class HeroEquipInfoBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(HeroEquipInfoBoard)
public:
    static constexpr float TXT_POS_DIFF_Y = 10.0f;
    static constexpr int STATUS_LINE_NUM = 8;
    // The skill lines' window: the scroll view draws its lines only inside it.
    static constexpr float SKILL_VIEW_W = 112.0f;
    static constexpr float SKILL_VIEW_H = 62.0f;
    static constexpr engine::Color GOOD_COLOR = engine::Color::FromBytes(0, 255, 128, 255);
    static constexpr engine::Color BAD_COLOR = engine::Color::FromBytes(255, 0, 128, 255);
    static constexpr engine::Color NORMAL_COLOR = engine::Color::FromBytes(255, 255, 255, 255);

    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_PAGE_BTN_LABEL = nullptr;
    engine::UiImage* IMG_WEAPON_ICON = nullptr;
    std::vector<engine::UiText*> LIST_TXT_STATUS_LABEL;
    std::vector<engine::UiText*> LIST_TXT_STATUS_VALUE;
    std::vector<engine::UiText*> LIST_TXT_SKILL;
    engine::UiScrollView* SKILL_SCROLL_VIEW = nullptr;
    engine::SceneObject* SKILL_SCROLL_CONTENT = nullptr;

    // Parts by path from the board's object: "HeroDoll", "ImgWeaponIcon",
    // "BtnNextPage" (its label "BtnNextPage/LabelGroup/TxtLabel"),
    // "Status/Label0", "Status/Value0" (the first line of each column),
    // "SkillScrollView", "SkillScrollView/Content", "SkillScrollView/Content/Skill0".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL));
        v(ENGINE_REF(TXT_PAGE_BTN_LABEL), "BtnNextPage/LabelGroup/TxtLabel");
        v(ENGINE_REF(IMG_WEAPON_ICON), "ImgWeaponIcon");
        v.Each(ENGINE_REF(LIST_TXT_STATUS_LABEL));
        v.Each(ENGINE_REF(LIST_TXT_STATUS_VALUE));
        v.Each(ENGINE_REF(LIST_TXT_SKILL));
        v(ENGINE_REF(SKILL_SCROLL_VIEW), "SkillScrollView");
        v(ENGINE_REF(SKILL_SCROLL_CONTENT), "SkillScrollView/Content");
    }

    // nextSt none: no comparison (everything in the normal colour).
    void InitHeroEquipInfoBoard(const HeroStatusData* nowSt, const HeroStatusData* nextSt);
    void SetPageIndex(int index);
    void BtnNextPage();
    void UpdatePageItems();
    void UpdatePageItems0();
    void UpdatePageItems1();
    // Line `index` of a column, made from its first line when missing.
    static engine::UiText* GetOrCreateStatusLabelText(std::vector<engine::UiText*>& list, int index);
    static void SetValueTextColor(engine::UiText* text, int now, int next);
    static void SetValueTextColor(engine::UiText* text, float now, float next);

    const HeroStatusData* GetNowStatus() const { return mNowSt; }
    const HeroStatusData* GetNextStatus() const { return mNextSt; }
    int GetPageIndex() const { return mPageIndex; }
    // The skill lines shown (empty lines left out).
    int CountSkillLines() const;

private:
    void SetLine(int index, const std::string& label, const std::string& value);
    void SetSkillLine(int index, const std::string& text);
    void EndSkillLines(int used);

    int mPageIndex = 0;
    const HeroStatusData* mNowSt = nullptr;
    const HeroStatusData* mNextSt = nullptr;
};
