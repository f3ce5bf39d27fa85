// SPDX-License-Identifier: MIT
#include "bots/AutoPilot.h"

#include "battle/BulletManager.h"
#include "battle/BulletParamData.h"
#include "battle/ObjBullet.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamData.h"
#include "ids/AttackActionId.h"
#include "battle/AttackOption.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/TriggerArea.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "bestiary/MonsterParamData.h"
#include "bestiary/MonsterStatusData.h"
#include "battle/ComboBoard.h"
#include "ids/MissionId.h"
#include "quests/MissionCondition.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamData.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
bool gEnabled = false;
AutoPilot::Pilot gPilot = AutoPilot::Pilot::EXPERT;
long gDodges = 0;
constexpr float kDeg = 57.29578f;
// A dropped item is worth a detour when it lies this much closer than the
// nearest monster (distances in field units).
constexpr float kItemPreference = 0.35f;
} // namespace

void AutoPilot::SetEnabled(bool enabled) { gEnabled = enabled; }
bool AutoPilot::IsEnabled() { return gEnabled; }

void AutoPilot::SetPilot(Pilot pilot) { gPilot = pilot; }
AutoPilot::Pilot AutoPilot::GetPilot() { return gPilot; }

bool AutoPilot::ParsePilot(const std::string& text, Pilot& out) {
    if (text == "expert") out = Pilot::EXPERT;
    else if (text == "human") out = Pilot::HUMAN;
    else return false;
    return true;
}

namespace {
bool IsHuman() { return gPilot == AutoPilot::Pilot::HUMAN; }
} // namespace

bool AutoPilot::Sees(const void* thing) const {
    return !IsHuman() || mSight.SeenFor(thing, mClock, HumanHand::REACTION_TIME);
}

void AutoPilot::LookAround() {
    std::vector<const void*> shown;
    if (MonsterManager* mm = WORLD_MANAGER->MONSTER_MANAGER)
        for (BaseMonster* m : mm->GetMonsterList())
            if (m && m->IsObjEnable() && m->IsLive()) shown.push_back(m);
    if (BulletManager* bm = WORLD_MANAGER->BULLET_MANAGER)
        for (ObjBullet* b : bm->LIST_BULLET)
            if (b && b->IsObjEnable() && b->CheckBulletType(BulletTypeId::MONSTER_ATTACK) &&
                b->GetBulletId() != BulletId::MATERIAL)
                shown.push_back(b);
    mSight.Look(mClock, shown);
}

void AutoPilot::CalcAim(float heroX, float heroY, float targetX, float targetY, float& deg, float& power) {
    float dx = targetX - heroX;
    float dy = targetY - heroY;
    float dist = std::fabs(dx);
    auto side = [dx](float a) { return dx >= 0.0f ? a : 180.0f - a; };
    // A full fling carries the hero about half a unit and lifts it about 0.4
    // at its steepest; both grow with the square of the power. Each aim
    // reaches a little beyond the target so that the swing passes through it.
    if (dy > ABOVE_MIN_HEIGHT) {
        if (dist < STEEP_RANGE) {
            // Almost under it: nearly straight up (never upright, so that the
            // hero keeps facing it).
            deg = side(STEEP_DEG);
            power = std::sqrt((dy + REACH_BEYOND_UP) / FULL_LIFT);
        } else {
            deg = side(std::clamp(std::atan2(dy, dist) * kDeg, 30.0f, 70.0f));
            power = std::sqrt((std::hypot(dx, dy) + REACH_BEYOND_UP) / FULL_CARRY);
        }
    } else {
        // Level with it: a low fling.
        deg = side(GROUND_DEG);
        power = std::sqrt((dist + REACH_BEYOND_GROUND) / FULL_CARRY);
    }
    power = std::clamp(power, MIN_POWER, 1.0f);
}

AutoPilot::ShotModel AutoPilot::ShotModelFor(int bulletId) {
    const BulletParamData& b = BulletParamMaster::GetParam(bulletId);
    ShotModel m;
    m.gravity = b.GetGravityRatio() * 2.5f;
    m.lift = static_cast<float>(b.GetOption1()) * 0.1f;
    if (b.GetMoveR() > 0.0f) {
        m.radial = true;
        m.speedX = m.speedY = b.GetMoveR();
        // A shot with a launch speed starts out along it and a little up.
        m.startOut = 0.15f;
        m.startUp = 0.04f;
    } else {
        m.speedX = b.GetMoveX();
        m.speedY = b.GetMoveY();
    }
    return m;
}

