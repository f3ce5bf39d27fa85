// SPDX-License-Identifier: MIT
// Bullets: the pool and its exhaustion, lifetimes, the kinds' landings and
// hits with their children, whom they hurt, and dropped items reaching the
// material record and the quest's result.
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "ui/OtherSpriteMaster.h"
#include "equipment/MaterialParamMaster.h"
#include "FlyingFixture.h"
#include "battle/ObjBullet.h"
#include "equipment/HeroStatusData.h"
#include "quests/QuestResultData.h"

#include <cmath>

using flying::Field;
using flying::kFrame;

namespace {
// A monster's own MONSTER bullet leaves it unhurt and a HERO one takes health from it, so the side
// given to a shot decides what a reserved hit does.
constexpr auto HERO = BulletTypeId::HERO_ATTACK;
constexpr auto MONSTER = BulletTypeId::MONSTER_ATTACK;

// Walks the whole pool and adds one for each bullet that is both enabled and of the kind asked
// for, so a bullet out of use does not count, whatever kind it had last.
int CountKind(BulletManager* mgr, BulletId::ID id) {
    int n = 0;
    for (ObjBullet* b : mgr->LIST_BULLET) n += b->IsObjEnable() && b->GetBulletId() == id;
    return n;
}
} // namespace

// Field supplies the world and the hero; this adds the pool of bullets and a way to step it alone.
// The manager belongs to the world, and the pointer here only refers to it.
struct Bullets : Field {
    BulletManager* mgr = nullptr;
    void SetUp() override {
        // This comes first, since the world and the hero used below are not there before it.
        Field::SetUp();
        mgr = world->BULLET_MANAGER;
        mgr->InitBulletManager();
        // The hero waits at the left, clear of the tests' bullets, which start at x 0.5 or further
        // right; a test that needs him elsewhere moves him itself.
        hero->SetPos(0.1f, 0.0f);
    }
    // Takes a bullet from the pool and sets it up unmirrored, with no offset along its launch
    // angle. The result is null when the pool gives nothing, and with a full pool it can be a
    // bullet still in flight, so callers check it before use.
    ObjBullet* Shoot(BulletTypeId::ID type, BulletId::ID id, int dmg, float x, float y, float px, float py,
                     ElementId::ID elm = ElementId::NORMAL, int elmValue = 0) {
        ObjBullet* b = mgr->GetFreeBullet();
        if (b) b->InitBullet(type, id, dmg, 1.0f, elm, elmValue, x, y, px, py, false, false, 0.0f, 1.0f);
        return b;
    }
    // Steps the engine's clock and then the bullets by the same time. The hero and the monsters
    // are not stepped here, which is why the tests below reserve and process their hits by hand.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::Advance(kFrame);
            mgr->UpdateBulletManager(kFrame);
        }
    }
};

