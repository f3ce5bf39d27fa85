// SPDX-License-Identifier: MIT
// The screens' context as the built main scene hands it out: every screen
// that reads the records or the language holds the run's one context, a copy
// of a screen keeps it, and the records it reaches follow the save loaded at
// each moment.
#include "app/MainSceneBuilder.h"
#include "frame/MainSceneFixture.h"
#include "battle/WorldSaveLink.h"
#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "menus/EquipmentDetailBoard.h"
#include "menus/MenuBoard.h"
#include "menus/PopupOption.h"
#include "menus/ScreenContext.h"
#include "menus/TipsBoard.h"
#include "save/DebugStartOption.h"
#include "save/Global.h"
#include "save/PlayerRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
void CollectUsers(engine::SceneObject* o, std::vector<std::pair<std::string, UsesScreenContext*>>& out) {
    for (const auto& c : o->GetComponents())
        if (auto* user = dynamic_cast<UsesScreenContext*>(c.get())) out.emplace_back(o->GetName(), user);
    for (size_t i = 0; i < o->GetChildCount(); ++i) CollectUsers(o->GetChild(i), out);
}

struct ScreenContextScene : BuiltMainScene {};
} // namespace

TEST_F(ScreenContextScene, EveryScreenHoldsTheOneContextOfTheRun) {
    std::vector<std::pair<std::string, UsesScreenContext*>> users;
    CollectUsers(canvas, users);
    ASSERT_FALSE(users.empty());
    const ScreenContext* context = users.front().second->CONTEXT;
    ASSERT_NE(context, nullptr);
    for (const auto& [name, user] : users) EXPECT_EQ(user->CONTEXT, context) << name;
    // The screens that read the save most are among them.
    for (UsesScreenContext* screen : std::vector<UsesScreenContext*>{
             canvas->GetComponentInChildren<EquipmentDetailBoard>(), canvas->GetComponentInChildren<PopupOption>(),
             canvas->GetComponentInChildren<TipsBoard>(), canvas->GetComponentInChildren<MenuBoard>()}) {
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->CONTEXT, context);
    }
}

TEST_F(ScreenContextScene, ACopyOfAScreenKeepsItsContext) {
    TipsBoard* tips = canvas->GetComponentInChildren<TipsBoard>();
    ASSERT_NE(tips, nullptr);
    engine::SceneObject* copy = tips->GetObject()->Copy();
    ASSERT_NE(copy, nullptr);
    TipsBoard* copied = copy->GetComponent<TipsBoard>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, tips);
    EXPECT_EQ(copied->CONTEXT, tips->CONTEXT);
}

TEST_F(ScreenContextScene, TheRecordsFollowTheSaveLoadedNow) {
    const ScreenContext* context = canvas->GetComponentInChildren<TipsBoard>()->CONTEXT;
    ASSERT_NE(context, nullptr);
    Global::Instance().SetEnglishFlg(false);
    EXPECT_FALSE(context->Eng());
    Global::Instance().SetEnglishFlg(true);
    EXPECT_TRUE(context->Eng());
    // A new game in memory: the context reaches the new records, not the old.
    Global::Instance().GetSystemSD().mTipsIndex = 5;
    EXPECT_EQ(context->Records().System().mTipsIndex, 5);
    Global::ResetInstance();
    EXPECT_EQ(context->Records().System().mTipsIndex, 0);
    context->Records().SetNextTip(3);
    EXPECT_EQ(Global::Instance().GetSystemSD().mTipsIndex, 3);
}

TEST(ScreenContextHandOver, ANullContextIsRefusedAndChangesNothing) {
    engine::Scene scene{"S"};
    engine::SceneObject* root = scene.CreateRoot("Root");
    TipsBoard* tips = root->CreateChild("Tips")->AddComponent<TipsBoard>();
    PlayerRecords records;
    const ScreenContext context(records);
    EXPECT_TRUE(HandScreenContext(root, &context));
    EXPECT_EQ(tips->CONTEXT, &context);
    EXPECT_FALSE(HandScreenContext(root, nullptr));
    EXPECT_EQ(tips->CONTEXT, &context);
    EXPECT_FALSE(HandScreenContext(nullptr, &context));
}
