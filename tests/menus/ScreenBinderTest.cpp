// SPDX-License-Identifier: MIT
// A screen takes its parts by name path; a missing or mistyped part stops
// the start-up with the screen and the path in the message.
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "ui/ScreenBinder.h"

#include <gtest/gtest.h>

namespace {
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
    b.Button("Group/BtnClose", board, &Board::BtnClose)->Press();
    EXPECT_EQ(board->TXT_TITLE, root->FindChild("Group/Title")->GetComponent<engine::UiText>());
    EXPECT_EQ(board->GROUP, root->FindChild("Group"));
    EXPECT_EQ(board->closes, 1);
}

TEST_F(Binder, AMissingOrMistypedPartFailsWithItsPath) {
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
