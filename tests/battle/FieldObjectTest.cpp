// SPDX-License-Identifier: MIT
#include "battle/BaseObj.h"
#include "battle/Colliders.h"
#include "engine/Scene.h"
#include "engine/TriggerArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A field object whose gravity and landings the test controls and sees.
class TestObj : public BaseObj {
    ENGINE_COMPONENT(TestObj)
public:
    // Read through SubGetGravity, so a test can change it between steps.
    float gravity = 2.5f;
    // One vertical speed for each landing, oldest first; negative means falling.
    std::vector<float> landings;
    ObjTypeId::ID type = ObjTypeId::MONSTER;

protected:
    float SubGetGravity() const override { return gravity; }
    // Receives the speed at touchdown, which GetJumpMoveY no longer shows afterwards because
    // landing sets it to zero.
    void SubLanding(float v) override { landings.push_back(v); }
    ObjTypeId::ID SubGetObjTypeId() const override { return type; }
};

struct FieldObj : ::testing::Test {
    engine::Scene scene{"S"};
    engine::SceneObject* field = scene.CreateRoot("Field");
    // Builds an object under Field with a Dir child for the mirrored drawing. DIR_GROUP has to be
    // set before FlushLifecycle, because the start-up run there already applies the left-facing
    // scale to it.
    TestObj* Make(const char* name = "Obj") {
        engine::SceneObject* o = field->CreateChild(name);
        engine::SceneObject* dir = o->CreateChild("Dir");
        auto* obj = o->AddComponent<TestObj>();
        obj->DIR_GROUP = dir;
        scene.FlushLifecycle();
        return obj;
    }
    // The right edge is static and shared by every field object, so TearDown puts 1.0 back for the
    // tests that follow.
    void SetUp() override { BaseObj::SetFieldRightEdge(2.8f); }
    void TearDown() override { BaseObj::SetFieldRightEdge(1.0f); }
};
} // namespace

TEST_F(FieldObj, CreationFacesLeftWithAMirroredDrawing) {
    TestObj* o = Make();
    EXPECT_TRUE(o->IsLeft());
    EXPECT_FLOAT_EQ(o->DIR_GROUP->GetLocalScale().x, -1.0f);
    o->SetLeftFlg(false, false);
    EXPECT_FLOAT_EQ(o->DIR_GROUP->GetLocalScale().x, 1.0f);
    // Same facing without init changes nothing; with init the mirror is re-applied.
    o->DIR_GROUP->SetLocalScale(5, 1);
    // The scale of 5 is a marker that neither facing would set, so its survival shows the call
    // left the drawing alone.
    o->SetLeftFlg(false, false);
    EXPECT_FLOAT_EQ(o->DIR_GROUP->GetLocalScale().x, 5.0f);
    o->SetLeftFlg(false, true);
    EXPECT_FLOAT_EQ(o->DIR_GROUP->GetLocalScale().x, 1.0f);
}

TEST_F(FieldObj, FallsUnderGravityAndLandsWithTheSpeedItHad) {
    TestObj* o = Make();
    o->SetPos(1.0f, 0.0f);
    o->DoJump(1.0f);
    EXPECT_TRUE(o->IsJumping());
    float peak = 0.0f;
    // The flight should last 2v / g = 0.8 s, about 48 frames; the limit of 200 only stops a jump
    // that never lands.
    for (int i = 0; i < 200 && o->landings.empty(); ++i) {
        o->UpdateObj(1.0f / 60.0f);
        peak = std::max(peak, o->GetPosY());
    }
    ASSERT_EQ(o->landings.size(), 1u);
    EXPECT_LT(o->landings[0], -0.9f); // falling at about the launch speed
    EXPECT_FLOAT_EQ(o->GetPosY(), 0.0f);
    EXPECT_FLOAT_EQ(o->GetJumpMoveY(), 0.0f);
    // 1 / 5 = 0.2 units; the tolerance covers the error of stepping frame by frame.
    EXPECT_NEAR(peak, 1.0f / (2 * 2.5f), 0.02f); // v^2 / 2g
}

TEST_F(FieldObj, OnTheGroundNothingRisesAndZeroGravityFloats) {
    TestObj* o = Make();
    o->SetPos(1.0f, 0.0f);
    o->SetJumpMoveY(3.0f); // speed without a jump: stays on the ground
    o->UpdateObj(0.1f);
    EXPECT_FLOAT_EQ(o->GetPosY(), 0.0f);
    o->gravity = 0.0f;
    o->SetPos(1.0f, 0.5f);
    o->SetJumpMoveY(0.7f);
    // One second at speed 0.7 would lift the object by 0.7. With zero gravity the vertical step is
    // left out altogether, so height and speed both stay.
    for (int i = 0; i < 10; ++i) o->UpdateObj(0.1f);
    EXPECT_FLOAT_EQ(o->GetPosY(), 0.5f);
    EXPECT_FLOAT_EQ(o->GetJumpMoveY(), 0.7f);
}

TEST_F(FieldObj, SpeedRatioFliesTheSameArcSlower) {
    TestObj* a = Make("A");
    TestObj* b = Make("B");
    b->SetMoveSpeedRatio(0.5f);
    a->DoJump(1.0f);
    b->DoJump(1.0f);
    for (int i = 0; i < 10; ++i) a->UpdateObj(0.01f);
    // B gets 0.2 s at half speed, which is 0.1 s of its own time, the same as A.
    for (int i = 0; i < 20; ++i) b->UpdateObj(0.01f);
    // The same height, up to the step size (unscaled, B would be twice as high).
    EXPECT_NEAR(a->GetPosY(), b->GetPosY(), 2e-3);
    // The exact height after 0.1 s is 0.1 - 1.25 x 0.01 = 0.0875. This keeps two objects stuck on
    // the ground from passing as equal.
    EXPECT_GT(a->GetPosY(), 0.08f);
}

