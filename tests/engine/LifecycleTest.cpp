// SPDX-License-Identifier: MIT
// Start waits for an active object, however the object comes to be active,
// and the kept active-in-hierarchy answers follow every change of a flag or
// a parent.
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

using engine::Scene;
using engine::SceneObject;

namespace {
class Starts : public engine::Component {
    ENGINE_COMPONENT(Starts)
public:
    int starts = 0;
    SceneObject* activateOnStart = nullptr;
    void Start() override {
        ++starts;
        if (activateOnStart) activateOnStart->SetActive(true);
    }
};
} // namespace

TEST(Lifecycle, StartComesOnceTheObjectIsShownAndNotBefore) {
    Scene scene("S");
    SceneObject* parent = scene.CreateRoot("Parent");
    SceneObject* child = parent->CreateChild("Child");
    auto* s = child->AddComponent<Starts>();
    parent->SetActive(false);
    for (int i = 0; i < 3; ++i) scene.FlushLifecycle();
    EXPECT_EQ(s->starts, 0);
    parent->SetActive(true);
    scene.FlushLifecycle();
    EXPECT_EQ(s->starts, 1);
    scene.FlushLifecycle();
    EXPECT_EQ(s->starts, 1);
}

TEST(Lifecycle, AnObjectShownByAnotherStartStartsInTheNextPass) {
    Scene scene("S");
    // The waiting one comes first in the pending list, so it is passed over
    // before the other's Start shows it.
    SceneObject* hidden = scene.CreateRoot("Hidden");
    auto* waiting = hidden->AddComponent<Starts>();
    hidden->SetActive(false);
    SceneObject* shower = scene.CreateRoot("Shower");
    shower->AddComponent<Starts>()->activateOnStart = hidden;
    scene.FlushLifecycle();
    EXPECT_EQ(waiting->starts, 0);
    scene.FlushLifecycle();
    EXPECT_EQ(waiting->starts, 1);
}

TEST(Lifecycle, ActiveInHierarchyFollowsFlagsAndParents) {
    Scene scene("S");
    SceneObject* a = scene.CreateRoot("A");
    SceneObject* b = scene.CreateRoot("B");
    SceneObject* leaf = a->CreateChild("Mid")->CreateChild("Leaf");
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
    b->SetActive(false);
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
    leaf->GetParent()->SetParent(b); // under a hidden root
    EXPECT_FALSE(leaf->IsActiveInHierarchy());
    b->SetActive(true);
    EXPECT_TRUE(leaf->IsActiveInHierarchy());
    leaf->GetParent()->Destroy();
    EXPECT_FALSE(leaf->IsActiveInHierarchy());
    // A copy of a hidden tree is hidden where it is put.
    SceneObject* hiddenTree = a->CreateChild("HiddenTree");
    SceneObject* deep = hiddenTree->CreateChild("Deep");
    hiddenTree->SetActive(false);
    EXPECT_FALSE(deep->IsActiveInHierarchy());
    SceneObject* copy = hiddenTree->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetChild(0)->IsActiveInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetChild(0)->IsActiveInHierarchy());
    EXPECT_FALSE(deep->IsActiveInHierarchy());
}

TEST(Lifecycle, ShowingAParentStartsWhatWaitsBelowItAndNothingTwice) {
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    auto* rootStarts = root->AddComponent<Starts>();
    scene.FlushLifecycle();
    ASSERT_EQ(rootStarts->starts, 1);
    // Added below while the root is hidden: it waits. The root's own
    // component has started, the child's has not.
    root->SetActive(false);
    SceneObject* child = root->CreateChild("Child");
    SceneObject* grandchild = child->CreateChild("Grandchild");
    auto* childStarts = child->AddComponent<Starts>();
    auto* deepStarts = grandchild->AddComponent<Starts>();
    scene.FlushLifecycle();
    EXPECT_EQ(childStarts->starts + deepStarts->starts, 0);
    root->SetActive(true);
    scene.FlushLifecycle();
    EXPECT_EQ(rootStarts->starts, 1);
    EXPECT_EQ(childStarts->starts, 1);
    EXPECT_EQ(deepStarts->starts, 1);
    // Hidden and shown again, or moved: nothing starts a second time.
    root->SetActive(false);
    root->SetActive(true);
    child->SetParent(scene.CreateRoot("Other"));
    scene.FlushLifecycle();
    EXPECT_EQ(rootStarts->starts + childStarts->starts + deepStarts->starts, 3);
}

TEST(Lifecycle, MovedUnderAShownParentOrCopiedAndShownItStarts) {
    Scene scene("S");
    SceneObject* shown = scene.CreateRoot("Shown");
    SceneObject* hidden = scene.CreateRoot("Hidden");
    hidden->SetActive(false);
    SceneObject* item = hidden->CreateChild("Item");
    auto* s = item->AddComponent<Starts>();
    scene.FlushLifecycle();
    EXPECT_EQ(s->starts, 0);
    item->SetParent(shown);
    scene.FlushLifecycle();
    EXPECT_EQ(s->starts, 1);
    // A hidden template's copy waits until it is shown.
    SceneObject* tmpl = shown->CreateChild("Template");
    tmpl->AddComponent<Starts>();
    tmpl->SetActive(false);
    scene.FlushLifecycle();
    SceneObject* copy = tmpl->Copy();
    scene.FlushLifecycle();
    auto* copyStarts = copy->GetComponent<Starts>();
    EXPECT_EQ(copyStarts->starts, 0);
    copy->SetActive(true);
    scene.FlushLifecycle();
    EXPECT_EQ(copyStarts->starts, 1);
}
