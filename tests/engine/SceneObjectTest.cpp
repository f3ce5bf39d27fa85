// SPDX-License-Identifier: MIT
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Scene;
using engine::SceneObject;

namespace {
// Records its lifecycle calls and points at a child of its own object.
class Probe : public engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    // A null log makes Note do nothing, so tests about fields and copying can add a Probe without
    // one. The constructor turns ticking on because the lifecycle tests expect TickComponents to
    // reach Update.
    explicit Probe(std::vector<std::string>* log = nullptr) : mLog(log) { SetTicked(true); }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override { Note("update"); }
    // Naming mTarget here lets a copy of the object redirect it. It is optional because the
    // lifecycle tests leave it null.
    template <class V> void References(V& v) { v.Optional(ENGINE_REF(mTarget)); }
    SceneObject* mTarget = nullptr;
    int mValue = 0;

private:
    void Note(const char* what) {
        // The log is borrowed, not owned, so each test declares its vector before the Scene and
        // the vector outlives the probes. A copied probe writes to the same log as its template.
        if (mLog) mLog->push_back(GetObject()->GetName() + ":" + what);
    }
    std::vector<std::string>* mLog;
};

// Adds a field but no References of its own, so mTarget is still declared through the inherited
// one. A copy that fell back to Probe would lose mExtra.
class Derived : public Probe {
    ENGINE_COMPONENT(Derived)
public:
    using Probe::Probe;
    int mExtra = 7;
};
} // namespace

TEST(SceneObject, FindsChildrenByNameAndPath) {
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* a = root->CreateChild("A");
    SceneObject* b = a->CreateChild("B");
    EXPECT_EQ(root->FindChild("A"), a);
    EXPECT_EQ(root->FindChild("A/B"), b);
    EXPECT_EQ(scene.Find("Root/A/B"), b);
    EXPECT_EQ(root->FindChild("B"), nullptr); // direct children only
    EXPECT_EQ(root->FindChild("A/C"), nullptr);
}

TEST(SceneObject, ActiveInHierarchyFollowsParents) {
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* child = root->CreateChild("C");
    EXPECT_TRUE(child->IsActiveInHierarchy());
    root->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf());
    // The child's own flag stays true while a hidden parent hides it, so the two queries must
    // differ here.
    EXPECT_FALSE(child->IsActiveInHierarchy());
}

TEST(SceneObject, WorldMatrixComposesRotationScaleAndMirror) {
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    root->SetLocalPosition(1, 2);
    root->SetLocalEuler(0, 0, 90);
    SceneObject* child = root->CreateChild("C");
    child->SetLocalPosition(1, 0);
    // The quarter turn takes the child's (1, 0) to (0, 1), and adding the root's (1, 2) gives (1,
    // 3). The tolerance absorbs float error in the sine and cosine.
    engine::Vec2 p = child->GetWorldPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(p.y, 3.0f, 1e-5);
    root->SetLocalEuler(0, 0, 0);
    // With the turn undone, the scale takes (1, 0) to (-2, 0), and the root's (1, 2) brings it to
    // (-1, 2).
    root->SetLocalScale(-2, 1);
    p = child->GetWorldPosition();
    EXPECT_NEAR(p.x, -1.0f, 1e-5); // mirrored and doubled
    EXPECT_NEAR(p.y, 2.0f, 1e-5);
}

TEST(SceneObject, CopyKeepsClassFieldsAndRemapsReferencesIntoTheCopy) {
    Scene scene("S");
    SceneObject* parent = scene.CreateRoot("Pool");
    SceneObject* tmpl = parent->CreateChild("Item");
    SceneObject* inner = tmpl->CreateChild("Inner");
    SceneObject* outside = parent->CreateChild("Outside");
    auto* d = tmpl->AddComponent<Derived>();
    d->mTarget = inner;
    d->mValue = 42;
    d->mExtra = 9;
    auto* p2 = tmpl->AddComponent<Probe>();
    p2->mTarget = outside;
    // Hidden before the copy is made, so the check below shows that the object's own active flag
    // is carried over.
    tmpl->SetActive(false);

    SceneObject* copy = tmpl->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), parent);
    // The copy is appended as the last sibling, after Outside, rather than placed next to its
    // template.
    EXPECT_EQ(parent->GetChild(parent->GetChildCount() - 1), copy);
    EXPECT_FALSE(copy->IsActiveSelf());
    auto* dc = copy->GetComponent<Derived>();
    ASSERT_NE(dc, nullptr);
    EXPECT_NE(dc, d);
    EXPECT_EQ(dc->mValue, 42);
    EXPECT_EQ(dc->mExtra, 9);
    EXPECT_EQ(dc->mTarget, copy->FindChild("Inner")); // into the copy's own child
    // The second Probe on the copy keeps pointing outside the template.
    const auto& comps = copy->GetComponents();
    ASSERT_EQ(comps.size(), 2u);
    // Reached by index because a Derived is also a Probe. The cast relies on components keeping
    // the order they were added in: Derived at 0, the plain Probe at 1.
    EXPECT_EQ(static_cast<Probe*>(comps[1].get())->mTarget, outside);
}