bool AutoPilot::CalcShotHeight(const ShotModel& m, float x0, float y0, float deg, float power, float targetX,
                               float& heightOut, float& timeOut) {
    // The bullet's own start: a weak launch is lifted towards the kind's
    // least strength, a radial shot starts out along the launch.
    const float phi = deg / kDeg;
    float px = std::cos(phi) * power, py = std::sin(phi) * power;
    if (m.lift > 0.0f) {
        const float ax = m.lift * std::cos(phi), ay = m.lift * std::sin(phi);
        px = ax + (1.0f - std::fabs(ax)) * px;
        py = ay + (1.0f - std::fabs(ay)) * py;
    }
    float vx = px * m.speedX, vy = py * m.speedY;
    if (m.radial && std::fabs(vx) < 0.1f) vx = std::cos(phi) < 0.0f ? -0.1f : 0.1f;
    const float sx = x0 + m.startOut * std::cos(phi), sy = y0 + m.startOut * std::sin(phi) + m.startUp;
    const float dx = targetX - sx;
    if (vx == 0.0f || dx * vx < 0.0f) {
        // Already past the start point: a shot straight at it from here.
        if (std::fabs(dx) > 0.05f) return false;
        heightOut = sy;
        timeOut = 0.0f;
        return true;
    }
    const float t = dx / vx;
    // A falling shot stops on the ground: it must get there first.
    if (m.gravity > 0.001f && sy > 0.0f) {
        const float land = (vy + std::sqrt(vy * vy + 2.0f * m.gravity * sy)) / m.gravity;
        if (land < t) return false;
    }
    heightOut = sy + vy * t - 0.5f * m.gravity * t * t;
    timeOut = t;
    return heightOut >= 0.0f;
}

int AutoPilot::ShotBulletAt(const WeaponParamData& weapon, int arrowId, float deg) {
    const int dir = UnitHero::CalcAttackDirId(deg);
    const AttackActionId::ID a = weapon.GetActionId(dir, false);
    if (a == AttackActionId::SHOOT_ARROW) return arrowId;
    if (a == AttackActionId::SHOOT_BULLET_SWING || a == AttackActionId::SHOOT_BULLET_THRUST) {
        const int id = AttackOption{weapon.GetActionOption(dir, false)}.N32();
        return id >= 1 && id <= 57 ? id : 0;
    }
    return 0;
}

void AutoPilot::Aim(float tx, float ty, bool item, float& deg, float& power, bool& charge) const {
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    const float hx = hero->GetPosX(), hy = hero->GetPosY();
    charge = !item;
    if (!item && hero->GetStatus()) {
        const WeaponParamData& w = hero->GetWeaponParam();
        const int arrow = hero->GetStatus()->mArrowId;
        // The kind of the first shooting direction (side, then up): only the
        // directions that fire that same kind are aimed with its flight.
        int kind = 0;
        for (float d : {0.0f, 45.0f, 90.0f})
            if ((kind = ShotBulletAt(w, arrow, d)) != 0) break;
        if (kind != 0) {
            const ShotModel m = ShotModelFor(kind);
            float sd = 0.0f, sp = 0.0f, miss = 0.0f;
            auto shoots = [&](float d) { return ShotBulletAt(w, arrow, d) == kind; };
            const bool okShot = CalcShotAim(m, hx, hy, tx, ty + mTargetMiddle, shoots, sd, sp, miss);
            if (okShot && miss < SHOT_TOLERANCE) {
                deg = sd;
                power = sp;
                return;
            }
        }
    }
    CalcAim(hx, hy, tx, ty, deg, power);
    if (!mFlee || !hero->GetStatus()) return;
    // Fleeing: the launch whose action carries the hero farthest that way
    // (a weapon whose side swing jumps in place flees by another angle).
    const HeroStatusData& st = *hero->GetStatus();
    const WeaponParamData& w = hero->GetWeaponParam();
    const bool inAir = hero->IsJumping();
    const float side = tx >= hx ? 1.0f : -1.0f;
    auto carry = [&](float d, float p) {
        const int dir = UnitHero::CalcAttackDirId(d);
        const UnitHero::LaunchMotion m = UnitHero::CalcLaunchMotion(
            w.GetActionId(dir, inAir), w.GetActionOption(dir, inAir), std::cos(d / kDeg) * p, std::sin(d / kDeg) * p,
            st.mJumpPower, inAir, ITEM_HOLD_TIME * 2.0f, p);
        if (m.misfire) return -1e9f;
        const float up = m.kind == UnitHero::LaunchMotion::NO_JUMP ? 0.0f : std::max(m.jump, 0.0f);
        return CalcCarry(m.moveX * side, up, st.mMyGravity, st.mFrictionPower);
    };
    float best = carry(deg, power);
    for (float a : {10.0f, 25.0f, 40.0f, 55.0f, 70.0f, -15.0f, -30.0f}) {
        const float d = side > 0.0f ? a : 180.0f - a;
        if (d > 180.0f) continue;
        const float c = carry(d > 180.0f ? d - 360.0f : d, 1.0f);
        if (c > best + 0.02f) {
            best = c;
            deg = d;
            power = 1.0f;
        }
    }
}

