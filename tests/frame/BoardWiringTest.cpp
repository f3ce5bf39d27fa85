// SPDX-License-Identifier: MIT
// The tips board and the review board as the built main scene wires them:
// the world asks for them through the screens' link, and the very boards of
// the canvas come up and act. Nothing here is wired by hand, so a board left
// out of the scene's wiring fails these tests.
#include "battle/WorldManager.h"
#include "frame/MainSceneFixture.h"
#include "battle/WorldSaveLink.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/References.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "app/MainSceneBuilder.h"
#include "menus/CollectionTextMaster.h"
#include "menus/MenuLink.h"
#include "menus/ReviewBoard.h"
#include "menus/TipsBoard.h"
#include "save/DebugStartOption.h"
#include "save/Global.h"
#include "save/SystemSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <unistd.h>
#include <vector>

namespace {
struct BoardWiring : BuiltMainScene {
    WorldManager* world = nullptr;
    TipsBoard* tips = nullptr;
    ReviewBoard* review = nullptr;

    void SetUp() override {
        BuiltMainScene::SetUp();
        if (HasFatalFailure()) return;
        world = scene.Find("WorldManager")->GetComponent<WorldManager>();
        tips = canvas->GetComponentInChildren<TipsBoard>();
        review = canvas->GetComponentInChildren<ReviewBoard>();
        ASSERT_NE(tips, nullptr);
        ASSERT_NE(review, nullptr);
    }
    // A world set up as the scene controller sets one up.
    void SetUpWorld(int rank, int stageNo, bool printTips) {
        world->InitWorldManager(rank, stageNo, printTips);
        scene.FlushLifecycle();
    }
    void Press(engine::SceneObject* board, const std::string& path) {
        engine::Time::Advance(1.0f);
        engine::SceneObject* button = board->FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<engine::UiButton>()->Press();
    }
    bool Shown(engine::Component* c) const { return c->GetObject()->IsActiveInHierarchy(); }
    std::string TipShown() const { return tips->TXT_INFO->GetText(); }
    std::string Tip(int index) const {
        const bool eng = Global::Instance().IsEnglish();
        return std::string(eng ? "[Tips]" : "【ヒント】") + "\r\n" + CollectionTextMaster::GetTipsText(index, eng);
    }
};
} // namespace

TEST_F(BoardWiring, AQuestStartShowsTheNextTipOnTheCanvasAndTheTownPutsItAway) {
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    ASSERT_EQ(ssd.mTipsIndex, 0);
    ASSERT_FALSE(Shown(tips));

    SetUpWorld(1, 1, false); // the first quests show a tip whatever is asked
    EXPECT_TRUE(Shown(tips));
    EXPECT_EQ(TipShown(), Tip(0));
    EXPECT_EQ(ssd.mTipsIndex, 1);

    SetUpWorld(0, 1, false);
    EXPECT_FALSE(Shown(tips));

    SetUpWorld(1, 2, false);
    EXPECT_TRUE(Shown(tips));
    EXPECT_EQ(TipShown(), Tip(1));
    EXPECT_EQ(ssd.mTipsIndex, 2);
}

TEST_F(BoardWiring, OnceEveryTipWasShownTheBoardOffersTheNextByItsButton) {
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    int count = 0;
    while (!CollectionTextMaster::GetTipsText(count, Global::Instance().IsEnglish()).empty()) ++count;
    ASSERT_GT(count, 2);
    ssd.mTipsIndex = count;

    SetUpWorld(1, 3, true);
    ASSERT_TRUE(Shown(tips));
    ASSERT_TRUE(tips->BTN_NEXT->IsActiveInHierarchy());
    const int first = tips->GetTipsIndex();
    EXPECT_EQ(TipShown(), Tip(first));
    Press(tips->GetObject(), "Board/BtnNext");
    const int next = first + 1 < count ? first + 1 : 0;
    EXPECT_EQ(tips->GetTipsIndex(), next);
    EXPECT_EQ(TipShown(), Tip(next));
}

