// SPDX-License-Identifier: MIT
// The kept world and canvas matrices and shown flags against the same answers
// worked out afresh from the local transforms and flags, through moves,
// turns, new parents, copies and removals.
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using engine::Affine;
using engine::Scene;
using engine::SceneObject;

namespace {
// Builds the matrix from the plain getters, so nothing kept by the engine enters the expected
// values. Only x and y of the position and scale and the turn about z take part.
Affine LocalOf(const SceneObject* o) {
    const auto& p = o->GetLocalPosition();
    const auto& e = o->GetLocalEuler();
    const auto& s = o->GetLocalScale();
    return Affine::Trs({p.x, p.y}, e.z, {s.x, s.y});
}

// Worked out from nothing kept: the local transforms up to the root.
Affine FreshWorld(const SceneObject* o) {
    Affine m = LocalOf(o);
    // Each ancestor goes on the left, so a point passes through the object's own transform first
    // and the root's last: for the leaf, root * parent * child * leaf.
    for (const SceneObject* p = o->GetParent(); p; p = p->GetParent()) m = LocalOf(p) * m;
    return m;
}

// The same without the root's own transform.
Affine FreshCanvas(const SceneObject* o) {
    if (!o->GetParent()) return Affine{};
    Affine m = LocalOf(o);
    // The loop ends at the object that has no parent, before its matrix is multiplied in: for the
    // leaf this gives parent * child * leaf.
    for (const SceneObject* p = o->GetParent(); p && p->GetParent(); p = p->GetParent()) m = LocalOf(p) * m;
    return m;
}

// Starts with the object itself, so one hidden link anywhere in the chain up to the root makes the
// answer false.
bool FreshActive(const SceneObject* o) {
    for (; o; o = o->GetParent())
        if (!o->IsActiveSelf()) return false;
    return true;
}

::testing::AssertionResult Near(const Affine& got, const Affine& want) {
    const float g[6] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
    const float w[6] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
    // The allowance grows with the expected value, as float error does: 0.001 where 0 is wanted,
    // 0.101 where 100 is wanted.
    for (int i = 0; i < 6; ++i)
        if (std::fabs(g[i] - w[i]) > 1e-3f * (1.0f + std::fabs(w[i])))
            return ::testing::AssertionFailure()
                   << "field " << i << ": kept " << g[i] << ", worked out afresh " << w[i];
    return ::testing::AssertionSuccess();
}

// A chain of four objects, each created from the member declared above it, so the order of
// declaration matters. With SetUp's values the leaf's canvas position is (3 + 1 + 0.5 cos 30, 1 +
// 2 + 0.5 sin 30), about (4.43, 3.25).
struct KeptTransforms : ::testing::Test {
    Scene scene{"S"};
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* parent = root->CreateChild("Parent");
    SceneObject* child = parent->CreateChild("Child");
    SceneObject* leaf = child->CreateChild("Leaf");
    void SetUp() override {
        parent->SetLocalPosition(3, 1);
        child->SetLocalPosition(1, 2);
        child->SetLocalEuler(0, 0, 30);
        leaf->SetLocalPosition(0.5f, 0);
        leaf->SetLocalScale(2, 0.5f);
    }
    // Reads every matrix, so that each is kept before the change under test.
    void ReadAll() {
        for (SceneObject* o : {root, parent, child, leaf}) {
            // The results are dropped on purpose; the calls are made so that there is an earlier
            // answer which the next change has to outdate.
            o->GetWorldMatrix();
            o->GetCanvasInverse();
        }
    }
    void ExpectFresh(const char* when) {
        for (SceneObject* o : {root, parent, child, leaf}) {
            EXPECT_TRUE(Near(o->GetWorldMatrix(), FreshWorld(o))) << o->GetName() << " " << when;
            EXPECT_TRUE(Near(o->GetCanvasMatrix(), FreshCanvas(o))) << o->GetName() << " " << when;
            // An inverse left over from before a change would not cancel the present matrix, so
            // the product would miss the identity. This needs scales other than zero.
            Affine roundTrip = o->GetCanvasMatrix() * o->GetCanvasInverse();
            EXPECT_TRUE(Near(roundTrip, Affine{})) << o->GetName() << " " << when;
        }
    }
};
} // namespace