float AutoPilot::CalcCarry(float moveX, float jump, float gravity, float friction) {
    // In the air the speed holds; on the ground friction wears it away.
    const float air = jump > 0.0f && gravity > 0.0f ? 2.0f * jump / gravity : 0.0f;
    const float slide = friction > 0.0f ? moveX * std::fabs(moveX) / (2.0f * friction) : 0.0f;
    return moveX * air + slide;
}

bool AutoPilot::IsNearAny(float x, const std::vector<float>& places, float range) {
    for (float p : places)
        if (std::fabs(p - x) < range) return true;
    return false;
}

bool AutoPilot::IsHopeless(int monsterHp, int heroAttack) {
    return static_cast<long long>(monsterHp) > static_cast<long long>(std::max(heroAttack, 1)) * HOPELESS_HITS;
}

int AutoPilot::CountSecuredMissions(const StageParamData& stage, const QuestResultData& live, int weaponTypeId,
                                    int maxCombo) {
    QuestResultData q = live;
    q.mWeaponTypeId = static_cast<WeaponTypeId::ID>(weaponTypeId);
    q.mMaxComboNum = std::max(q.mMaxComboNum, maxCombo);
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const int id = stage.GetMissionId(i);
        const bool grows = id == MissionId::KILL_NUM || id == MissionId::KILL_MNS || id == MissionId::USE_WEAPON ||
                           id == MissionId::MAX_COMBO || id == MissionId::GET_MAT;
        if (grows && MissionCondition::IsClear(id, stage.GetMissionArg1(i), stage.GetMissionArg2(i), q)) ++n;
    }
    return n;
}

bool AutoPilot::ShouldPlaySafe(int securedMissions, bool stageStarred, float hpRatio) {
    return securedMissions > 0 && (!stageStarred || hpRatio < SAFE_HP_RATIO);
}

