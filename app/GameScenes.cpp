// SPDX-License-Identifier: MIT
#include "app/GameScenes.h"

#include "engine/References.h"
#include "engine/Scene.h"
#include "app/MainSceneBuilder.h"
#include "app/PreTitleSceneManager.h"
#include "app/SampleSceneManager.h"
#include "engine/Ui.h"

namespace {
// Supplies the builders of the boot scene and the test scene and registers them by name, beside
// the main scene's builder from its own header. Each builder here fills the scene it is handed
// with root objects and components, and calls engine::RequireReferences last, once the tree is
// complete.
void BuildPreTitleScene(engine::Scene& scene) {
    scene.CreateRoot("PreTitleSceneManager")->AddComponent<PreTitleSceneManager>();
    engine::RequireReferences(scene);
}

void BuildSampleScene(engine::Scene& scene) {
    engine::SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* top = canvas->CreateChild("TopGroup");
    engine::SceneObject* bottom = canvas->CreateChild("BottomGroup");
    engine::SceneObject* button = bottom->CreateChild("Button");
    button->SetLocalPosition(0, -150);
    auto* img = button->AddComponent<engine::UiImage>();
    img->SetSize(120, 32);
    img->SetColor(engine::Color::FromBytes(90, 120, 200));
    auto* btn = button->AddComponent<engine::UiButton>();
    auto* mgr = scene.CreateRoot("SampleSceneManager")->AddComponent<SampleSceneManager>();
    // Both groups are named in SampleSceneManager::References, so they must be set before the
    // check at the end of this builder.
    mgr->TOP_GROUP = top;
    mgr->BOTTOM_GROUP = bottom;
    // The lambda keeps the raw manager pointer, so the button must not fire after the manager is
    // gone. Both belong to this scene.
    btn->AddOnClick([mgr] { mgr->BtnAction(); });
    engine::RequireReferences(scene);
}
} // namespace

// The names are the strings given to LoadScene: RunMonkey asks for "PreTitleScene" and
// PreTitleSceneManager::Start for "MainScene", so a rename must be made on both sides.
void RegisterGameScenes() {
    engine::SceneRegistry::Register("PreTitleScene", BuildPreTitleScene);
    engine::SceneRegistry::Register("MainScene", BuildMainScene);
    engine::SceneRegistry::Register("SampleScene", BuildSampleScene);
}
