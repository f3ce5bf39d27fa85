// SPDX-License-Identifier: MIT
// What the pointer meets: the last drawn element under it that catches the
// pointer, then the nearest object upwards that takes pointer events; through
// hidden parents, moves, copies, removals mid-frame, canvases and scroll
// windows, and against a walk over every object of the trees.
#include "engine/EventSystem.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using engine::EventSystem;
using engine::Scene;
using engine::SceneObject;
using engine::Vec2;

namespace {
struct Board : ::testing::Test {
    Scene scene{"S"};
    SceneObject* canvas = MakeCanvas(scene, "Canvas", 0);
    std::vector<Scene*> scenes{&scene};

    static SceneObject* MakeCanvas(Scene& s, const char* name, int order) {
        SceneObject* c = s.CreateRoot(name);
        c->AddComponent<engine::Canvas>()->SetSortOrder(order);
        return c;
    }
    // A pressable box of w x h centred on (x, y) in its parent's space.
    static SceneObject* Button(SceneObject* parent, const char* name, float x, float y, float w, float h) {
        SceneObject* o = parent->CreateChild(name);
        o->SetLocalPosition(x, y);
        o->AddComponent<engine::UiImage>()->SetSize(w, h);
        o->AddComponent<engine::UiButton>();
        return o;
    }
    SceneObject* Hit(float x, float y) { return EventSystem::HitTest(scenes, {x, y}); }
};
} // namespace

TEST_F(Board, LaterSiblingsAndChildrenLieOnTop) {
    SceneObject* back = Button(canvas, "Back", 0, 0, 100, 100);
    SceneObject* inner = Button(back, "Inner", -30, 0, 20, 20);
    SceneObject* front = Button(canvas, "Front", 30, 0, 60, 60);
    EXPECT_EQ(Hit(-30, 0), inner); // a child over its parent
    EXPECT_EQ(Hit(-45, 40), back);
    EXPECT_EQ(Hit(20, 0), front);  // a later sibling over the other's whole subtree
    inner->SetLocalPosition(20, 0); // now under the later sibling too
    EXPECT_EQ(Hit(20, 0), front);
    inner->SetAsLastSibling();      // no effect: it is a child of Back, not a sibling of Front
    back->SetAsLastSibling();
    EXPECT_EQ(Hit(20, 0), inner);
    EXPECT_EQ(Hit(200, 0), nullptr);
}

TEST_F(Board, AnImageInsideAButtonPressesTheButtonAndANonTargetLetsThePointerThrough) {
    SceneObject* button = Button(canvas, "Button", 0, 0, 100, 40);
    SceneObject* icon = button->CreateChild("Icon");
    icon->AddComponent<engine::UiImage>()->SetSize(20, 20);
    SceneObject* label = canvas->CreateChild("Label"); // drawn over the button
    label->AddComponent<engine::UiText>()->SetSize(100, 40);
    EXPECT_EQ(Hit(0, 0), button); // the icon is hit, the button takes it; the text does not catch
    auto* cover = canvas->CreateChild("Cover")->AddComponent<engine::UiImage>();
    cover->SetSize(100, 40);
    EXPECT_EQ(Hit(0, 0), nullptr); // a plain picture on top catches and nobody takes it
    cover->SetRaycastTarget(false);
    EXPECT_EQ(Hit(0, 0), button);
    cover->SetRaycastTarget(true);
    EXPECT_EQ(Hit(0, 0), nullptr);
    label->GetComponent<engine::UiText>()->SetRaycastTarget(true);
    EXPECT_EQ(Hit(0, 0), nullptr);
}

TEST_F(Board, ACanvasRootsOwnElementsAreNotHit) {
    // A canvas over this one fills the screen with a picture on its root:
    // only what is laid out on a canvas catches the pointer, so the picture
    // does not cover the canvas below.
    SceneObject* b = Button(canvas, "B", 0, 0, 10, 10);
    SceneObject* top = MakeCanvas(scene, "Top", 1);
    top->AddComponent<engine::UiImage>()->SetSize(1000, 1000);
    EXPECT_EQ(Hit(0, 0), b);
    SceneObject* cover = top->CreateChild("Cover");
    cover->AddComponent<engine::UiImage>()->SetSize(1000, 1000);
    EXPECT_EQ(Hit(0, 0), nullptr);
}