bool AutoPilot::PickTarget(float& x, float& y, bool& item) const {
    mFlee = false;
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    const float hx = hero->GetPosX();
    float best = 1e9f;
    bool found = false;
    float dangerDist = 1e9f;
    const int attack = hero->GetStatus() ? hero->GetStatus()->mAttackPower : 0;
    // Playing safe, every monster is left alone as one it cannot beat.
    auto avoided = [&](const BaseMonster* m) { return mPlaySafe || IsHopeless(m->GetStatus().mNowHp, attack); };
    std::vector<float> hopeless;
    if (MonsterManager* mm = WORLD_MANAGER->MONSTER_MANAGER) {
        for (BaseMonster* m : mm->GetMonsterList())
            if (m && m->IsObjEnable() && m->IsLive() && Sees(m) && avoided(m)) hopeless.push_back(m->GetPosX());
        for (BaseMonster* m : mm->GetMonsterList()) {
            if (!m || !m->IsObjEnable() || !m->IsLive() || !Sees(m)) continue;
            float d = std::fabs(m->GetPosX() - hx);
            if (avoided(m)) {
                dangerDist = std::min(dangerDist, d);
                continue;
            }
            // A fling would land the hero next to a monster it cannot beat.
            if (IsNearAny(m->GetPosX(), hopeless, DANGER_RANGE)) continue;
            if (d < best) {
                best = d;
                x = m->GetPosX();
                y = m->GetPosY();
                item = false;
                found = true;
                mTargetMiddle = BODY_MIDDLE;
                if (const MonsterParamData* p = m->GetStatus().mParam) {
                    // The middle of its body box as drawn.
                    const int box = p->mOffsetSizeRotate;
                    mTargetMiddle = static_cast<float>(MonsterParamData::GetOffsetY(box)) * 0.01f +
                                    static_cast<float>(MonsterParamData::GetSizeHeight(box)) * 0.005f;
                }
            }
        }
    }
    // Items are picked up by a low fling; a weapon that shoots there cannot.
    const bool lowFling =
        !hero->GetStatus() || ShotBulletAt(hero->GetWeaponParam(), hero->GetStatus()->mArrowId, GROUND_DEG) == 0;
    if (BulletManager* bm = lowFling ? WORLD_MANAGER->BULLET_MANAGER : nullptr) {
        for (ObjBullet* b : bm->LIST_BULLET) {
            if (!b || !b->IsObjEnable() || b->GetBulletId() != BulletId::MATERIAL) continue;
            if (!b->GetAttackData().HasDamage()) continue;
            // Playing safe, an item next to a monster stays where it is.
            if (mPlaySafe && IsNearAny(b->GetPosX(), hopeless, DANGER_RANGE * 0.5f)) continue;
            float d = std::fabs(b->GetPosX() - hx) + kItemPreference;
            if (d < best) {
                best = d;
                x = b->GetPosX();
                y = 0.0f;
                item = true;
                found = true;
            }
        }
    }
    // Too close to a monster it cannot beat: away, to the place (either
    // side, near or far) that keeps most room from every monster left alone,
    // passing none of them on the way when it can.
    if (dangerDist < DANGER_RANGE) {
        const float fieldWidth = WORLD_MANAGER->GetFieldWidth();
        auto room = [&](float to) {
            float r = 1e9f;
            for (float a : hopeless) {
                r = std::min(r, std::fabs(a - to));
                if ((a - hx) * (a - to) < 0.0f) r -= DANGER_RANGE;
            }
            return r;
        };
        float bestTo = hx, bestRoom = -1e9f;
        for (float step : {ESCAPE_DISTANCE, -ESCAPE_DISTANCE, 0.5f * ESCAPE_DISTANCE, -0.5f * ESCAPE_DISTANCE}) {
            const float to = std::clamp(hx + step, 0.0f, fieldWidth);
            if (std::fabs(to - hx) < 0.05f) continue;
            const float r = room(to);
            if (r > bestRoom) {
                bestRoom = r;
                bestTo = to;
            }
        }
        x = bestTo;
        y = 0.0f;
        item = true;
        mFlee = true;
        return true;
    }
    return found;
}

namespace {
AutoPilot::TouchSink gTouchSink;
} // namespace

void AutoPilot::SetTouchSink(TouchSink sink) { gTouchSink = std::move(sink); }

bool AutoPilot::Touch(engine::ScriptEvent::Type type, float x, float y) {
    if (gTouchSink) {
        gTouchSink(type, x, y);
        return true;
    }
    engine::App* app = engine::App::Current();
    if (!app) return false;
    app->InjectPointer(type, x, y);
    return true;
}

void AutoPilot::Drag(float deg, float power) {
    // Backward pull (the default): the finger goes opposite the launch;
    // forward pull: the finger goes where the hero should fly.
    float s = POWER_RING->IsReverse() ? 1.0f : -1.0f;
    float len = power * POWER_RING->GetRadius();
    engine::Vec2 c = POWER_RING->GetRingPos();
    Touch(engine::ScriptEvent::Type::Move, c.x + s * len * std::cos(deg / kDeg), c.y + s * len * std::sin(deg / kDeg));
}

void AutoPilot::Release() {
    mDodging = false;
    if (!mHolding) return;
    mHolding = false;
    Touch(engine::ScriptEvent::Type::Up, TOUCH_X, TOUCH_Y);
}

