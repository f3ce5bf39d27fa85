// SPDX-License-Identifier: MIT
// Declared references: one list per class serves the copy of a template
// (every reference, a base's and the press handlers' targets included, points
// into the copy) and the start-up check (a required reference left empty is
// named with its component, its object's path and the field).
#include "engine/Component.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Scene;
using engine::SceneObject;

namespace {
class Gauge : public engine::Component {
    ENGINE_COMPONENT(Gauge)
public:
    SceneObject* NEEDLE = nullptr;
    template <class V> void References(V& v) { v(ENGINE_REF(NEEDLE)); }
    void Tap() { ++taps; }
    int taps = 0;
};

// A board with a base's references, its own required and optional ones and a list.
class Board : public Gauge {
    ENGINE_COMPONENT(Board)
public:
    Gauge* GAUGE = nullptr;
    SceneObject* PANEL = nullptr;
    Gauge* SPARE = nullptr; // optional: a board may have no spare gauge
    std::vector<SceneObject*> mRows;
    template <class V> void References(V& v) {
        Gauge::References(v);
        v(ENGINE_REF(GAUGE));
        v(ENGINE_REF(PANEL), "Panel");
        v.Optional(ENGINE_REF(SPARE));
        v.Each(ENGINE_REF(mRows));
    }
};

// A tree: Root { Board on "Board" with Needle, Panel, Gauge (with its own needle), Rows x2, a button }.
struct Tree {
    Scene scene{"S"};
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* boardObj = root->CreateChild("Board");
    Board* board = boardObj->AddComponent<Board>();
    SceneObject* needle = boardObj->CreateChild("Needle");
    SceneObject* panel = boardObj->CreateChild("Panel");
    SceneObject* gaugeObj = boardObj->CreateChild("Gauge");
    Gauge* gauge = gaugeObj->AddComponent<Gauge>();
    SceneObject* gaugeNeedle = gaugeObj->CreateChild("Needle");
    SceneObject* button = panel->CreateChild("Button");
    engine::UiButton* btn = button->AddComponent<engine::UiButton>();

    Tree() {
        board->NEEDLE = needle;
        board->GAUGE = gauge;
        board->PANEL = panel;
        board->mRows = {boardObj->CreateChild("Row0"), boardObj->CreateChild("Row1")};
        gauge->NEEDLE = gaugeNeedle;
        btn->AddOnClick(gauge, &Gauge::Tap);
    }
};

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const engine::UnwiredReferenceError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(References, ACopyOfATemplatePointsEveryDeclaredReferenceIntoTheCopy) {
    Tree t;
    SceneObject* copy = t.boardObj->Copy();
    ASSERT_NE(copy, nullptr);
    Board* b = copy->GetComponent<Board>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NEEDLE, copy->FindChild("Needle")); // the base's
    EXPECT_EQ(b->PANEL, copy->FindChild("Panel"));
    EXPECT_EQ(b->GAUGE, copy->FindChild("Gauge")->GetComponent<Gauge>());
    EXPECT_NE(b->GAUGE, t.gauge);
    EXPECT_EQ(b->GAUGE->NEEDLE, copy->FindChild("Gauge/Needle"));
    EXPECT_EQ(b->SPARE, nullptr);
    ASSERT_EQ(b->mRows.size(), 2u);
    EXPECT_EQ(b->mRows[0], copy->FindChild("Row0"));
    EXPECT_EQ(b->mRows[1], copy->FindChild("Row1"));
    // The copied button acts on the copied gauge.
    copy->FindChild("Panel/Button")->GetComponent<engine::UiButton>()->Press();
    EXPECT_EQ(b->GAUGE->taps, 1);
    EXPECT_EQ(t.gauge->taps, 0);
    // A reference outside the template keeps pointing where it did.
    t.board->SPARE = t.scene.CreateRoot("Outside")->AddComponent<Gauge>();
    Board* b2 = t.boardObj->Copy()->GetComponent<Board>();
    EXPECT_EQ(b2->SPARE, t.board->SPARE);
}

TEST(References, AWiredSceneStartsAndAnOptionalReferenceMayStayEmpty) {
    Tree t;
    EXPECT_NO_THROW(engine::RequireReferences(t.scene));
    EXPECT_EQ(t.board->SPARE, nullptr);
}

TEST(References, EveryRequiredReferenceLeftEmptyIsNamedWithItsComponentAndObject) {
    struct Case {
        const char* what;
        void (*unwire)(Tree&);
        std::string message;
    };
    const Case cases[] = {
        {"own", [](Tree& t) { t.board->GAUGE = nullptr; },
         "(anonymous namespace)::Board on \"Root/Board\": reference GAUGE is not wired"},
        {"base's", [](Tree& t) { t.board->NEEDLE = nullptr; },
         "(anonymous namespace)::Board on \"Root/Board\": reference NEEDLE is not wired"},
        {"deeper", [](Tree& t) { t.gauge->NEEDLE = nullptr; },
         "(anonymous namespace)::Gauge on \"Root/Board/Gauge\": reference NEEDLE is not wired"},
        {"two", [](Tree& t) { t.board->PANEL = nullptr; t.gauge->NEEDLE = nullptr; },
         "(anonymous namespace)::Board on \"Root/Board\": reference PANEL is not wired\n"
         "(anonymous namespace)::Gauge on \"Root/Board/Gauge\": reference NEEDLE is not wired"},
    };
    for (const Case& c : cases) {
        Tree t;
        c.unwire(t);
        EXPECT_EQ(MessageOf([&] { engine::RequireReferences(t.scene); }), c.message) << c.what;
        // The same check, from a tree's root; a hidden object is checked too.
        t.boardObj->SetActive(false);
        EXPECT_EQ(MessageOf([&] { engine::RequireReferences(t.root); }), c.message) << c.what;
    }
}

TEST(References, ObjectPathsRunFromTheSceneRoot) {
    Tree t;
    EXPECT_EQ(engine::ObjectPath(t.gaugeNeedle), "Root/Board/Gauge/Needle");
    EXPECT_EQ(engine::ObjectPath(t.root), "Root");
}

namespace {
// A declaration kept private still serves the copy and the check.
class Sealed : public engine::Component {
    ENGINE_COMPONENT(Sealed)
public:
    SceneObject* Target() const { return TARGET; }
    void Wire(SceneObject* o) { TARGET = o; }

private:
    SceneObject* TARGET = nullptr;
    template <class V> void References(V& v) { v(ENGINE_REF(TARGET)); }
};
} // namespace

TEST(References, APrivateDeclarationIsRemappedAndRequiredToo) {
    Scene scene("S");
    SceneObject* root = scene.CreateRoot("Root");
    SceneObject* obj = root->CreateChild("Sealed");
    auto* sealed = obj->AddComponent<Sealed>();
    EXPECT_EQ(MessageOf([&] { engine::RequireReferences(scene); }),
              "(anonymous namespace)::Sealed on \"Root/Sealed\": reference TARGET is not wired");
    sealed->Wire(obj->CreateChild("Part"));
    SceneObject* copy = obj->Copy();
    EXPECT_EQ(copy->GetComponent<Sealed>()->Target(), copy->FindChild("Part"));
}