TEST_F(KeptTransforms, AChangeOfAnAncestorReachesEveryKeptMatrixBelowIt) {
    struct Case {
        const char* what;
        std::function<void(KeptTransforms&)> change;
    };
    // The changes add up, as nothing is set back between cases. Each must therefore move the leaf
    // from where the case before left it; turning the child to 0 does so because SetUp turned it
    // by 30.
    const std::vector<Case> cases = {
        {"parent moved", [](KeptTransforms& t) { t.parent->SetLocalPosition(-4, 7); }},
        {"parent turned", [](KeptTransforms& t) { t.parent->SetLocalEuler(0, 0, 90); }},
        {"parent scaled and mirrored", [](KeptTransforms& t) { t.parent->SetLocalScale(-2, 3); }},
        {"turned child moved only", [](KeptTransforms& t) { t.child->SetLocalPosition(-1, 5); }},
        {"turned child turned back", [](KeptTransforms& t) { t.child->SetLocalEuler(0, 0, 0); }},
        {"root moved", [](KeptTransforms& t) { t.root->SetLocalPosition(10, -10); }},
        {"root scaled", [](KeptTransforms& t) { t.root->SetLocalScale(0.5f, 0.5f); }},
    };
    for (const Case& c : cases) {
        ReadAll();
        // Held by value, so that it keeps the old numbers while the leaf's matrix changes.
        const Affine leafBefore = leaf->GetWorldMatrix();
        c.change(*this);
        ExpectFresh(c.what);
        EXPECT_FALSE(Near(leaf->GetWorldMatrix(), leafBefore)) << c.what << ": the leaf kept its old matrix";
    }
}

TEST_F(KeptTransforms, TheCanvasMatrixLeavesTheRootsTransformOut) {
    ReadAll();
    const Affine canvasBefore = leaf->GetCanvasMatrix();
    const Affine worldBefore = leaf->GetWorldMatrix();
    root->SetLocalPosition(50, 60);
    root->SetLocalScale(2, 2);
    EXPECT_TRUE(Near(leaf->GetCanvasMatrix(), canvasBefore));
    EXPECT_FALSE(Near(leaf->GetWorldMatrix(), worldBefore));
    ExpectFresh("root moved and scaled");
    // A root's canvas matrix is the identity even now that the root is moved and scaled.
    EXPECT_TRUE(Near(root->GetCanvasMatrix(), Affine{}));
}

TEST_F(KeptTransforms, ANewParentGivesItsTransformAndTheOldOneNoLongerMovesTheChild) {
    SceneObject* other = root->CreateChild("Other");
    other->SetLocalPosition(-20, 0);
    other->SetLocalEuler(0, 0, 45);
    ReadAll();
    child->SetParent(other);
    ExpectFresh("after the move");
    // Taken after the change of parent, so the two comparisons below measure only the later moves
    // of the old and the new parent.
    const engine::Vec2 before = leaf->GetWorldPosition();
    parent->SetLocalPosition(100, 100); // the old parent
    EXPECT_EQ(leaf->GetWorldPosition(), before);
    other->SetLocalPosition(-30, 0); // the new one
    EXPECT_NE(leaf->GetWorldPosition(), before);
    ExpectFresh("after moving the new parent");
}

TEST_F(KeptTransforms, ACopyStartsFromItsOwnParentAndMovesApart) {
    ReadAll();
    SceneObject* copy = child->Copy();
    ASSERT_NE(copy, nullptr);
    SceneObject* copyLeaf = copy->GetChild(0);
    // The copy has the same parent and local transforms as its template, so both leaves coincide
    // until one side is moved.
    EXPECT_TRUE(Near(copyLeaf->GetWorldMatrix(), leaf->GetWorldMatrix()));
    copy->SetLocalPosition(-7, -7);
    EXPECT_TRUE(Near(copyLeaf->GetWorldMatrix(), FreshWorld(copyLeaf)));
    EXPECT_TRUE(Near(leaf->GetWorldMatrix(), FreshWorld(leaf))); // the template stays
    EXPECT_FALSE(Near(copyLeaf->GetWorldMatrix(), leaf->GetWorldMatrix()));
}