void AutoPilot::Update(float deltaTime) {
    if (!gEnabled || !WORLD_MANAGER->UNIT_HERO) return;
    WorldManager* w = WORLD_MANAGER;
    if (w->mStageType == WorldManager::TOWN || w->IsPause() || w->IsFinished() || w->mDeathSlowCount > 0.0f) {
        Release();
        if (IsHuman()) {
            mSight.Clear();
            mStoodFor = 0.0f;
            mPause = 0.0f;
        }
        return;
    }
    UnitHero* hero = w->UNIT_HERO;
    const bool human = IsHuman();
    if (human) {
        mClock += deltaTime;
        LookAround();
        const UnitHero::STATE now = hero->GetState();
        if (now == UnitHero::STAND || now == UnitHero::ZERO) mStoodFor += deltaTime;
        else mStoodFor = 0.0f;
        if (mFlickFrames == 0) mFlickFrames = HumanHand::DrawFlickFrames();
    }
    float tx = 0.0f, ty = 0.0f;
    bool item = false;
    if (mDodging) {
        // A dodge in hand: keep its aim and let go when its charge is in.
        Drag(mDodgeDeg, mDodgePower);
        mHoldCount -= deltaTime;
        if (mHoldCount <= 0.0f) {
            Release();
            mDodging = false;
        }
        return;
    }
    UnitHero::STATE st = hero->GetState();
    mPlaySafe = false;
    const QuestResultData* live = w->GetQuestResult();
    if (live && hero->GetStatus() && w->mStageType != WorldManager::COLOSSEUM) {
        const HeroStatusData* hs = hero->GetStatus();
        const int secured = CountSecuredMissions(w->GetStageParam(), *live, hero->GetWeaponParam().GetWeaponTypeId(),
                                                 w->COMBO_BOARD->GetMaxComboNum());
        // The last rank keeps no stars: its stages count as without one.
        const bool starred = w->mRank < StageParamMaster::CountRankNum() &&
                             Global::Instance().GetStarSD().GetStarNum(w->mRank, w->mStageNo - 1) > 0;
        const float hpRatio = hs->mMaxHp > 0 ? static_cast<float>(hs->mNowHp) / hs->mMaxHp : 0.0f;
        mPlaySafe = ShouldPlaySafe(secured, starred, hpRatio);
    }
    if (st != UnitHero::DAMAGE && st != UnitHero::DEATH) {
        // A shot about to hit: fling out of its way first, from any pose
        // the ring works in (standing, aiming, flying).
        float deg = 0.0f, power = 0.0f;
        int frames = 0;
        if (PlanDodgeNow(deg, power, frames)) {
            if (!mHolding && !Touch(engine::ScriptEvent::Type::Down, TOUCH_X, TOUCH_Y)) return;
            if (human) {
                // The flick is off by a finger's error too; the next one
                // gets its own length.
                HumanHand::Apply(HumanHand::DrawGesture(false), deg, power);
                mFlickFrames = 0;
                mStoodFor = 0.0f;
            }
            mHolding = true;
            mDodging = true;
            mDodgeDeg = deg;
            mDodgePower = power;
            // Counted down once per frame from the next one: let go after
            // `frames` frames of charge.
            mHoldCount = (static_cast<float>(frames) - 0.5f) * deltaTime;
            Drag(deg, power);
            ++gDodges;
            return;
        }
    }
    if (mHolding) {
        // Keep aiming at the target while the charge builds.
        if (PickTarget(tx, ty, item)) {
            float deg, power;
            bool charge;
            Aim(tx, ty, item, deg, power, charge);
            if (human) HumanHand::Apply(mGesture, deg, power);
            Drag(deg, power);
        }
        mHoldCount -= deltaTime;
        if (mHoldCount <= 0.0f) Release();
        return;
    }
    // Flying, attacking or knocked back: wait for the hero to stand.
    if (st != UnitHero::STAND && st != UnitHero::ZERO) return;
    // A person takes a breath between the landing and the next fling.
    if (human && mStoodFor < mPause) return;
    if (!PickTarget(tx, ty, item)) return;
    if (!Touch(engine::ScriptEvent::Type::Down, TOUCH_X, TOUCH_Y)) return;
    mHolding = true;
    float deg, power;
    bool charge;
    Aim(tx, ty, item, deg, power, charge);
    // An item needs no charge: a quick fling picks it up.
    mHoldCount = charge ? HOLD_TIME : ITEM_HOLD_TIME;
    if (human) {
        mGesture = HumanHand::DrawGesture(charge);
        mHoldCount = mGesture.holdTime;
        mPause = HumanHand::DrawPause();
        mStoodFor = 0.0f;
        HumanHand::Apply(mGesture, deg, power);
    }
    Drag(deg, power);
}

