#pragma once
// The headless game as the benchmarks run it: a fresh data folder, the build's
// resources, the main scene started in a stage and past its opening curtain.
#include "battle/DebugStartOption.h"
#include "battle/WorldManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "frame/BuildInfo.h"
#include "frame/GameScenes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace benchutil {

struct HeadlessQuest {
    std::unique_ptr<engine::App> app;
    WorldManager* world = nullptr;
};

// rank 0, stage 1 is the town. An app that cannot start leaves both empty.
inline HeadlessQuest StartHeadlessQuest(const std::string& dataDirName, int rank, int stageNo) {
    HeadlessQuest q;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / dataDirName;
    std::filesystem::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    engine::Resources::SetAssetDir(BuildInfo::AssetDir());
    RegisterGameScenes();
    if (rank != 0 || stageNo != 1) DebugStartOption::SetStartStage(rank, stageNo);
    engine::AppConfig c;
    c.headless = true;
    q.app = std::make_unique<engine::App>(c);
    if (!q.app->Init()) {
        q.app.reset();
        return q;
    }
    q.app->LoadScene("MainScene");
    for (int i = 0; i < 70; ++i) q.app->RunFrame(); // past the opening curtain
    if (engine::SceneObject* o = q.app->GetScene()->Find("WorldManager")) q.world = o->GetComponent<WorldManager>();
    return q;
}

// A stage's packed field with its monster counts replaced (the minimum is one
// digit, the maximum two).
inline int WithMonsterCounts(int packed, int minNum, int maxNum) {
    int minPart = (packed / 10000) % 10, maxPart = (packed / 100) % 100;
    return packed - minPart * 10000 - maxPart * 100 + minNum * 10000 + maxNum * 100;
}

} // namespace benchutil