TEST_F(BoardWiring, TheTownAsksForAReviewEverySeventeenQuestsUntilItIsAnswered) {
    SystemSaveData& ssd = Global::Instance().GetSystemSD();
    std::vector<std::string> opened;
    review->OPEN_URL = [&](const std::string& url) { opened.push_back(url); };
    ssd.mTipsIndex = 5; // past the first tips, the town shows what it is asked to
    ssd.mTotalQuestNum = 16;
    SetUpWorld(0, 1, true);
    EXPECT_FALSE(review->IsOpen());

    ssd.mTotalQuestNum = 17;
    SetUpWorld(0, 1, true);
    ASSERT_TRUE(review->IsOpen());
    EXPECT_TRUE(Shown(review));
    Press(review->GetObject(), "Board/BtnReviewCancel");
    EXPECT_FALSE(review->IsOpen());
    EXPECT_FALSE(ssd.mReviewRequestFlg);

    // Later is no answer: the next time round it asks again.
    ssd.mTotalQuestNum = 34;
    SetUpWorld(0, 1, true);
    ASSERT_TRUE(review->IsOpen());
    Press(review->GetObject(), "Board/BtnReviewYes");
    EXPECT_FALSE(review->IsOpen());
    EXPECT_TRUE(ssd.mReviewRequestFlg);
    EXPECT_EQ(opened, std::vector<std::string>{GameConst::APP_URL});

    ssd.mTotalQuestNum = 51;
    SetUpWorld(0, 1, true);
    EXPECT_FALSE(review->IsOpen());
}

// A copy of the screens is wired to its own boards, not to the original's.
TEST_F(BoardWiring, ACopyOfTheScreensReachesItsOwnBoards) {
    engine::SceneObject* copy = canvas->Copy();
    ASSERT_NE(copy, nullptr);
    MenuLink* link = copy->GetComponentInChildren<MenuLink>();
    TipsBoard* copiedTips = copy->GetComponentInChildren<TipsBoard>();
    ReviewBoard* copiedReview = copy->GetComponentInChildren<ReviewBoard>();
    ASSERT_NE(link, nullptr);
    ASSERT_NE(copiedTips, tips);
    ASSERT_NE(copiedReview, review);
    link->OpenTipsBoard(0);
    link->OpenReviewBoard();
    EXPECT_TRUE(Shown(copiedTips));
    EXPECT_TRUE(copiedReview->IsOpen());
    EXPECT_FALSE(Shown(tips));
    EXPECT_FALSE(review->IsOpen());
    link->CloseTipsBoard();
    EXPECT_FALSE(Shown(copiedTips));
}

// Every declared reference of every component in a copy of the canvas,
// required, optional or in a list, and every press handler's target, points
// into the copy or outside the canvas, never into the original canvas.
TEST_F(BoardWiring, ACopyOfTheCanvasKeepsNoDeclaredReferenceIntoTheOriginal) {
    std::unordered_set<const void*> original;
    std::vector<engine::SceneObject*> todo{canvas};
    while (!todo.empty()) {
        engine::SceneObject* o = todo.back();
        todo.pop_back();
        original.insert(o);
        for (const auto& c : o->GetComponents()) original.insert(c.get());
        for (size_t i = 0; i < o->GetChildCount(); ++i) todo.push_back(o->GetChild(i));
    }
    struct Listing : engine::ReferenceCheck {
        const std::unordered_set<const void*>* original = nullptr;
        size_t set = 0;
        std::vector<std::string> intoOriginal;
        void Declared(const engine::Component& c, const char* field, const void* target, bool optional) override {
            engine::ReferenceCheck::Declared(c, field, target, optional);
            if (target) ++set;
            if (original->count(target))
                intoOriginal.push_back(engine::ObjectPath(c.GetObject()) + " " + field);
        }
    };
    Listing before;
    before.original = &original;
    engine::SceneObject* copy = canvas->Copy();
    ASSERT_NE(copy, nullptr);
    todo = {copy};
    while (!todo.empty()) {
        engine::SceneObject* o = todo.back();
        todo.pop_back();
        for (const auto& c : o->GetComponents()) c->CheckReferences(before);
        for (size_t i = 0; i < o->GetChildCount(); ++i) todo.push_back(o->GetChild(i));
    }
    EXPECT_GT(before.set, 500u); // the screens' parts and their buttons' targets
    EXPECT_TRUE(before.GetMisses().empty()) << before.Message();
    EXPECT_TRUE(before.intoOriginal.empty()) << before.intoOriginal.size() << " references, the first "
                                             << before.intoOriginal.front();
}

// The built scene requires the link's boards: one left unwired stops the
// start-up with the link, its object and the field.
TEST_F(BoardWiring, TheStartUpCheckNamesABoardTheLinkWasNotGiven) {
    EXPECT_NO_THROW(engine::RequireReferences(scene));
    MenuLink* link = canvas->GetComponentInChildren<MenuLink>();
    ASSERT_NE(link, nullptr);
    link->TIPS_BOARD = nullptr;
    link->REVIEW_BOARD = nullptr;
    try {
        engine::RequireReferences(scene);
        ADD_FAILURE() << "the check let an unwired link pass";
    } catch (const engine::UnwiredReferenceError& e) {
        EXPECT_EQ(std::string(e.what()), "MenuLink on \"Canvas/MenuLink\": reference TIPS_BOARD is not wired\n"
                                         "MenuLink on \"Canvas/MenuLink\": reference REVIEW_BOARD is not wired");
    }
}