// ---- Dodging monsters' shots ------------------------------------------

long AutoPilot::DodgeCount() { return gDodges; }

void AutoPilot::StepBox(MovingBox& b, float dt) {
    b.x += b.vx * dt;
    if (b.fieldWidth > 0.0f) b.x = std::clamp(b.x, 0.0f, b.fieldWidth);
    const bool inAir = b.y - b.footY > 0.0f;
    if (inAir) {
        b.vy -= b.gravity * dt;
        b.y += b.vy * dt;
        if (b.y - b.footY <= 0.0f) {
            b.y = b.footY;
            b.vy = 0.0f;
        }
    } else if (b.friction > 0.0f && b.vx != 0.0f) {
        const float f = b.friction * dt;
        b.vx = b.vx > 0.0f ? std::max(0.0f, b.vx - f) : std::min(0.0f, b.vx + f);
    }
}

float AutoPilot::PredictHit(const MovingBox& hero, const std::vector<MovingBox>& shots, float horizon, float margin,
                            float& gap, const MovingBox* launched, float launchAt) {
    constexpr float dt = 1.0f / 60.0f;
    MovingBox h = hero;
    std::vector<MovingBox> s = shots;
    gap = 1e9f;
    bool switched = launched == nullptr;
    for (float t = 0.0f; t <= horizon + 1e-5f; t += dt) {
        if (!switched && t >= launchAt - 1e-5f) {
            switched = true;
            h.vx = launched->vx;
            h.vy = launched->vy;
            h.gravity = launched->gravity;
            // A jump lifts the feet off the ground at once.
            if (h.vy > 0.0f && h.y - h.footY <= 0.0f) h.y = h.footY + 0.001f;
        }
        for (const MovingBox& b : s) {
            const float gx = std::fabs(h.x - b.x) - (h.halfW + b.halfW);
            const float gy = std::fabs(h.y - b.y) - (h.halfH + b.halfH);
            const float g = std::max(std::max(gx, gy), 0.0f);
            gap = std::min(gap, g);
            if (g <= margin && t >= hero.safeFor) return t;
        }
        StepBox(h, dt);
        for (MovingBox& b : s) StepBox(b, dt);
    }
    return -1.0f;
}

AutoPilot::MovingBox AutoPilot::SeeHero() const {
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    MovingBox b;
    const float r = hero->GetMoveSpeedRatio();
    b.x = hero->GetPosX();
    b.y = hero->GetPosY();
    if (hero->BODY_COLLIDER) {
        // The body's box about the hero's feet.
        const engine::Rect rc = hero->BODY_COLLIDER->GetWorldRect();
        const engine::Vec2 at = hero->GetObject()->GetWorldPosition();
        b.x += rc.x + 0.5f * rc.w - at.x;
        b.footY = rc.y + 0.5f * rc.h - at.y;
        b.y += b.footY;
        b.halfW = 0.5f * rc.w;
        b.halfH = 0.5f * rc.h;
    }
    b.vx = hero->GetAttackMoveX() * r;
    b.vy = hero->GetJumpMoveY() * r;
    if (const HeroStatusData* st = hero->GetStatus()) {
        b.gravity = st->mMyGravity * r * r;
        b.friction = st->mFrictionPower;
    }
    // While the swing lasts the ground does not slow the hero.
    if (hero->GetAttackCount() > 0.0f) b.friction = 0.0f;
    b.fieldWidth = WORLD_MANAGER->GetFieldWidth();
    b.safeFor = hero->GetMutekiCount();
    return b;
}

