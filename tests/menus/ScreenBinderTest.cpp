// SPDX-License-Identifier: MIT
// A screen takes its parts by name path; a missing or mistyped part stops
// the start-up with the screen and the path in the message.
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ScreenBinder.h"

#include <gtest/gtest.h>

namespace {
// Sets up a small element tree by hand and checks how ScreenBinder fills a component's fields and
// buttons from it. The fixture builds the tree afresh before each test: a root "Board" with a
// "Group" that holds a title text and a close button. Paths given to the binder start below the
// root, while the paths in failure messages include it. Single bindings are tried first, then a
// component that lists its parts in References and is bound with one call.
struct Board : engine::Component {
    ENGINE_COMPONENT(Board)
public:
    engine::UiText* TXT_TITLE = nullptr;
    engine::SceneObject* GROUP = nullptr;
    int closes = 0;
    void BtnClose() { ++closes; }
};

struct Binder : ::testing::Test {
    engine::Scene scene{"S"};
    engine::SceneObject* root = nullptr;
    Board* board = nullptr;
    void SetUp() override {
        root = scene.CreateRoot("Board");
        board = root->AddComponent<Board>();
        engine::SceneObject* group = root->CreateChild("Group");
        group->CreateChild("Title")->AddComponent<engine::UiText>();
        group->CreateChild("BtnClose")->AddComponent<engine::UiButton>();
    }
    // The binder is built inside the try, so a throw from its constructor is caught like one from
    // bind. Other exception types pass through to the test framework.
    std::string FailureOf(const std::function<void(const ScreenBinder&)>& bind) {
        try {
            bind(ScreenBinder(root, "TestBoard"));
        } catch (const ScreenBindingError& e) {
            return e.what();
        }
        return "";
    }
};
} // namespace

TEST_F(Binder, BindsFieldsAndButtonsByPath) {
    ScreenBinder b(root, "TestBoard");
    b.Bind(board->TXT_TITLE, "Group/Title");
    b.Bind(board->GROUP, "Group");
    // Pressing the returned button shows that the handler is connected to this board: one press
    // takes closes from 0 to 1.
    b.Button("Group/BtnClose", board, &Board::BtnClose)->Press();
    EXPECT_EQ(board->TXT_TITLE, root->FindChild("Group/Title")->GetComponent<engine::UiText>());
    EXPECT_EQ(board->GROUP, root->FindChild("Group"));
    EXPECT_EQ(board->closes, 1);
}

TEST_F(Binder, AMissingOrMistypedPartFailsWithItsPath) {
    // Messages are compared in full. "TestBoard" is the name handed to the binder and "Board" the
    // root's own name, so "Group/Titel" is reported as "Board/Group/Titel".
    struct Case {
        std::function<void(const ScreenBinder&)> bind;
        std::string expected;
    } cases[] = {
        {[&](const ScreenBinder& b) { b.Bind(board->TXT_TITLE, "Group/Titel"); },
         "TestBoard: element \"Board/Group/Titel\" is not in the element tree"},
        {[&](const ScreenBinder& b) { b.Bind(board->TXT_TITLE, "Group/BtnClose"); },
         "TestBoard: element \"Board/Group/BtnClose\" has no engine::UiText"},
        {[&](const ScreenBinder& b) { b.Button("Group/Title", board, &Board::BtnClose); },
         "TestBoard: element \"Board/Group/Title\" has no engine::UiButton"},
        {[&](const ScreenBinder& b) { b.Bind(board->GROUP, "Nothing/Here"); },
         "TestBoard: element \"Board/Nothing/Here\" is not in the element tree"},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.bind), c.expected);
    EXPECT_THROW(ScreenBinder(nullptr, "Empty"), ScreenBindingError);
}

namespace {
// A board that declares its parts: two by path (one optional), one wired by hand.
struct DeclaredBoard : engine::Component {
    ENGINE_COMPONENT(DeclaredBoard)
public:
    engine::UiText* TXT_TITLE = nullptr;
    engine::SceneObject* BADGE = nullptr;
    engine::SceneObject* OWNER = nullptr;
    // The visitor's type is left open. A call with a path binds a required part, Optional
    // tolerates an absent one, and a call without a path leaves the field alone.
    template <class V> void References(V& v) {
        v(ENGINE_REF(TXT_TITLE), "Group/Title");
        v.Optional(ENGINE_REF(BADGE), "Group/Badge");
        v(ENGINE_REF(OWNER));
    }
};
} // namespace

TEST_F(Binder, OneCallBindsEveryDeclaredPartWithAPath) {
    auto* declared = root->AddComponent<DeclaredBoard>();
    ScreenBinder(root, "TestBoard").BindReferences(*declared);
    EXPECT_EQ(declared->TXT_TITLE, root->FindChild("Group/Title")->GetComponent<engine::UiText>());
    EXPECT_EQ(declared->BADGE, nullptr); // optional, and not in this tree
    EXPECT_EQ(declared->OWNER, nullptr); // no path: the composition root wires it

    engine::SceneObject* badge = root->FindChild("Group")->CreateChild("Badge");
    // Binding the same component again looks the parts up anew, so a badge added since the first
    // call is now found.
    ScreenBinder(root, "TestBoard").BindReferences(*declared);
    EXPECT_EQ(declared->BADGE, badge);

    // A required part with a path fails as a single binding does.
    root->FindChild("Group/Title")->SetName("Titel");
    // TXT_TITLE still holds its pointer from the earlier calls, yet the renamed element makes the
    // binding fail: a field already filled does not excuse a missing part.
    EXPECT_EQ(FailureOf([&](const ScreenBinder& b) { b.BindReferences(*declared); }),
              "TestBoard: element \"Board/Group/Title\" is not in the element tree");
}
