// SPDX-License-Identifier: MIT
#include "menus/HeroEquipInfoBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "equipment/HeroStatusData.h"
#include "equipment/SkillParamMaster.h"
#include "ids/ElementId.h"
#include "ids/WeaponTypeId.h"
#include "menus/EquipmentBoardText.h"
#include "menus/HeroDoll.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/ScreenBinder.h"

#include <string>

namespace {


std::string ReplaceFirst(std::string text, const std::string& key, const std::string& value) {
    const size_t at = text.find(key);
    // Only the first occurrence is replaced; a text without the key comes back unchanged.
    if (at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}
} // namespace

void HeroEquipInfoBoard::BindScreen(const ScreenBinder& b) {
    HERO_DOLL = b.Get<HeroDoll>("HeroDoll");
    b.BindReferences(*this);
    b.Button("BtnNextPage", this, &HeroEquipInfoBoard::BtnNextPage);
    // Each list starts with the single line the layout provides. GetOrCreateStatusLabelText copies
    // that first entry for further lines, so a list must never be empty when it is called.
    LIST_TXT_STATUS_LABEL.assign(1, b.Get<engine::UiText>("Status/Label0"));
    LIST_TXT_STATUS_VALUE.assign(1, b.Get<engine::UiText>("Status/Value0"));
    LIST_TXT_SKILL.assign(1, b.Get<engine::UiText>("SkillScrollView/Content/Skill0"));
}

// Keeps both pointers without copying the data, and every page turn reads them again, so the
// statuses must outlive their use by the board.
void HeroEquipInfoBoard::InitHeroEquipInfoBoard(const HeroStatusData* nowSt, const HeroStatusData* nextSt) {
    mNowSt = nowSt;
    // With no next status the current one is compared with itself, so every value keeps the normal
    // color.
    mNextSt = nextSt ? nextSt : nowSt;
    HERO_DOLL->InitHeroDoll(mNextSt);
    const int iconNo = mNextSt ? EquipmentBoardText::WeaponIconNo(mNextSt->GetEquipmentStatus(EquipPartId::WEAPON)) : 9;
    IMG_WEAPON_ICON->SetSprite(HeroSpriteMaster::GetEquipIconSprite(iconNo));
    UpdatePageItems();
}

void HeroEquipInfoBoard::SetPageIndex(int index) {
    // Any index other than 1 becomes 0, which lets BtnNextPage flip the page with 1 - mPageIndex.
    // Only the button label changes here; the lines need UpdatePageItems.
    mPageIndex = index == 1 ? 1 : 0;
    TXT_PAGE_BTN_LABEL->SetText(mPageIndex == 0 ? "P1" : "P2");
}

void HeroEquipInfoBoard::BtnNextPage() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    SetPageIndex(1 - mPageIndex);
    UpdatePageItems();
}

void HeroEquipInfoBoard::UpdatePageItems() {
    SetPageIndex(mPageIndex);
    // With either status missing, the lines are blanked instead of keeping those of an earlier
    // status.
    if (!mNowSt || !mNextSt) {
        for (int i = 0; i < STATUS_LINE_NUM; ++i) SetLine(i, "", "");
        EndSkillLines(0);
        return;
    }
    if (mPageIndex == 0) UpdatePageItems0();
    else UpdatePageItems1();
}

// Returns line index of a list, growing the list as needed. Asking for index 2 of a list holding
// only Label0 adds Label1 one step below it and Label2 two steps below. Entries are never removed,
// so later refills reuse them.
engine::UiText* HeroEquipInfoBoard::GetOrCreateStatusLabelText(std::vector<engine::UiText*>& list, int index) {
    while (list.size() <= static_cast<size_t>(index)) {
        engine::SceneObject* first = list.front()->GetObject();
        engine::SceneObject* copy = first->Copy();
        // Drops the last character of the first line's name, its digit 0, and appends the new
        // index: Skill0 gives Skill1 and, later, Skill10.
        copy->SetName(first->GetName().substr(0, first->GetName().size() - 1) + std::to_string(list.size()));
        const engine::Vec3& p = first->GetLocalPosition();
        // The step is measured from the first line, not from the previous one, so it is multiplied
        // by the new index.
        copy->SetLocalPosition(p.x, p.y - TXT_POS_DIFF_Y * static_cast<float>(list.size()));
        list.push_back(copy->GetComponent<engine::UiText>());
    }
    engine::UiText* t = list[static_cast<size_t>(index)];
    t->GetObject()->SetActive(true);
    return t;
}