TEST_F(Board, AHiddenParentHidesItsChildrenAndShowingItBringsThemBack) {
    SceneObject* under = Button(canvas, "Under", 0, 0, 100, 100);
    SceneObject* panel = canvas->CreateChild("Panel");
    SceneObject* over = Button(panel->CreateChild("Row"), "Over", 0, 0, 40, 40);
    EXPECT_EQ(Hit(0, 0), over);
    panel->SetActive(false);
    EXPECT_EQ(Hit(0, 0), under);
    panel->SetActive(true);
    EXPECT_EQ(Hit(0, 0), over);
    canvas->SetActive(false); // the whole canvas
    EXPECT_EQ(Hit(0, 0), nullptr);
    canvas->SetActive(true);
    over->GetParent()->SetParent(canvas->CreateChild("Hidden"));
    canvas->FindChild("Hidden")->SetActive(false);
    EXPECT_EQ(Hit(0, 0), under); // moved under a hidden parent
}

TEST_F(Board, MovingTurningAndScalingAParentMovesWhereItsChildIsHit) {
    SceneObject* group = canvas->CreateChild("Group");
    SceneObject* b = Button(group, "B", 50, 0, 20, 10);
    EXPECT_EQ(Hit(50, 0), b);
    group->SetLocalPosition(0, 100);
    EXPECT_EQ(Hit(50, 0), nullptr);
    EXPECT_EQ(Hit(50, 100), b);
    // Turned a quarter: (50, 0) goes to (0, 50) and the 20 x 10 box stands
    // up, 10 wide and 20 high: x from -5 to 5, y from 140 to 160.
    group->SetLocalEuler(0, 0, 90);
    EXPECT_EQ(Hit(0, 150), b);
    EXPECT_EQ(Hit(4, 158), b);
    EXPECT_EQ(Hit(8, 150), nullptr);
    EXPECT_EQ(Hit(0, 163), nullptr);
    group->SetLocalEuler(0, 0, 0);
    group->SetLocalScale(2, 2);
    EXPECT_EQ(Hit(100, 100), b);
    EXPECT_EQ(Hit(118, 100), b);
    EXPECT_EQ(Hit(50, 100), nullptr);
    // The canvas root's own transform does not move what the pointer meets.
    canvas->SetLocalPosition(500, 500);
    EXPECT_EQ(Hit(100, 100), b);
}

TEST_F(Board, ElementsAddedOrRemovedMidFrameCountAtOnce) {
    SceneObject* under = Button(canvas, "Under", 0, 0, 100, 100);
    EXPECT_EQ(Hit(0, 0), under);
    SceneObject* popup = Button(canvas, "Popup", 0, 0, 50, 50); // made while the frame runs
    EXPECT_EQ(Hit(0, 0), popup);
    popup->Destroy(); // still there until the sweep, but no longer hit
    EXPECT_EQ(Hit(0, 0), under);
    scene.SweepDestroyed();
    EXPECT_EQ(Hit(0, 0), under);
    // An element added to an object already shown, and one taken away with its object's parent.
    SceneObject* late = canvas->CreateChild("Late");
    EXPECT_EQ(Hit(0, 0), under);
    late->AddComponent<engine::UiImage>()->SetSize(10, 10);
    late->AddComponent<engine::UiButton>();
    EXPECT_EQ(Hit(0, 0), late);
    under->Destroy();
    late->SetParent(under);
    EXPECT_EQ(Hit(0, 0), nullptr);
    scene.SweepDestroyed();
    EXPECT_EQ(Hit(0, 0), nullptr);
    EXPECT_EQ(canvas->GetChildCount(), 0u);
}

