// SPDX-License-Identifier: MIT
#include "engine/Scene.h"
#include "engine/TriggerArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::Physics;
using engine::Scene;
using engine::SceneObject;
using engine::TriggerArea;

namespace {
// Counts the overlaps its object is told of.
class Listener : public engine::Component {
    ENGINE_COMPONENT(Listener)
public:
    void OnTriggerStay(TriggerArea* mine, TriggerArea* other) override { mOthers.push_back(other); }
    std::vector<TriggerArea*> mOthers;
};

struct Field : ::testing::Test {
    Scene scene{"S"};
    SceneObject* root = scene.CreateRoot("Field");
    void SetUp() override {
        Physics::ResetLayerCollisions();
        Physics::SetLayerCollision(1, 2, true);
    }
    void TearDown() override { Physics::ResetLayerCollisions(); }
    TriggerArea* Area(SceneObject* parent, const char* name, float x, float y, float w, float h, int layer,
                      Listener** listener = nullptr) {
        SceneObject* o = parent->CreateChild(name);
        o->SetLocalPosition(x, y);
        auto* a = o->AddComponent<TriggerArea>();
        a->SetBox(0, 0, w, h);
        a->SetLayer(layer);
        auto* l = o->AddComponent<Listener>();
        if (listener) *listener = l;
        return a;
    }
    int Step() { return Physics::Step({root}); }
};
} // namespace

TEST_F(Field, ReportsOverlapsBothWaysOnlyBetweenLayersThatMeet) {
    Listener *body = nullptr, *attack = nullptr, *friendAttack = nullptr;
    TriggerArea* b = Area(root, "Body", 0, 0, 0.2f, 0.2f, 1, &body);
    TriggerArea* a = Area(root, "Attack", 0.15f, 0, 0.2f, 0.2f, 2, &attack);
    Area(root, "SameSide", -0.1f, 0, 0.2f, 0.2f, 1, &friendAttack); // touches the body only
    EXPECT_EQ(Step(), 1);
    ASSERT_EQ(body->mOthers.size(), 1u);
    EXPECT_EQ(body->mOthers[0], a);
    ASSERT_EQ(attack->mOthers.size(), 1u);
    EXPECT_EQ(attack->mOthers[0], b);
    EXPECT_TRUE(friendAttack->mOthers.empty()); // layer 1 does not meet layer 1
}

TEST_F(Field, SeparatedHiddenAndDisabledAreasAreNotReported) {
    Listener* body = nullptr;
    Area(root, "Body", 0, 0, 0.2f, 0.2f, 1, &body);
    Area(root, "Far", 0.5f, 0, 0.2f, 0.2f, 2);
    Area(root, "Above", 0.0f, 0.25f, 0.2f, 0.2f, 2);
    TriggerArea* hidden = Area(root, "Hidden", 0, 0, 0.2f, 0.2f, 2);
    hidden->GetObject()->SetActive(false);
    TriggerArea* off = Area(root, "Off", 0, 0, 0.2f, 0.2f, 2);
    off->SetEnabled(false);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(body->mOthers.empty());
}

TEST_F(Field, AreasOfOneObjectNeverMeet) {
    SceneObject* o = root->CreateChild("Both");
    auto* l = o->AddComponent<Listener>();
    auto* a1 = o->AddComponent<TriggerArea>();
    a1->SetLayer(1);
    auto* a2 = o->AddComponent<TriggerArea>();
    a2->SetLayer(2);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(l->mOthers.empty());
}

TEST_F(Field, BoxesFollowMirroredAndRotatedParents) {
    SceneObject* group = root->CreateChild("Dir");
    // Facing left: the weapon area at local +0.3 is at world -0.3.
    group->SetLocalScale(-1, 1);
    Listener* weapon = nullptr;
    TriggerArea* w = Area(group, "Weapon", 0.3f, 0, 0.1f, 0.1f, 2, &weapon);
    Listener *left = nullptr, *right = nullptr;
    Area(root, "Left", -0.3f, 0, 0.1f, 0.1f, 1, &left);
    Area(root, "Right", 0.3f, 0, 0.1f, 0.1f, 1, &right);
    Step();
    EXPECT_EQ(left->mOthers.size(), 1u);
    EXPECT_TRUE(right->mOthers.empty());
    // Turned a quarter: local +x points up.
    group->SetLocalScale(1, 1);
    group->SetLocalEuler(0, 0, 90);
    left->mOthers.clear();
    Listener* up = nullptr;
    Area(root, "Up", 0, 0.3f, 0.1f, 0.1f, 1, &up);
    Step();
    EXPECT_EQ(up->mOthers.size(), 1u);
    EXPECT_TRUE(left->mOthers.empty());
    engine::Rect r = w->GetWorldRect();
    EXPECT_NEAR(r.x + r.w / 2, 0.0f, 1e-5);
    EXPECT_NEAR(r.y + r.h / 2, 0.3f, 1e-5);
}