TEST(SceneObject, LifecycleRunsAwakeThenStartThenUpdate) {
    std::vector<std::string> log;
    Scene scene("S");
    SceneObject* a = scene.CreateRoot("A");
    a->AddComponent<Probe>(&log);
    SceneObject* b = scene.CreateRoot("B");
    b->AddComponent<Probe>(&log);
    b->SetActive(false);
    scene.FlushLifecycle();
    scene.TickComponents(0.016f);
    // B is asleep-started only once shown: it wakes but does not start or update.
    EXPECT_EQ(log, (std::vector<std::string>{"A:awake", "B:awake", "A:start", "A:update"}));
    log.clear();
    b->SetActive(true);
    scene.FlushLifecycle();
    scene.TickComponents(0.016f);
    // B does not wake a second time. Its start comes from the flush, ahead of both updates, and A
    // is not started again.
    EXPECT_EQ(log, (std::vector<std::string>{"B:start", "A:update", "B:update"}));
}

TEST(SceneObject, DestroyedObjectsStayUntilTheSweep) {
    std::vector<std::string> log;
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* gone = root->CreateChild("Gone");
    gone->AddComponent<Probe>(&log);
    scene.FlushLifecycle();
    gone->Destroy();
    EXPECT_EQ(root->GetChildCount(), 1u); // still there during the frame
    // Lookup by name skips a destroyed object at once, although the child count includes it until
    // the sweep.
    EXPECT_EQ(root->FindChild("Gone"), nullptr);
    scene.TickComponents(0.016f);
    scene.SweepDestroyed();
    EXPECT_EQ(root->GetChildCount(), 0u);
    // Drops whatever was logged before the sweep, so the next tick alone decides the result.
    log.clear();
    scene.TickComponents(0.016f); // its component is no longer ticked
    EXPECT_TRUE(log.empty());
}

TEST(SceneObject, CopyOfAnActiveObjectWakesAtOnce) {
    std::vector<std::string> log;
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* tmpl = root->CreateChild("T");
    tmpl->AddComponent<Probe>(&log);
    scene.FlushLifecycle();
    // The template has already woken and started, so entries from here on come from the copy,
    // which bears the same name T.
    log.clear();
    tmpl->Copy();
    EXPECT_EQ(log, (std::vector<std::string>{"T:awake"}));
    scene.FlushLifecycle();
    // The copy wakes inside Copy but starts only at the next flush.
    EXPECT_EQ(log.back(), "T:start");
}

TEST(SceneObject, TheSweepFindsDestroyedObjectsDeepOrMovedAfterwards) {
    Scene scene("S");
    SceneObject* a = scene.CreateRoot("A");
    SceneObject* b = scene.CreateRoot("B");
    SceneObject* deep = a->CreateChild("1")->CreateChild("2")->CreateChild("Deep");
    // A living sibling of Deep under "2", to show that the sweep removes the marked child and not
    // its neighbours.
    SceneObject* keep = deep->GetParent()->CreateChild("Keep");
    SceneObject* moved = a->CreateChild("Moved");
    SceneObject* holder = a->CreateChild("Holder");
    SceneObject* inside = holder->CreateChild("Inside");
    deep->Destroy();
    moved->Destroy();
    moved->SetParent(b->CreateChild("Elsewhere")); // destroyed, then put under another root
    inside->Destroy();
    // Holder itself is not destroyed, so the sweep has to reach Inside through its new place under
    // B.
    holder->SetParent(b); // a subtree holding a destroyed object moves too
    scene.SweepDestroyed();
    EXPECT_EQ(keep->GetParent()->GetChildCount(), 1u); // Deep went, Keep stayed
    EXPECT_EQ(keep->GetParent()->GetChild(0), keep);
    EXPECT_EQ(b->FindChild("Elsewhere")->GetChildCount(), 0u);
    EXPECT_EQ(holder->GetChildCount(), 0u);
    // A began with "1", Moved and Holder. The last two were moved to B's side, which leaves one.
    EXPECT_EQ(a->GetChildCount(), 1u); // "1"
    // A second round after the first: the marks were cleared and set again.
    SceneObject* again = keep->CreateChild("Again");
    again->Destroy();
    scene.SweepDestroyed();
    EXPECT_EQ(keep->GetChildCount(), 0u);
}