TEST_F(FieldObj, WallsClampAndLeavingTheFieldDisables) {
    TestObj* o = Make();
    o->SetPos(0.1f, 0.0f);
    o->AddPosX(-1.0f, true);
    EXPECT_FLOAT_EQ(o->GetPosX(), 0.0f);
    o->AddPosX(10.0f, true);
    EXPECT_FLOAT_EQ(o->GetPosX(), 2.8f);
    o->SetPosX(0.0f);
    // Without the wall flag an object may go 0.2 past either edge before it is disabled: -0.19 is
    // still inside, -0.21 is not.
    o->AddPosX(-0.19f, false);
    EXPECT_TRUE(o->IsObjEnable());
    o->AddPosX(-0.02f, false); // -0.21
    EXPECT_FALSE(o->IsObjEnable());
    EXPECT_NEAR(o->GetPosX(), -0.21f, 1e-6); // the new x is still stored
    // Enabled again so that the last check proves the right edge and does not just see the earlier
    // disabling.
    o->SetObjEnable(true);
    o->SetPosX(2.8f);
    o->AddPosX(0.21f, false);
    EXPECT_FALSE(o->IsObjEnable());
}

TEST_F(FieldObj, RatiosAreNotClamped) {
    TestObj* o = Make();
    o->SetPosRatioX(1.5f);
    EXPECT_FLOAT_EQ(o->GetPosX(), 4.2f);
    EXPECT_FLOAT_EQ(o->GetPosRatioX(), 1.5f);
    o->SetPosRatioX(-0.5f);
    // Ratio -0.5 puts x at -1.4, and the distance is measured from there to 2.8.
    EXPECT_FLOAT_EQ(o->GetDistanceByRightEdge(), 2.8f + 1.4f);
}

TEST_F(FieldObj, NegativeJumpOnTheGroundLandsNextStep) {
    TestObj* o = Make();
    o->DoJump(-0.5f);
    // The tiny lift makes the object count as airborne; at exactly 0 the next step would treat it
    // as standing and no landing would be reported.
    EXPECT_FLOAT_EQ(o->GetPosY(), 0.001f);
    o->UpdateObj(0.1f);
    ASSERT_EQ(o->landings.size(), 1u);
    EXPECT_LT(o->landings[0], -0.5f);
}

TEST_F(FieldObj, InboxKeepsFiveAndHandsOutNewestFirst) {
    TestObj* o = Make("Target");
    std::vector<TestObj*> attackers;
    for (int i = 0; i < 6; ++i) attackers.push_back(Make("Attacker"));
    for (TestObj* a : attackers) o->AddCollideReserveAttacker(a);
    EXPECT_EQ(o->GetCollideReserveNum(), 5);
    // A full inbox drops the newcomer, so the sixth attacker never appears. Each call takes the
    // entry out, hence the null afterwards.
    for (int i = 4; i >= 0; --i) EXPECT_EQ(o->GetCollideReserveAttacker(), attackers[i]);
    EXPECT_EQ(o->GetCollideReserveAttacker(), nullptr);
    o->AddCollideReserveAttacker(attackers[0]);
    o->ResetCollideReserveAttacker();
    EXPECT_EQ(o->GetCollideReserveAttacker(), nullptr);
}

TEST_F(FieldObj, BodyAreasCollectOpposingAttackersOnly) {
    FieldLayer::SetUpCollisions();
    // Gives the owner one trigger box. OWNER is the object that ends up in the other side's inbox,
    // so it must be the fighter and not the area's own child object.
    auto addArea = [&](TestObj* owner, const char* name, int layer, bool attack) {
        engine::SceneObject* a = owner->GetObject()->CreateChild(name);
        auto* t = a->AddComponent<engine::TriggerArea>();
        t->SetBox(0, 0.05f, 0.1f, 0.1f);
        t->SetLayer(layer);
        if (attack) a->AddComponent<AttackCollider>()->OWNER = owner;
        else a->AddComponent<BodyCollider>()->OWNER = owner;
    };
    TestObj* hero = Make("Hero");
    hero->type = ObjTypeId::HERO;
    TestObj* m1 = Make("M1");
    TestObj* m2 = Make("M2");
    // On one spot all six areas overlap, so only the layers decide who hears of whom.
    for (TestObj* o : {hero, m1, m2}) o->SetPos(1.0f, 0.0f);
    addArea(hero, "Body", FieldLayer::HERO_BODY, false);
    addArea(hero, "Weapon", FieldLayer::HERO_ATTACK, true);
    addArea(m1, "Body", FieldLayer::MONSTER_BODY, false);
    addArea(m1, "Attack", FieldLayer::MONSTER_ATTACK, true);
    addArea(m2, "Body", FieldLayer::MONSTER_BODY, false);
    addArea(m2, "Attack", FieldLayer::MONSTER_ATTACK, true);
    engine::Physics::Step({field});
    // The hero hears of both monsters' attacks, each monster of the hero's weapon only.
    EXPECT_EQ(hero->GetCollideReserveNum(), 2);
    ASSERT_EQ(m1->GetCollideReserveNum(), 1);
    EXPECT_EQ(m1->GetCollideReserveAttacker(), hero);
    ASSERT_EQ(m2->GetCollideReserveNum(), 1);
    EXPECT_EQ(m2->GetCollideReserveAttacker(), hero);
    // The layer table is global to the physics and has to be cleared for later tests.
    engine::Physics::ResetLayerCollisions();
}