TEST_F(Bullets, AFullPoolGivesItsOldestOrNothingInTheFrameAllWereSetUp) {
    ASSERT_EQ(mgr->LIST_BULLET.size(), 50u);
    // No frame runs between these shots, so all fifty are enabled with a lifetime of 0 and none
    // counts as older than another.
    for (int i = 0; i < 50; ++i) ASSERT_NE(Shoot(MONSTER, BulletId::BANANA, 1, 0.7f, 0.5f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(mgr->GetFreeBullet(), nullptr); // every lifetime is 0
    // A kind that fans out into children just skips them: the only bullet
    // with any lifetime is the fan itself, which cannot be its own child.
    ObjBullet* fan = mgr->LIST_BULLET[10];
    // The fan is set up in place, as asking the pool for a bullet would give null at this point.
    fan->InitBullet(MONSTER, BulletId::MULTI_SHOT_5, 4, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.5f, 1.0f, 0.0f, false,
                    false, 0.0f, 1.0f);
    // Only this one bullet is updated, not the manager, so the other 49 keep their lifetime of 0
    // and still cannot be handed out.
    fan->UpdateObj(kFrame);
    EXPECT_FALSE(fan->IsObjEnable());
    EXPECT_EQ(CountKind(mgr, BulletId::BLASTSHOT), 0);
    // Fifty bananas less the one that was made into the fan: skipping the children took no bullet
    // away from the others.
    EXPECT_EQ(CountKind(mgr, BulletId::BANANA), 49);
    // Its place is free again and handed out first.
    EXPECT_EQ(mgr->GetFreeBullet(), fan);
    fan->InitBullet(MONSTER, BulletId::STONEBOM, 4, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.5f, 0.0f, 0.0f, false, false,
                    0.0f, 1.0f);
    fan->DoHitReaction(); // its stones find no bullet
    EXPECT_FALSE(fan->IsObjEnable());
    EXPECT_EQ(CountKind(mgr, BulletId::STONE), 0);
    // Filling the freed place with a banana makes the pool full again with every lifetime at 0, so
    // the choice that follows can rest on age alone.
    ASSERT_EQ(mgr->GetFreeBullet(), fan);
    fan->InitBullet(MONSTER, BulletId::BANANA, 1, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.5f, 0.0f, 0.0f, false, false,
                    0.0f, 1.0f);
    // A frame on for one of them: it is the oldest and handed out again, still enabled.
    mgr->LIST_BULLET[3]->UpdateObj(kFrame);
    EXPECT_EQ(mgr->GetFreeBullet(), mgr->LIST_BULLET[3]);
    // The pool does not switch off a bullet it takes back, so whoever receives one must set it up
    // completely before using it.
    EXPECT_TRUE(mgr->LIST_BULLET[3]->IsObjEnable());
}

TEST_F(Bullets, KindsOutsideTheCatalogDropACoin) {
    // The catalog answers -1 and 58 with its ZERO row, as the catalog test below checks, and 0 is
    // that row itself. All three therefore reach InitBullet as the same empty kind, and the bullet
    // becomes a coin.
    for (int id : {58, -1, 0}) {
        SCOPED_TRACE(id);
        ObjBullet* b = mgr->GetFreeBullet();
        ASSERT_NE(b, nullptr);
        b->InitBullet(MONSTER, id, 3, 1.0f, ElementId::NORMAL, 0, 0.5f, 0.2f, 0.0f, 0.0f, false, false, 0.0f, 1.0f);
        EXPECT_EQ(b->GetBulletId(), BulletId::MATERIAL);
        EXPECT_EQ(b->GetMaterialId(), MaterialId::COIN);
    }
}

TEST_F(Bullets, LifetimesEndAsTheKindSays) {
    struct Case {
        BulletId::ID id;
        float py;
        float gone; // seconds by which it has vanished
        float alive; // seconds during which it is still there
    } cases[] = {
        {BulletId::EXPLOSION, 0.0f, 0.3f, 0.2f},   // three poses of 0.09 s
        {BulletId::BLAST_S, 0.0f, 0.2f, 0.15f},    // three of 0.06 s
        {BulletId::WINDCUTTER, 0.0f, 2.4f, 2.2f},  // 2.8 s less the half second
        {BulletId::SINGLE_SMOKE, 0.0f, 0.55f, 0.45f},
        {BulletId::ICESHOT, 1.0f, 8.0f, 1.0f},     // straight up, drifting 0.1 a second out of the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        // A fresh pool for each case keeps the bullets of the one before out of it.
        mgr->InitBulletManager();
        ObjBullet* b = Shoot(MONSTER, c.id, 2, 1.3f, 0.3f, 0.0f, c.py);
        ASSERT_NE(b, nullptr);
        Frames(static_cast<int>(c.alive / kFrame));
        EXPECT_TRUE(b->IsObjEnable());
        // Both casts cut off a part of a frame, so together the two waits can fall short by almost
        // two frames; the 2 added makes sure the time in the table has passed.
        Frames(static_cast<int>((c.gone - c.alive) / kFrame) + 2);
        EXPECT_FALSE(b->IsObjEnable());
    }
}

TEST_F(Bullets, AWaterBallShrinksOnEachBounceAndHalvesItsNumbers) {
    // Shot with no damage and no element value first, then set up again below with 40 plain
    // damage: the same bullet can be set up anew while in use, and the later numbers replace the
    // earlier ones.
    ObjBullet* b = Shoot(MONSTER, BulletId::WATERBALL_L, 0, 0.7f, 0.3f, 0.2f, 0.0f, ElementId::WATER, 0);
    ASSERT_NE(b, nullptr);
    // Its own element: the damage goes into the element value.
    b->InitBullet(MONSTER, BulletId::WATERBALL_L, 40, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.3f, 0.2f, 0.0f, false, false,
                  0.0f, 1.0f);
    ASSERT_EQ(b->GetAttackData().mElementValue, 40);
    // The ball goes from L to M to S, and its value from 40 to 20 to 10, one step at each landing.
    const BulletId::ID order[] = {BulletId::WATERBALL_M, BulletId::WATERBALL_S};
    int value = 40;
    for (BulletId::ID next : order) {
        // Gives the frame in which the ball became the next size, or -1 if it did not within 599
        // frames. Stepping one frame at a time stops right at the change, so the checks below see
        // the ball just after its bounce and not later in its flight.
        const int f = [&] {
            for (int i = 1; i < 600; ++i) {
                Frames(1);
                if (b->GetBulletId() != BulletId::WATERBALL_L && b->GetBulletId() == next) return i;
            }
            return -1;
        }();
        ASSERT_GT(f, 0);
        value /= 2;
        EXPECT_EQ(b->GetAttackData().mElementValue, value);
        EXPECT_TRUE(b->IsJumping()); // bounced
    }
    int f = 0;
    while (b->IsObjEnable() && f < 600) Frames(1), ++f;
    EXPECT_LT(f, 600); // the small one vanishes when it next lands
}

TEST_F(Bullets, HitsTurnKindsIntoBlastsAndFireChildren) {
    struct Case {
        // ZERO in becomes means that the bullet must be disabled, while ZERO in child means that
        // no children are counted for that row.
        BulletId::ID id;
        BulletId::ID becomes; // ZERO: vanishes
        BulletId::ID child;
        int children;
    } cases[] = {
        {BulletId::FIREBALL, BulletId::EXPLOSION, BulletId::ZERO, 0},
        {BulletId::DARKSHOT, BulletId::BLACKHOLE, BulletId::ZERO, 0},
        {BulletId::STONEBOM, BulletId::ZERO, BulletId::STONE, 3},
        {BulletId::WATERBOM, BulletId::BLAST_L, BulletId::WATERBALL_S, 3},
        {BulletId::ICEBOM, BulletId::BLAST_S, BulletId::ICESHOT, 4},
        {BulletId::LEAFCUTTER, BulletId::ZERO, BulletId::LEAFCUTTER, 2},
        {BulletId::GUN, BulletId::BLAST_S, BulletId::ZERO, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        mgr->InitBulletManager();
        ObjBullet* b = Shoot(HERO, c.id, 8, 0.7f, 0.5f, 1.0f, 0.0f);
        ASSERT_NE(b, nullptr);
        // The bullet flies for two frames before it hits, because a hit before its first update
        // can end differently, as the ice shot at the end of this test shows.
        Frames(2);
        b->DoHitReaction();
        if (c.becomes == BulletId::ZERO) {
            EXPECT_FALSE(b->IsObjEnable());
        } else {
            EXPECT_EQ(b->GetBulletId(), c.becomes);
        }
        if (c.child != BulletId::ZERO) {
            // A bullet that itself turned into the children's kind would be counted with them, so
            // it is added to the expected number. A leaf cutter vanishes when it hits, so exactly
            // its 2 children remain.
            EXPECT_EQ(CountKind(mgr, c.child), c.children + (c.becomes == c.child ? 1 : 0));
        }
    }
    // The gun's blast carries its whole damage as fire.
    ObjBullet* gun = Shoot(HERO, BulletId::GUN, 8, 0.7f, 0.5f, 1.0f, 0.0f);
    Frames(1);
    gun->DoHitReaction();
    // The gun was shot with 8 plain damage and no element. The 8 moves over to fire and the plain
    // damage drops to 0, so the blast does not count it twice.
    EXPECT_EQ(gun->GetAttackData().mElementId, ElementId::FIRE);
    EXPECT_EQ(gun->GetAttackData().mElementValue, 8);
    EXPECT_EQ(gun->GetAttackData().mDamageValue, 0);
    // An ice shot that hits in its very first frame just vanishes.
    ObjBullet* ice = Shoot(HERO, BulletId::ICESHOT, 8, 0.7f, 0.5f, 1.0f, 0.0f);
    ice->DoHitReaction();
    EXPECT_FALSE(ice->IsObjEnable());
}

TEST_F(Bullets, OnlyTheOtherSidesBulletsHurt) {
    BaseMonster* m = Spawn(MonsterId::SLIME, 1, 0.7f, 0.1f);
    ASSERT_NE(m, nullptr);
    m->ChangeState(BaseMonster::BATTLE);
    const int hp = m->GetStatus().mNowHp;
    // Same kind, damage and place as the hero's shot further down, so the side is the only thing
    // that can make the two results differ.
    ObjBullet* own = Shoot(MONSTER, BulletId::SHURIKEN, 3, 0.7f, 0.05f, 1.0f, 0.0f);
    // A hit takes two calls in this order: the bullet is reserved as an attacker, then the
    // reserved hits are worked through. Health is compared only after the second.
    m->AddCollideReserveAttacker(own);
    m->DoCollideProcess();
    EXPECT_EQ(m->GetStatus().mNowHp, hp);
    ObjBullet* arrow = Shoot(HERO, BulletId::SHURIKEN, 3, 0.7f, 0.05f, 1.0f, 0.0f);
    m->AddCollideReserveAttacker(arrow);
    m->DoCollideProcess();
    EXPECT_LT(m->GetStatus().mNowHp, hp);
    // The shuriken stops, can no longer hurt, and vanishes soon.
    EXPECT_FALSE(arrow->GetAttackData().HasDamage());
    Frames(40);
    EXPECT_FALSE(arrow->IsObjEnable());
}

TEST_F(Bullets, ADroppedItemIsCollectableAfterItsFirstMomentsIntoTheRecords) {
    // The record is compared with what it held at the start, so the test does not depend on how
    // many stones were there before.
    const int before = WorldSaveLink::GetMaterialHasNum(MaterialId::STONE);
    ObjBullet* item = mgr->GetFreeBullet();
    ASSERT_NE(item, nullptr);
    item->InitMaterial(MaterialId::STONE, 0.7f, 0.1f, 0.0f);
    hero->SetPos(0.7f, 0.0f);
    // Too soon: the hero touches it and nothing happens.
    Frames(20);
    hero->AddCollideReserveAttacker(item);
    hero->DoCollideProcess();
    EXPECT_EQ(item->GetBulletId(), BulletId::MATERIAL);
    EXPECT_EQ(WorldSaveLink::GetMaterialHasNum(MaterialId::STONE), before);
    Frames(30); // past 0.6 s
    hero->AddCollideReserveAttacker(item);
    hero->DoCollideProcess();
    // The item is not replaced by another bullet: the same one changes its kind to the effect, so
    // the pointer stays good for the check that it fades.
    EXPECT_EQ(item->GetBulletId(), BulletId::MATERIAL_EFFECT);
    EXPECT_EQ(WorldSaveLink::GetMaterialHasNum(MaterialId::STONE), before + 1);
    ASSERT_NE(world->GetQuestResult(), nullptr);
    // One pick-up is entered twice, in the lasting record, which grows by one, and in this quest's
    // result, which started without stones.
    EXPECT_EQ(world->GetQuestResult()->mGetMaterialMap[MaterialId::STONE], 1);
    Frames(40);
    EXPECT_FALSE(item->IsObjEnable()); // the effect fades in half a second
    // Left alone, an item goes after about 11 s.
    ObjBullet* left = mgr->GetFreeBullet();
    left->InitMaterial(MaterialId::STONE, 1.2f, 0.1f, 0.0f);
    // The end is closed in from both sides: still there after 10.5 s, gone after 0.7 s more, at
    // 11.2 s.
    Frames(static_cast<int>(10.5f / kFrame));
    EXPECT_TRUE(left->IsObjEnable());
    Frames(static_cast<int>(0.7f / kFrame));
    EXPECT_FALSE(left->IsObjEnable());
}

TEST_F(Bullets, SuctionDrawsDroppedItemsToTheHero) {
    struct Case {
        int points;
        bool drawn;
    } cases[] = {{0, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        ASSERT_NE(hero->GetStatus(), nullptr);
        hero->GetStatus()->SetTrialSkillPoint(SkillId::SUCTION, c.points);
        hero->GetStatus()->RefreshHeroStatusData();
        // Makes sure that 10 points really give a level and 0 points none, as otherwise the pull
        // would be measured for the wrong case.
        ASSERT_EQ(hero->GetStatus()->GetSkillLevel(SkillId::SUCTION) > 0, c.drawn);
        hero->SetPos(0.2f, 0.0f);
        ObjBullet* item = mgr->GetFreeBullet();
        ASSERT_NE(item, nullptr);
        item->InitMaterial(MaterialId::STONE, 1.2f, 0.3f, 0.0f);
        // In the air, away from the walls: besides its own speed it is pulled
        // towards the hero by half the distance and 0.2 more, per second.
        const float x0 = item->GetPosX(), v = item->GetMoveX();
        Frames(1);
        // The distance moved in the frame, less what the item's own speed accounts for, turned
        // into a speed again. Place and speed are read before the frame, since the update may
        // change both.
        const float pull = (item->GetPosX() - x0 - v * kFrame) / kFrame;
        // For an item at x 1.2 and the hero at 0.2 this is -1.0 * 0.5 - 0.2 = -0.7 a second, to
        // the left. The fixed 0.2 is subtracted because the hero stands to the left of the item;
        // with him on the other side it would have to be added.
        EXPECT_NEAR(pull, c.drawn ? (0.2f - x0) * 0.5f - 0.2f : 0.0f, 0.01f);
        // Drawn, it hops on until it reaches the hero. Its own speed is partly
        // random and may carry it away from the hero, fading by a tenth or a
        // fifth at each hop, so it is watched for its whole life of 10 s
        // rather than at one moment.
        if (c.drawn) {
            float nearest = std::fabs(item->GetPosX() - 0.2f);
            for (int f = 0; f < 600 && item->IsObjEnable(); ++f) {
                Frames(1);
                // The smallest distance is kept, not the last one, as the item may pass the hero
                // and move away again.
                nearest = std::min(nearest, std::fabs(item->GetPosX() - 0.2f));
            }
            EXPECT_LT(nearest, 0.1f);
        }
        item->SetObjEnable(false);
    }
}

TEST_F(Bullets, DroppedItemsShowTheirMaterialPicture) {
    struct Case {
        MaterialId::ID id;
        // The coin's picture in the field comes from a constant of the bullet, not from the
        // material's own parameters as for the other two.
        int pic;
    } cases[] = {{MaterialId::STONE, MaterialParamMaster::GetParam(MaterialId::STONE).GetPicNo()},
                 {MaterialId::LIFEGEM, MaterialParamMaster::GetParam(MaterialId::LIFEGEM).GetPicNo()},
                 {MaterialId::COIN, ObjBullet::COIN_FIELD_PIC_NO}};
    for (const Case& c : cases) {
        ObjBullet* item = mgr->GetFreeBullet();
        ASSERT_NE(item, nullptr);
        item->InitMaterial(c.id, 1.0f, 0.3f, 0.0f);
        const engine::Sprite* want = OtherSpriteMaster::GetMaterialSprite(c.pic);
        ASSERT_NE(want, nullptr);
        const engine::Sprite* got = item->SPRITE_BODY->GetSprite();
        ASSERT_NE(got, nullptr);
        // The texture and the place in it are compared, which tells two pictures on one sheet
        // apart without asking for the same sprite object.
        EXPECT_EQ(got->texture, want->texture) << c.id;
        EXPECT_EQ(got->x, want->x) << c.id;
        EXPECT_EQ(got->y, want->y) << c.id;
        item->SetObjEnable(false);
    }
}

TEST_F(Bullets, ABulletIsSetUpUnturnedAndOnlyFlightFollowersTurn) {
    struct Case {
        BulletId::ID id;
        bool left;
        float px, py;
        float afterFrame; // body angle after one frame
    } cases[] = {
        // Standing kinds keep their picture upright whichever way they face.
        {BulletId::SPROUT, true, 0.0f, 0.0f, 0.0f},
        {BulletId::BLAST_L, true, 0.0f, 0.0f, 0.0f},
        {BulletId::EXPLOSION, true, 0.0f, 0.0f, 0.0f},
        // A spinner starts its spin from 0.
        {BulletId::ICEBOM, false, 1.0f, 1.0f, -480.0f * kFrame},
        {BulletId::STONE, true, 1.0f, 1.0f, -480.0f * kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        mgr->InitBulletManager();
        ObjBullet* b = mgr->GetFreeBullet();
        ASSERT_NE(b, nullptr);
        b->InitBullet(MONSTER, c.id, 4, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.3f, c.px, c.py, c.left, false, 0.0f, 1.0f);
        // Bullets are used again and again, so InitBullet itself has to clear the angle that an
        // earlier spin or flight may have left.
        EXPECT_FLOAT_EQ(b->BODY_GROUP->GetLocalEuler().z, 0.0f);
        Frames(1);
        ASSERT_TRUE(b->IsObjEnable());
        EXPECT_NEAR(b->BODY_GROUP->GetLocalEuler().z, c.afterFrame, 1e-3f);
    }
    // An arrow is set up level and turns along its flight from its first frame.
    mgr->InitBulletManager();
    ObjBullet* arrow = mgr->GetFreeBullet();
    arrow->InitBullet(HERO, BulletId::ARROW, 4, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.3f, 0.6f, 0.8f, false, false, 0.0f,
                      1.0f);
    EXPECT_FLOAT_EQ(arrow->BODY_GROUP->GetLocalEuler().z, 0.0f);
    Frames(1);
    // The angle follows the speed after the frame, gravity included, turned from radians into
    // degrees. The launch along (0.6, 0.8) points up at a little over 50 degrees, so the check for
    // more than 10 rules out an arrow that stayed level.
    const float expect = std::atan2(arrow->GetJumpMoveY(), arrow->GetMoveX()) * 57.29578f;
    EXPECT_GT(expect, 10.0f);
    EXPECT_NEAR(arrow->BODY_GROUP->GetLocalEuler().z, expect, 1e-2f);
}

TEST_F(Bullets, AnArrowStuckInTheGroundHurtsUntilItVanishes) {
    BaseMonster* m = Spawn(MonsterId::SLIME, 1, 0.9f, 0.1f);
    ASSERT_NE(m, nullptr);
    m->ChangeState(BaseMonster::BATTLE);
    struct Case {
        BulletId::ID id;
        bool hurtsAfterHit; // a penetrating arrow goes on at full strength
    } cases[] = {{BulletId::ARROW, false}, {BulletId::PENETRATING_ARROW, true}, {BulletId::SHURIKEN, false}};
    for (const Case& c : cases) {
        const BulletId::ID id = c.id;
        SCOPED_TRACE(static_cast<int>(id));
        mgr->InitBulletManager();
        // A steep shot downwards from just above the ground lands after a short way, before it
        // comes to the monster at x 0.9.
        ObjBullet* b = Shoot(HERO, id, 3, 0.7f, 0.05f, 0.2f, -1.0f);
        ASSERT_NE(b, nullptr);
        int f = 0;
        while (b->IsJumping() && f < 120) Frames(1), ++f;
        // Tells a landing apart from a loop that merely ran out of frames.
        ASSERT_LT(f, 120);
        ASSERT_TRUE(b->IsObjEnable());
        EXPECT_FLOAT_EQ(b->GetPosY(), 0.0f);
        EXPECT_FLOAT_EQ(b->GetMoveX(), 0.0f);
        EXPECT_TRUE(b->GetAttackData().HasDamage());
        // Landing has started the countdown to vanishing, which begins at ERASE_TIME at most;
        // until it ends the arrow lies still with its damage in place.
        EXPECT_GT(b->GetEraseCount(), 0.0f);
        EXPECT_LE(b->GetEraseCount(), ObjBullet::ERASE_TIME);
        // A monster walking into it is hurt.
        m->ChangeState(BaseMonster::BATTLE);
        const int hp = m->GetStatus().mNowHp;
        m->AddCollideReserveAttacker(b);
        m->DoCollideProcess();
        EXPECT_LT(m->GetStatus().mNowHp, hp);
        // One hit uses up the damage of an arrow or a shuriken, while a penetrating arrow could
        // hurt the next monster too.
        EXPECT_EQ(b->GetAttackData().HasDamage(), c.hurtsAfterHit);
        Frames(static_cast<int>(ObjBullet::ERASE_TIME / kFrame) + 2);
        EXPECT_FALSE(b->IsObjEnable());
        // The monster is set up anew and put back in its place, so the next kind meets one that
        // has not been hurt.
        m->InitMonster(MonsterId::SLIME, 1, false);
        m->SetPos(0.9f, 0.0f);
    }
}

TEST(BulletCatalog, PackedRowsDecodeToTheKindsNumbers) {
    struct Row {
        BulletId::ID id;
        int pic;
        SoundId::ID shoot, hit;
        ElementId::ID elm;
        float gravity, moveX, moveY, moveR, friction;
        bool stop;
        int opt1, opt2, opt3, areaX, areaY, areaW, areaH;
    } rows[] = {
        {BulletId::ZERO, 0, SoundId::SE_ZERO, SoundId::SE_ZERO, ElementId::NORMAL, 1.0f, 0, 0, 0, 0, false, 0, 0, 0, -50,
         0, 0, 0},
        {BulletId::ARROW, 2, SoundId::SE_ARROW, SoundId::SE_SLASH, ElementId::NORMAL, 0.5f, 0, 0, 1.8f, 0, false, 2, 0,
         0, -2, 6, 9, 3},
        {BulletId::MATERIAL, 0, SoundId::SE_ZERO, SoundId::SE_ZERO, ElementId::NORMAL, 1.0f, 0, 0, 0, 0, true, 0, 0, 0,
         1, 9, 6, 6},
        {BulletId::BANANA, 12, SoundId::SE_ZERO, SoundId::SE_MISS, ElementId::LEAF, 1.0f, 0.5f, 1.2f, 0, 1.0f, false, 6,
         0, 0, 0, 6, 9, 5},
        {BulletId::STONENEEDLE, 31, SoundId::SE_ZAKU, SoundId::SE_SLASH, ElementId::EARTH, 9.9f, 0, 0, 0, 0, false, 0,
         8, 32, 0, 6, 11, 9},
        {BulletId::TORNADO, 34, SoundId::SE_SWING, SoundId::SE_BLOW, ElementId::WIND, 0.2f, 0, 0, 0.8f, 0.5f, false, 3,
         16, 0, 1, 9, 6, 5},
        {BulletId::WINDCUTTER, 36, SoundId::SE_HYUNHYUN, SoundId::SE_SLASH, ElementId::WIND, 0, 0, 0, 1.0f, 0, false, 2,
         0, 280, 0, 3, 9, 9},
        {BulletId::THUNDER, 37, SoundId::SE_BEAM, SoundId::SE_STUN, ElementId::ELEC, 0, 0, 0, 6.0f, 0, false, 8, 6, 0,
         -12, 7, 40, 3},
        {BulletId::ELEC_BLAST, 64, SoundId::SE_BEAM, SoundId::SE_ZERO, ElementId::ELEC, 0, 0, 0, 0, 0, false, 0, 12, 0,
         0, 0, 15, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.id));
        const BulletParamData& p = BulletParamMaster::GetParam(r.id);
        EXPECT_EQ(p.mBulletId, r.id);
        EXPECT_EQ(p.GetBasePicNo(), r.pic);
        EXPECT_EQ(p.GetShootSoundId(), r.shoot);
        EXPECT_EQ(p.GetHitSoundId(), r.hit);
        EXPECT_EQ(p.GetElementId(), r.elm);
        // The numbers with a fraction are compared with a small tolerance, since decimals such as
        // 0.2 or 1.8 have no exact float; the whole numbers must match exactly.
        EXPECT_NEAR(p.GetGravityRatio(), r.gravity, 1e-5f);
        EXPECT_NEAR(p.GetMoveX(), r.moveX, 1e-5f);
        EXPECT_NEAR(p.GetMoveY(), r.moveY, 1e-5f);
        EXPECT_NEAR(p.GetMoveR(), r.moveR, 1e-5f);
        EXPECT_NEAR(p.GetFriction(), r.friction, 1e-5f);
        EXPECT_EQ(p.IsLimitStop(), r.stop);
        EXPECT_EQ(p.GetOption1(), r.opt1);
        EXPECT_EQ(p.GetOption2(), r.opt2);
        EXPECT_EQ(p.GetOption3(), r.opt3);
        EXPECT_EQ(p.GetOffsetX(), r.areaX);
        EXPECT_EQ(p.GetOffsetY(), r.areaY);
        EXPECT_EQ(p.GetSizeWidth(), r.areaW);
        EXPECT_EQ(p.GetSizeHeight(), r.areaH);
    }
    // Every kind has its row, in identifier order, each packed number with its guard digit.
    const BulletParamMaster::Map& map = BulletParamMaster::GetParamMap();
    // This has to hold before the loop, which then finds each kind at the position equal to its
    // identifier.
    ASSERT_EQ(map.Count(), BulletId::NUM);
    for (int i = 0; i < map.Count(); ++i) {
        EXPECT_EQ(static_cast<int>(map.At(i).first), i);
        const BulletParamData& p = map.At(i).second;
        // Each packed number has ten digits and starts with 1. That digit keeps the fields below
        // it in their places even when the first of them is 0, and the largest such number,
        // 1999999999, still fits into a 32-bit int.
        for (int v : {p.mPicShootHit, p.mElementGravityMovexMoveyMover, p.mFrictionLimitOptions, p.mOffsetSizeYobi})
            EXPECT_EQ(v / 1000000000, 1) << i;
        EXPECT_EQ(p.mOffsetSizeYobi % 100, 0) << i; // the spare digits
    }
    // An identifier without a row gets the ZERO row, so a caller always has valid numbers to read.
    for (int id : {-1, 58, 1000}) EXPECT_EQ(BulletParamMaster::GetParam(id).mBulletId, BulletId::ZERO);
}

TEST_F(Bullets, ALaunchIsLiftedToTheKindsStrengthAndStartsOutAlongItsOwnAngle) {
    struct Case {
        BulletId::ID id; // option 1 (tenths) is the minimum strength, r the radial speed
        float px, py, offsetR;
    } cases[] = {
        {BulletId::ELECBEAM, 1.0f, 0.2f, 0.1f},   // strength 0.8, r 1.4
        {BulletId::ELECBEAM, -0.3f, 0.6f, 0.1f},
        {BulletId::FIREBALL, 0.1f, 0.05f, 0.2f},  // strength 0.4, r 1.0
        {BulletId::ELECBALL, 0.5f, 0.5f, 0.1f},   // no minimum, r 0.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        mgr->InitBulletManager();
        ObjBullet* b = mgr->GetFreeBullet();
        const BulletParamData& p = BulletParamMaster::GetParam(c.id);
        b->InitBullet(MONSTER, c.id, 4, 1.0f, ElementId::NORMAL, 0, 0.7f, 0.3f, c.px, c.py, c.px < 0.0f, false,
                      c.offsetR, 1.0f);
        // The angle is that of the direction asked for, taken before the lift changes it; the
        // start position below uses it as well.
        const float phi = std::atan2(c.py, c.px);
        const float a = static_cast<float>(p.GetOption1()) * 0.1f;
        float px = c.px, py = c.py;
        if (a > 0.0f) {
            // Each part of the direction is the minimum strength along the angle plus the share of
            // the request that still fits below 1. The fire ball asked for (0.1, 0.05) with
            // strength 0.4: x is 0.358 + 0.642 * 0.1 = 0.422 and y is 0.179 + 0.821 * 0.05 =
            // 0.220. The absolute value keeps that share the same for shots to the left.
            px = a * std::cos(phi) + (1.0f - std::fabs(a * std::cos(phi))) * c.px;
            py = a * std::sin(phi) + (1.0f - std::fabs(a * std::sin(phi))) * c.py;
        }
        EXPECT_NEAR(b->GetMoveX(), px * p.GetMoveR(), 1e-5f);
        EXPECT_NEAR(b->GetJumpMoveY(), py * p.GetMoveR(), 1e-5f);
        EXPECT_NEAR(b->GetPosX(), 0.7f + c.offsetR * std::cos(phi), 1e-5f);
        // The start is moved by the offset along the angle and then 0.04 up. The elec ball at 45
        // degrees with offset 0.1 goes 0.071 each way, from (0.7, 0.3) to about (0.771, 0.411).
        EXPECT_NEAR(b->GetPosY(), 0.3f + c.offsetR * std::sin(phi) + 0.04f, 1e-5f);
    }
}

TEST_F(Bullets, TheAttackAreaOfAKindAndSetByHand) {
    struct Case {
        BulletId::ID id;
        // A catalog pixel is 0.01 units, so the tornado's 6 by 5 gives 0.06 by 0.05. Its even
        // width also moves the centre half a pixel, 0.005, to the left.
        float x, y, w, h; // the area the kind's numbers give, in units
    } cases[] = {
        {BulletId::ARROW, -0.02f, 0.06f - 0.06f, 0.09f, 0.03f},          // odd width: no half-pixel shift
        {BulletId::BLAST_L, 0.0f, 0.0f, 0.15f, 0.15f},
        {BulletId::TORNADO, 0.01f - 0.005f, 0.09f - 0.05f, 0.06f, 0.05f}, // even width
        {BulletId::THUNDER, -0.12f - 0.005f, 0.07f - 0.06f, 0.40f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        ObjBullet* b = Shoot(HERO, c.id, 1, 0.7f, 0.3f, 1.0f, 0.0f);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetOffset().x, c.x, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetOffset().y, c.y, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetSize().x, c.w, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetSize().y, c.h, 1e-5f);
        // Set by hand, the rectangle replaces the kind's own. Its x is taken as the centre without
        // a half-pixel shift, while y counts from the lower edge: 4 plus half of the height 6,
        // less half a pixel, is 6.5 pixels or 0.065.
        b->SetColliderRect(3, 4, 10, 6);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetOffset().x, 0.03f, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetOffset().y, 0.04f + 0.03f - 0.005f, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetSize().x, 0.10f, 1e-5f);
        EXPECT_NEAR(b->ATTACK_COLLIDER->GetSize().y, 0.06f, 1e-5f);
    }
}