// A higher next value counts as good. For values where a fall is good, callers swap the two
// arguments.
void HeroEquipInfoBoard::SetValueTextColor(engine::UiText* text, int now, int next) {
    text->SetColor(next > now ? GOOD_COLOR : next < now ? BAD_COLOR : NORMAL_COLOR);
}

void HeroEquipInfoBoard::SetValueTextColor(engine::UiText* text, float now, float next) {
    text->SetColor(next > now ? GOOD_COLOR : next < now ? BAD_COLOR : NORMAL_COLOR);
}

void HeroEquipInfoBoard::SetLine(int index, const std::string& label, const std::string& value) {
    engine::UiText* l = GetOrCreateStatusLabelText(LIST_TXT_STATUS_LABEL, index);
    engine::UiText* v = GetOrCreateStatusLabelText(LIST_TXT_STATUS_VALUE, index);
    l->SetText(label);
    // Lines are shared by both pages, so a color left by the previous page must be reset. Callers
    // that want a comparison color must set it after this call.
    l->SetColor(NORMAL_COLOR);
    v->SetText(value);
    v->SetColor(NORMAL_COLOR);
}

void HeroEquipInfoBoard::SetSkillLine(int index, const std::string& text) {
    engine::UiText* t = GetOrCreateStatusLabelText(LIST_TXT_SKILL, index);
    t->SetText(text);
    t->SetColor(NORMAL_COLOR);
}

void HeroEquipInfoBoard::EndSkillLines(int used) {
    // Blanks the leftovers of a longer earlier list. CountSkillLines relies on this, since it
    // counts lines by their text.
    for (size_t i = static_cast<size_t>(used); i < LIST_TXT_SKILL.size(); ++i) LIST_TXT_SKILL[i]->SetText("");
    const int skillLines = used > 0 ? used - 1 : 0;
    // The used count includes the heading. With 4 used lines the height is three line steps plus
    // 10.5; with one or none it is 10.5.
    SKILL_SCROLL_VIEW->SetContentHeight(static_cast<float>(skillLines) * TXT_POS_DIFF_Y + 9.0f + 1.5f);
    SKILL_SCROLL_VIEW->SetVerticalNormalizedPosition(1.0f);
}

int HeroEquipInfoBoard::CountSkillLines() const {
    int n = 0;
    // Starts at 1 to leave out the heading.
    for (size_t i = 1; i < LIST_TXT_SKILL.size(); ++i)
        if (!LIST_TXT_SKILL[i]->GetText().empty()) ++n;
    return n;
}

