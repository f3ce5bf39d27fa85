// SPDX-License-Identifier: MIT
// Every tip and every monster's lore exists in English and Japanese and fits
// the boxes it is shown in: each line is drawn as the renderer draws it (the
// game's font at the window's scale, wrapped at the box's width) and its
// height is held against the box's, on the built screens' own text elements.
#include "PopupFixture.h"

#include "engine/TextMeasure.h"
#include "menus/CollectionTextMaster.h"
#include "bestiary/MonsterParamMaster.h"

using popuptest::Popups;

namespace {
// Puts each text into the text element it is shown in, measures it there and reports how far it
// overflows. Overflow gives back an empty string for a text that fits and a readable reason
// otherwise, so the tests compare with "" and a failure prints the numbers. The tips are held
// against four boxes, the lore against the collection board's. The last test feeds the same
// measure a text that cannot fit, to show that it is able to fail.
struct TextFit : Popups {
    // The element's box as built, with the text put into it.
    static std::string Overflow(engine::UiText* box, const std::string& text) {
        // The element belongs to a live screen, so its text is put back right after the measuring,
        // before any of the returns.
        const std::string saved = box->GetText();
        box->SetText(text);
        const engine::TextExtent e = engine::MeasureText(*box);
        box->SetText(saved);
        // An element that could not be measured counts as a failure; its height would otherwise
        // say nothing and the text would pass unseen.
        if (!e.measured) return "font not measured";
        // Half a unit is allowed for rounding: in a box 100 high a text of 100.4 passes and one of
        // 100.6 does not.
        if (e.height > box->GetSize().y + 0.5f)
            return "height " + std::to_string(e.height) + " > " + std::to_string(box->GetSize().y);
        // Width matters only without wrapping. A wrapped text is broken at the box's width, so too
        // much of it shows up as height.
        if (!box->GetWrap() && e.width > box->GetSize().x + 0.5f)
            return "width " + std::to_string(e.width) + " > " + std::to_string(box->GetSize().x);
        return "";
    }
    // Reports a missing path by name and returns null, which the caller asserts on before it
    // measures anything.
    engine::UiText* Text(const std::string& path) {
        engine::SceneObject* o = scene->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<engine::UiText>() : nullptr;
    }
};

TEST_F(TextFit, EveryTipIsInBothLanguagesAndFitsTheTipsBoardAndTheHouseCards) {
    std::vector<engine::UiText*> boxes = {Text("Canvas/TipsBoard/Board/Info"),
                                          Text("Canvas/PopupManager/HouseAdBoard/Banner/TxtBanner"),
                                          Text("Canvas/PopupManager/HouseAdBoard/Interstitial/TxtTip"),
                                          Text("Canvas/PopupManager/HouseAdBoard/Video/TxtTip")};
    for (engine::UiText* box : boxes) ASSERT_NE(box, nullptr);
    // The line count belongs to the text loaded last, so the English count is kept before the
    // Japanese text is loaded. Equal counts let one index run over both languages, and the check
    // for more than zero keeps the loop from passing without a single tip.
    CollectionTextMaster::LoadText(CollectionTextMaster::KIND::TIPS, true);
    const int engCount = CollectionTextMaster::GetLineCount();
    CollectionTextMaster::LoadText(CollectionTextMaster::KIND::TIPS, false);
    ASSERT_GT(engCount, 0);
    EXPECT_EQ(CollectionTextMaster::GetLineCount(), engCount);
    for (bool eng : {true, false}) {
        for (int i = 0; i < engCount; ++i) {
            const std::string tip = CollectionTextMaster::GetTipsText(i, eng);
            EXPECT_FALSE(tip.empty()) << "tip " << i << (eng ? " en" : " ja");
            for (engine::UiText* box : boxes)
                EXPECT_EQ(Overflow(box, tip), "") << box->GetObject()->GetName() << " tip " << i << ": " << tip;
        }
    }
}

TEST_F(TextFit, EveryVisibleMonsterHasItsLoreInBothLanguagesAndItFitsTheBookBoard) {
    engine::SceneObject* o = list->SCROLL_CONTENT->FindChild("CollectionDetailBoard/TxtSkillPt");
    ASSERT_NE(o, nullptr);
    auto* box = o->GetComponent<engine::UiText>();
    // Counts the texts really checked, two for each monster. The comparison after the loop with
    // twice the visible number fails if the table and that number drift apart, or if the loop
    // skips too much.
    int checked = 0;
    for (const auto& entry : MonsterParamMaster::GetParamMap()) {
        const MonsterId::ID id = entry.second.GetMonsterId();
        if (id == MonsterId::ZERO) continue;
        for (bool eng : {true, false}) {
            const std::string lore = CollectionTextMaster::GetMonsterText(id, eng);
            EXPECT_FALSE(lore.empty()) << entry.second.GetName(true) << (eng ? " en" : " ja");
            EXPECT_EQ(Overflow(box, lore), "") << entry.second.GetName(true) << ": " << lore;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * MonsterParamMaster::GetVisibleMonsterNum());
}

// Twelve times 30 characters, 360 in all, must overflow the lore box and one short word must not.
// Without this a measure that found nothing would let the other tests pass.
TEST_F(TextFit, AnOverlongLineIsCaughtByTheMeasure) {
    engine::SceneObject* o = list->SCROLL_CONTENT->FindChild("CollectionDetailBoard/TxtSkillPt");
    ASSERT_NE(o, nullptr);
    auto* box = o->GetComponent<engine::UiText>();
    std::string longLore;
    for (int i = 0; i < 12; ++i) longLore += "A much too long line of lore. ";
    EXPECT_NE(Overflow(box, longLore), "");
    EXPECT_EQ(Overflow(box, "Short."), "");
}
} // namespace