TEST_F(Field, ManyAreasAreSweptNotPairedAll) {
    // A row of 600 small areas, each touching only its neighbours' layer.
    for (int i = 0; i < 600; ++i) Area(root, "A", i * 0.05f, 0, 0.06f, 0.06f, (i % 2) ? 1 : 2);
    EXPECT_EQ(Step(), 599); // each neighbouring pair once
}

// The step visits the areas alive rather than walking the scene: an area
// under a hidden parent, on a destroyed object, in a scene root that was not
// asked for or already freed is not reported; copies and areas shown again are.
TEST_F(Field, TheAreasListFollowsCopiesHidingDestroyingAndOtherRoots) {
    Listener* body = nullptr;
    Area(root, "Body", 0, 0, 0.2f, 0.2f, 1, &body);
    SceneObject* group = root->CreateChild("Group");
    TriggerArea* grouped = Area(group, "Grouped", 0.05f, 0, 0.2f, 0.2f, 2);
    group->SetActive(false);
    SceneObject* other = scene.CreateRoot("OtherRoot");
    Area(other, "Elsewhere", 0, 0, 0.2f, 0.2f, 2);
    EXPECT_EQ(Step(), 0) << "a hidden parent or a root not asked for";

    group->SetActive(true); // shown again: the kept answers are out of date
    EXPECT_EQ(Step(), 1);
    ASSERT_EQ(body->mOthers.size(), 1u);
    EXPECT_EQ(body->mOthers[0], grouped);

    SceneObject* copy = grouped->GetObject()->Copy();
    ASSERT_NE(copy, nullptr);
    body->mOthers.clear();
    EXPECT_EQ(Step(), 2) << "the copy's area is in the list";

    grouped->GetObject()->Destroy();
    body->mOthers.clear();
    EXPECT_EQ(Step(), 1);
    scene.SweepDestroyed(); // freed: gone from the list
    body->mOthers.clear();
    EXPECT_EQ(Step(), 1);
    ASSERT_EQ(body->mOthers.size(), 1u);
    EXPECT_EQ(body->mOthers[0], copy->GetComponent<TriggerArea>());

    // Moved under the hidden other root's tree: not reported with {root}.
    copy->SetParent(other);
    EXPECT_EQ(Step(), 0);
}

// Boxes at the same x are met in the order the areas came, however often
// they were hidden and shown: a step reports the same pairs in the same order
// as a walk over every area would.
TEST_F(Field, ShownAreasKeepTheOrderTheyCameInThroughHidingAndCopies) {
    Listener* body = nullptr;
    Area(root, "Body", 0, 0, 1, 1, 1, &body);
    std::vector<TriggerArea*> attacks;
    for (const char* name : {"A", "B", "C", "D"}) attacks.push_back(Area(root, name, 0, 0, 0.2f, 0.2f, 2));
    auto shownOrderOf = [](const std::vector<TriggerArea*>& areas) {
        std::vector<TriggerArea*> order;
        for (TriggerArea* t : TriggerArea::ShownAreas())
            if (std::find(areas.begin(), areas.end(), t) != areas.end()) order.push_back(t);
        return order;
    };
    attacks[1]->GetObject()->SetActive(false);
    attacks[0]->GetObject()->SetActive(false);
    EXPECT_EQ(shownOrderOf(attacks), (std::vector<TriggerArea*>{attacks[2], attacks[3]}));
    attacks[1]->GetObject()->SetActive(true);
    attacks[0]->GetObject()->SetActive(true);
    EXPECT_EQ(shownOrderOf(attacks), attacks);
    // A copy comes after every area made before it, shown or not.
    SceneObject* hiddenCopy = attacks[0]->GetObject()->Copy();
    hiddenCopy->SetActive(false);
    SceneObject* copy = attacks[2]->GetObject()->Copy();
    hiddenCopy->SetActive(true);
    attacks.push_back(hiddenCopy->GetComponent<TriggerArea>());
    attacks.push_back(copy->GetComponent<TriggerArea>());
    EXPECT_EQ(shownOrderOf(attacks), attacks);
    // Destroyed, then freed: out of the list; a hidden parent takes its child's out.
    attacks[3]->GetObject()->Destroy();
    EXPECT_EQ(shownOrderOf(attacks).size(), 5u);
    scene.SweepDestroyed();
    attacks.erase(attacks.begin() + 3);
    SceneObject* group = root->CreateChild("Group");
    attacks[0]->GetObject()->SetParent(group);
    group->SetActive(false);
    EXPECT_EQ(shownOrderOf(attacks), (std::vector<TriggerArea*>(attacks.begin() + 1, attacks.end())));
    EXPECT_EQ(Step(), 4);
    ASSERT_EQ(body->mOthers.size(), 4u);
    EXPECT_EQ(body->mOthers, (std::vector<TriggerArea*>(attacks.begin() + 1, attacks.end())));
}