void HeroEquipInfoBoard::UpdatePageItems0() {
    const bool eng = CONTEXT->Eng();
    const HeroStatusData& now = *mNowSt;
    const HeroStatusData& next = *mNextSt;
    // Looks the text up at each call, because SetLine may have just added the line to the list. It
    // must therefore run after SetLine for the same index.
    auto value = [&](int i) { return LIST_TXT_STATUS_VALUE[static_cast<size_t>(i)]; };

    SetLine(0, eng ? "HP" : "ＨＰ", std::to_string(next.mMaxHp));
    SetValueTextColor(value(0), now.mMaxHp, next.mMaxHp);
    SetLine(1, eng ? "Attack" : "攻撃力", std::to_string(next.mAttackPower));
    SetValueTextColor(value(1), now.mAttackPower, next.mAttackPower);
    std::string element;
    if (next.mElementId != ElementId::NORMAL) element = ElementId::GetName(next.mElementId, eng) + " ";
    SetLine(2, eng ? "Element" : "属性力", element + std::to_string(next.mElementPower));
    SetValueTextColor(value(2), now.mElementPower, next.mElementPower);
    // Adding 0.5 before the cast rounds to the nearest percent: 0.125 gives 12.5 + 0.5 = 13. The
    // color compares the unrounded ratios, so it can change while the shown number does not.
    SetLine(3, eng ? "Critical" : "会心率", std::to_string(static_cast<int>(next.mCriticalRatio * 100.0f + 0.5f)) + "%");
    SetValueTextColor(value(3), now.mCriticalRatio, next.mCriticalRatio);
    SetLine(4, eng ? "Recovery" : "回復力", std::to_string(next.mRecoveryPower));
    SetValueTextColor(value(4), now.mRecoveryPower, next.mRecoveryPower);
    // Less friction slides further: a fall is good.
    SetLine(5, eng ? "Friction" : "摩擦力", std::to_string(next.mFrictionValue) + ".0");
    // The arguments are swapped: a fall from 20 to 15 is passed as 15 to 20 and gets the good
    // color.
    SetValueTextColor(value(5), next.mFrictionValue, now.mFrictionValue);
    SetLine(6, eng ? "Jump power" : "跳躍力",
            std::to_string(next.mJumpValue / 10) + "." + std::to_string(next.mJumpValue % 10));
    SetValueTextColor(value(6), now.mJumpValue, next.mJumpValue);
    SetLine(7, eng ? "Jump num" : "跳躍数", std::to_string(next.mJumpNum) + (eng ? "" : "回"));
    SetValueTextColor(value(7), now.mJumpNum, next.mJumpNum);

    int line = 0;
    SetSkillLine(line++, eng ? "[Skill]" : "[発動スキル]");
    // Walks the next status only, so a skill that the change removes entirely gets no line.
    for (const auto& [skill, points] : next.mSortedSkillPointEnumerable) {
        // Skills with points but no level yet are skipped here; page 2 lists them with their
        // points. The line number advances only for skills shown, which leaves no gaps.
        if (next.GetSkillLevel(skill) <= 0) continue;
        const int v = next.GetSkillValue(skill);
        SetSkillLine(line, ReplaceFirst(SkillParamMaster::GetParam(skill).GetInfo(eng), "{0}", std::to_string(v)));
        // Colored after SetSkillLine, which creates the entry and resets its color.
        SetValueTextColor(LIST_TXT_SKILL[static_cast<size_t>(line)], now.GetSkillValue(skill), v);
        ++line;
    }
    EndSkillLines(line);
}

void HeroEquipInfoBoard::UpdatePageItems1() {
    const bool eng = CONTEXT->Eng();
    const HeroStatusData& now = *mNowSt;
    const HeroStatusData& next = *mNextSt;
    const std::string weight = std::to_string(next.mWeight / 10) + "." + std::to_string(next.mWeight % 10) + "kg";
    // The weight is part of the label and the value is emptied, since page 1 wrote a value on this
    // line. A weight of 123 tenths reads 12.3kg.
    SetLine(0, std::string(eng ? "Weight" : "総重量") + "　" + weight, "");
    // Lighter is good.
    SetValueTextColor(LIST_TXT_STATUS_LABEL[0], next.mWeight, now.mWeight);
    SetLine(1, eng ? "Equipment list" : "装備一覧", "");
    // The parts follow the weight and the heading. Nothing clears unused status lines here, so a
    // page writing fewer lines than the other would leave old text below.
    int i = 2;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY)
        SetLine(i++, "- " + next.GetEquipmentStatus(part).GetParam().GetName(eng), "");

    int line = 0;
    SetSkillLine(line++, eng ? "[Skill pt]" : "[スキルpt]");
    for (const auto& [skill, points] : next.mSortedSkillPointEnumerable) {
        SetSkillLine(line, SkillParamMaster::GetParam(skill).GetName(eng) + " " + std::to_string(points));
        // Compares points rather than skill values, so a gain shows even when it is too small to
        // raise the level.
        SetValueTextColor(LIST_TXT_SKILL[static_cast<size_t>(line)], now.GetSkillPoint(skill), points);
        ++line;
    }
    EndSkillLines(line);
}