std::vector<AutoPilot::MovingBox> AutoPilot::SeeShots() const {
    std::vector<MovingBox> out;
    BulletManager* bm = WORLD_MANAGER->BULLET_MANAGER;
    if (!bm) return out;
    for (ObjBullet* b : bm->LIST_BULLET) {
        // Dropped items lie in the field as monsters' bullets too: no harm.
        if (!b || !b->IsObjEnable() || !b->CheckBulletType(BulletTypeId::MONSTER_ATTACK) ||
            b->GetBulletId() == BulletId::MATERIAL)
            continue;
        if (!b->GetAttackData().HasDamage() || !b->ATTACK_COLLIDER || !b->ATTACK_COLLIDER->IsEnabled()) continue;
        // A shot that has just appeared is not answered yet.
        if (!Sees(b)) continue;
        const engine::Rect rc = b->ATTACK_COLLIDER->GetWorldRect();
        const engine::Vec2 at = b->GetObject()->GetWorldPosition();
        const float r = b->GetMoveSpeedRatio();
        MovingBox m;
        m.x = b->GetPosX() + rc.x + 0.5f * rc.w - at.x;
        m.footY = rc.y + 0.5f * rc.h - at.y;
        m.y = b->GetPosY() + m.footY;
        m.halfW = 0.5f * rc.w;
        m.halfH = 0.5f * rc.h;
        m.vx = b->GetMoveX() * r;
        m.vy = b->GetJumpMoveY() * r;
        m.gravity = b->GetParam().GetGravityRatio() * 2.5f * r * r;
        out.push_back(m);
    }
    return out;
}

bool AutoPilot::PlanDodgeNow(float& deg, float& power, int& holdFrames) const {
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    const HeroStatusData* st = hero->GetStatus();
    if (!st) return false;
    const std::vector<MovingBox> shots = SeeShots();
    if (shots.empty()) return false;
    const MovingBox now = SeeHero();
    const WeaponParamData& w = hero->GetWeaponParam();
    const bool inAir = hero->IsJumping();
    // A charge held already carries over to the release.
    const float held = mHolding && POWER_RING->GetChargeRatio();
    constexpr float frame = 1.0f / 60.0f;
    // A person's quickest flick lasts a few frames.
    const int flick = IsHuman() ? std::max(mFlickFrames, 1) : 1;
    int framesFor = DODGE_HOLD_FRAMES;
    auto launch = [&](float d, float p, MovingBox& out) {
        const int dir = UnitHero::CalcAttackDirId(d);
        const AttackActionId::ID a = w.GetActionId(dir, inAir);
        const int opt = w.GetActionOption(dir, inAir);
        const bool shot = a == AttackActionId::SHOOT_ARROW || a == AttackActionId::SHOOT_BULLET_SWING ||
                          a == AttackActionId::SHOOT_BULLET_THRUST;
        const int frames = std::max(shot && held <= 0.1f ? DODGE_SHOT_HOLD_FRAMES : DODGE_HOLD_FRAMES, flick);
        const float charge = std::max(held, frames * frame * 2.0f);
        const float phi = d / kDeg;
        const UnitHero::LaunchMotion m = UnitHero::CalcLaunchMotion(a, opt, std::cos(phi) * p, std::sin(phi) * p,
                                                                    st->mJumpPower, inAir, charge, p);
        if (m.misfire) return false;
        out.vx = m.moveX;
        out.vy = now.vy;
        if (m.kind == UnitHero::LaunchMotion::HERO_JUMP)
            out.vy = hero->GetJumpCnt() < st->mJumpNum ? m.jump : m.jump * 0.2f;
        else if (m.kind == UnitHero::LaunchMotion::PLAIN_JUMP)
            out.vy = m.jump;
        // In the attack the hero falls at its own gravity.
        out.gravity = st->mMyGravity;
        framesFor = frames;
        return std::fabs(out.vx) > 0.001f || out.vy != now.vy;
    };
    // The release reaches the hero a frame after it is let go.
    float bestDeg = 0.0f, bestPower = 0.0f;
    bool found = false;
    for (int frames : {std::max(DODGE_HOLD_FRAMES, flick), std::max(DODGE_SHOT_HOLD_FRAMES, flick)}) {
        auto only = [&](float d, float p, MovingBox& out) {
            MovingBox m = out;
            if (!launch(d, p, m) || framesFor != frames) return false;
            out = m;
            return true;
        };
        float d = 0.0f, p = 0.0f;
        if (PlanDodge(now, shots, (frames + 1) * frame, only, d, p)) {
            bestDeg = d;
            bestPower = p;
            holdFrames = frames;
            found = true;
            break;
        }
    }
    if (!found) return false;
    deg = bestDeg;
    power = bestPower;
    return true;
}