TEST_F(Board, CopiesOfATemplateAreHitWhereTheyStandAndOutliveIt) {
    SceneObject* list = canvas->CreateChild("List");
    SceneObject* row = Button(list, "Row", 0, 0, 100, 20);
    row->SetActive(false); // a hidden template
    std::vector<SceneObject*> rows;
    for (int i = 0; i < 4; ++i) {
        SceneObject* c = row->Copy();
        ASSERT_NE(c, nullptr);
        c->SetActive(true);
        c->SetLocalPosition(0, -30.0f * static_cast<float>(i));
        rows.push_back(c);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Hit(0, -30.0f * static_cast<float>(i)), rows[i]) << i;
    EXPECT_EQ(Hit(0, 15), nullptr); // the template itself stays hidden
    // A copy of a copy, then the template gone: the copies keep catching.
    SceneObject* again = rows[3]->Copy();
    again->SetLocalPosition(0, -120);
    row->Destroy();
    scene.SweepDestroyed();
    EXPECT_EQ(Hit(0, -120), again);
    EXPECT_EQ(Hit(0, -60), rows[2]);
    // A copy of a tree that holds a non-target text stays a non-target.
    auto* label = rows[0]->CreateChild("Label")->AddComponent<engine::UiText>();
    label->SetSize(300, 300);
    SceneObject* labelled = rows[0]->Copy();
    labelled->SetLocalPosition(200, 200);
    EXPECT_EQ(Hit(0, -90), rows[3]);
    EXPECT_EQ(Hit(200, 200), labelled);
}

TEST_F(Board, TheHigherCanvasWinsAndAmongEqualsTheLaterRoot) {
    Scene other("Other");
    SceneObject* popupCanvas = MakeCanvas(other, "Popups", 5);
    SceneObject* popup = Button(popupCanvas, "Popup", 0, 0, 40, 40);
    SceneObject* menu = Button(canvas, "Menu", 0, 0, 100, 100);
    scenes = {&other, &scene}; // the higher order is listed first
    EXPECT_EQ(Hit(0, 0), popup);
    EXPECT_EQ(Hit(45, 0), menu);
    popupCanvas->GetComponent<engine::Canvas>()->SetSortOrder(0);
    EXPECT_EQ(Hit(0, 0), menu); // equal: the later one drawn
    scenes = {&scene, &other};
    EXPECT_EQ(Hit(0, 0), popup);
    scenes = {&scene}; // a scene not asked about is not hit
    EXPECT_EQ(Hit(0, 0), menu);
    // A tree that is not under a canvas is not hit.
    SceneObject* world = scene.CreateRoot("World");
    Button(world, "InTheWorld", 0, 0, 300, 300);
    EXPECT_EQ(Hit(0, 0), menu);
}

TEST_F(Board, AScrollViewsChildrenAreHitOnlyInsideItsWindow) {
    SceneObject* view = canvas->CreateChild("View");
    auto* scroll = view->AddComponent<engine::UiScrollView>();
    scroll->SetSize(100, 100);
    view->AddComponent<engine::UiButton>(); // so that a hit on the window itself shows
    SceneObject* content = view->CreateChild("Content");
    SceneObject* inside = Button(content, "Inside", 0, 0, 80, 20);
    SceneObject* below = Button(content, "Below", 0, -80, 80, 20);
    EXPECT_EQ(Hit(0, 0), inside);
    EXPECT_EQ(Hit(0, -80), nullptr); // outside the window
    EXPECT_EQ(Hit(0, -45), view);
    content->SetLocalPosition(0, 80); // scrolled: the lower row comes into the window
    EXPECT_EQ(Hit(0, 0), below);
    EXPECT_EQ(Hit(0, 80), nullptr);
    view->SetLocalPosition(0, 80); // the window moves with its object
    EXPECT_EQ(Hit(0, 80), below);
    EXPECT_EQ(Hit(0, 0), nullptr);
}

namespace {
// A walk over every shown object of the canvases in drawing order, the way a
// hit test was done before the list of elements.
void WalkHit(SceneObject* o, const engine::Affine& parent, Vec2 p, SceneObject*& hit) {
    if (!o->IsActiveSelf()) return;
    const auto& pos = o->GetLocalPosition();
    const auto& e = o->GetLocalEuler();
    const auto& s = o->GetLocalScale();
    engine::Affine m = parent * engine::Affine::Trs({pos.x, pos.y}, e.z, {s.x, s.y});
    for (const auto& c : o->GetComponents())
        if (auto* el = dynamic_cast<engine::UiElement*>(c.get()); el && el->IsRaycastTarget())
            if (el->GetLocalRect().Contains(m.Inverse().Apply(p))) hit = o;
    if (auto* scroll = o->GetComponent<engine::UiScrollView>())
        if (!scroll->GetLocalRect().Contains(m.Inverse().Apply(p))) return;
    for (size_t i = 0; i < o->GetChildCount(); ++i) WalkHit(o->GetChild(i), m, p, hit);
}

SceneObject* WalkHitTest(const std::vector<Scene*>& scenes, Vec2 p) {
    std::vector<std::pair<int, SceneObject*>> canvases;
    int seq = 0;
    for (Scene* s : scenes)
        for (size_t i = 0; i < s->GetRootCount(); ++i)
            if (auto* cv = s->GetRoot(i)->GetComponent<engine::Canvas>(); cv && s->GetRoot(i)->IsActiveSelf())
                canvases.push_back({cv->GetSortOrder() * 10000 + seq++, s->GetRoot(i)});
    std::stable_sort(canvases.begin(), canvases.end());
    SceneObject* hit = nullptr;
    for (auto& [order, root] : canvases)
        for (size_t i = 0; i < root->GetChildCount(); ++i) WalkHit(root->GetChild(i), engine::Affine{}, p, hit);
    for (SceneObject* o = hit; o && !o->GetComponent<engine::Canvas>(); o = o->GetParent())
        for (const auto& c : o->GetComponents())
            if (c->HandlesPointer()) return o;
    return nullptr;
}
} // namespace

