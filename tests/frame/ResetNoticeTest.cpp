// SPDX-License-Identifier: MIT
// The notice that the ranking season was reset, as the main scene builds it:
// it speaks the language chosen when it first shows.
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "app/MainSceneBuilder.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

TEST(ResetNotice, SpeaksTheChosenLanguageWhenShown) {
    engine::Resources::SetAssetDir(TOCKLARK_ASSET_DIR);
    auto dir = std::filesystem::temp_directory_path() / ("tocklark_reset_notice_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    Global::ResetInstance();

    struct Case {
        bool english;
        const char* text;
    };
    for (const Case& c : {Case{true, "A new ranking season has begun: scores count again from zero."},
                          Case{false, "ランキングのシーズンが新しくなりました。スコアは0から数え直します。"}}) {
        engine::Scene scene{"MainScene"};
        BuildMainScene(scene);
        scene.FlushLifecycle();
        // The language is chosen before the notice shows (the options menu may change it).
        Global::Instance().SetEnglishFlg(c.english);
        engine::SceneObject* board = scene.Find("Canvas/ResetMsgBoard");
        ASSERT_NE(board, nullptr);
        board->SetActive(true);
        scene.FlushLifecycle();
        auto* msg = scene.Find("Canvas/ResetMsgBoard/Msg")->GetComponent<engine::UiText>();
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->GetText(), c.text) << (c.english ? "English" : "Japanese");
    }
    Global::ResetInstance();
    std::filesystem::remove_all(dir);
}