// Random trees under random changes: every kept answer, checked after every
// change against the one worked out afresh.
TEST(TransformCache, RandomChangesNeverLeaveAStaleAnswer) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 rng(20261226);
    // Both bounds of the distribution are inclusive, hence n - 1; n must not be 0, or the
    // subtraction wraps round.
    auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    auto value = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int round = 0; round < 4; ++round) {
        Scene scene("S");
        std::vector<SceneObject*> objects = {scene.CreateRoot("A"), scene.CreateRoot("B")};
        for (int i = 0; i < 30; ++i)
            objects.push_back(objects[pick(objects.size())]->CreateChild(std::string("O").append(std::to_string(i))));
        for (int step = 0; step < 600; ++step) {
            SceneObject* o = objects[pick(objects.size())];
            switch (pick(8)) {
            case 0: o->SetLocalPosition(value(-5, 5), value(-5, 5)); break;
            // A third of the turns are exactly 0, which the random range would hardly ever give.
            case 1: o->SetLocalEuler(0, 0, pick(3) == 0 ? 0.0f : value(-180, 180)); break;
            // Both ranges stay clear of 0, so every matrix can be inverted; the negative y also
            // mirrors the object.
            case 2: o->SetLocalScale(value(0.2f, 3), value(-3, -0.2f)); break;
            case 3: o->SetActive(pick(3) != 0); break;
            case 4: { // under another parent, never under itself
                // The draw is not filtered and can give o itself or an object below it. The Fresh
                // walks end only because SetParent leaves no loop in the tree.
                SceneObject* p = objects[pick(objects.size())];
                o->SetParent(p);
                break;
            }
            case 5:
                // Only the top of the copied subtree joins the list. The objects below it enter
                // when a removal rebuilds the list from the roots, which can take it past 60.
                if (o->GetParent() && objects.size() < 60)
                    if (SceneObject* c = o->Copy()) objects.push_back(c);
                break;
            case 6:
                // Only an object with a parent is removed, so its root survives and the list never
                // becomes empty.
                if (o->GetParent() && pick(4) == 0) {
                    o->Destroy();
                    // Sweeping comes before the walk, so the walk meets only survivors. The old
                    // list still holds pointers to freed objects until it is replaced below.
                    scene.SweepDestroyed();
                    // Drop the removed objects (the destroyed one and its subtree).
                    std::vector<SceneObject*> alive;
                    std::function<void(SceneObject*)> walk = [&](SceneObject* x) {
                        alive.push_back(x);
                        for (size_t i = 0; i < x->GetChildCount(); ++i) walk(x->GetChild(i));
                    };
                    for (size_t i = 0; i < scene.GetRootCount(); ++i) walk(scene.GetRoot(i));
                    objects = alive;
                }
                break;
            default: break; // a read only
            }
            // Read a few, so that some answers are kept across the next change.
            for (int r = 0; r < 3; ++r) objects[pick(objects.size())]->GetCanvasInverse();
            for (int r = 0; r < 3; ++r) objects[pick(objects.size())]->GetWorldMatrix();
            for (SceneObject* x : objects) {
                // ASSERT ends the test at the first stale answer, which names the step that caused
                // it; later steps would only repeat the mismatch.
                ASSERT_TRUE(Near(x->GetWorldMatrix(), FreshWorld(x))) << x->GetName() << " step " << step;
                ASSERT_TRUE(Near(x->GetCanvasMatrix(), FreshCanvas(x))) << x->GetName() << " step " << step;
                ASSERT_EQ(x->IsActiveInHierarchy(), FreshActive(x)) << x->GetName() << " step " << step;
            }
        }
    }
}