// Random interfaces under random changes: the hit test answers as the walk
// over every object does, at random points, after every change.
TEST(HitTest, AnswersAsAWalkOverEveryObjectDoes) {
    std::mt19937 rng(1226);
    auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    auto value = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int round = 0; round < 6; ++round) {
        Scene a("A"), b("B");
        std::vector<Scene*> scenes{&a, &b};
        std::vector<SceneObject*> objects;
        for (int i = 0; i < 3; ++i) {
            SceneObject* c = (i == 1 ? b : a).CreateRoot("Canvas");
            c->AddComponent<engine::Canvas>()->SetSortOrder(static_cast<int>(pick(2)));
            objects.push_back(c);
        }
        auto addObject = [&](SceneObject* parent) {
            SceneObject* o = parent->CreateChild("O");
            o->SetLocalPosition(value(-100, 100), value(-100, 100));
            switch (pick(5)) {
            case 0: o->AddComponent<engine::UiImage>()->SetSize(value(10, 120), value(10, 120)); break;
            case 1:
                o->AddComponent<engine::UiImage>()->SetSize(value(10, 120), value(10, 120));
                o->AddComponent<engine::UiButton>();
                break;
            case 2: o->AddComponent<engine::UiScrollView>()->SetSize(value(40, 200), value(40, 200)); break;
            case 3: o->AddComponent<engine::UiText>()->SetSize(value(10, 120), value(10, 120)); break;
            default: break; // a plain group
            }
            objects.push_back(o);
        };
        for (int i = 0; i < 40; ++i) addObject(objects[pick(objects.size())]);
        for (int step = 0; step < 300; ++step) {
            SceneObject* o = objects[pick(objects.size())];
            const bool isRoot = o->GetParent() == nullptr;
            switch (pick(9)) {
            case 0: o->SetLocalPosition(value(-100, 100), value(-100, 100)); break;
            case 1: o->SetLocalEuler(0, 0, pick(2) ? 0.0f : value(-180, 180)); break;
            case 2: o->SetLocalScale(value(0.5f, 2), value(0.5f, 2)); break;
            case 3: o->SetActive(pick(4) != 0); break;
            case 4:
                if (!isRoot) o->SetParent(objects[pick(objects.size())]);
                break;
            case 5:
                if (!isRoot) o->SetAsLastSibling();
                break;
            case 6:
                if (!isRoot && objects.size() < 90) {
                    SceneObject* c = o->Copy();
                    std::function<void(SceneObject*)> add = [&](SceneObject* x) {
                        objects.push_back(x);
                        for (size_t i = 0; i < x->GetChildCount(); ++i) add(x->GetChild(i));
                    };
                    add(c);
                }
                break;
            case 7:
                for (const auto& c : o->GetComponents())
                    if (auto* el = dynamic_cast<engine::UiElement*>(c.get())) el->SetRaycastTarget(pick(2) != 0);
                break;
            default:
                if (objects.size() < 90) addObject(o);
                break;
            }
            for (int t = 0; t < 8; ++t) {
                Vec2 p{value(-150, 150), value(-150, 150)};
                ASSERT_EQ(EventSystem::HitTest(scenes, p), WalkHitTest(scenes, p))
                    << "round " << round << " step " << step << " at " << p.x << ", " << p.y;
            }
        }
    }
}
