#include "battle/AutoPilot.h"

#include "battle/BulletManager.h"
#include "battle/BulletParamData.h"
#include "battle/ObjBullet.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamData.h"
#include "frame/ids/AttackActionId.h"
#include "battle/AttackOption.h"
#include "engine/App.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
bool gEnabled = false;
constexpr float kDeg = 57.29578f;
// A dropped item is worth a detour when it lies this much closer than the
// nearest monster (distances in field units).
constexpr float kItemPreference = 0.35f;
} // namespace

void AutoPilot::SetEnabled(bool enabled) { gEnabled = enabled; }
bool AutoPilot::IsEnabled() { return gEnabled; }

void AutoPilot::RemapReferences(const engine::CloneMap& map) {
    WORLD_MANAGER = map.Map(WORLD_MANAGER);
    POWER_RING = map.Map(POWER_RING);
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
            if (CalcShotAim(m, hx, hy, tx, ty + BODY_MIDDLE, shoots, sd, sp, miss) && miss < SHOT_TOLERANCE) {
                deg = sd;
                power = sp;
                return;
            }
        }
    }
    CalcAim(hx, hy, tx, ty, deg, power);
}

bool AutoPilot::IsNearAny(float x, const std::vector<float>& places, float range) {
    for (float p : places)
        if (std::fabs(p - x) < range) return true;
    return false;
}

bool AutoPilot::IsHopeless(int monsterHp, int heroAttack) {
    return static_cast<long long>(monsterHp) > static_cast<long long>(std::max(heroAttack, 1)) * HOPELESS_HITS;
}

bool AutoPilot::PickTarget(float& x, float& y, bool& item) const {
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    const float hx = hero->GetPosX();
    float best = 1e9f;
    bool found = false;
    float dangerDist = 1e9f, dangerX = 0.0f;
    const int attack = hero->GetStatus() ? hero->GetStatus()->mAttackPower : 0;
    std::vector<float> hopeless;
    if (MonsterManager* mm = WORLD_MANAGER->MONSTER_MANAGER) {
        for (BaseMonster* m : mm->GetMonsterList())
            if (m && m->IsObjEnable() && m->IsLive() && IsHopeless(m->GetStatus().mNowHp, attack))
                hopeless.push_back(m->GetPosX());
        for (BaseMonster* m : mm->GetMonsterList()) {
            if (!m || !m->IsObjEnable() || !m->IsLive()) continue;
            float d = std::fabs(m->GetPosX() - hx);
            if (IsHopeless(m->GetStatus().mNowHp, attack)) {
                if (d < dangerDist) {
                    dangerDist = d;
                    dangerX = m->GetPosX();
                }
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
    // Too close to a monster it cannot beat: away from it first, towards the
    // far side of the field when a wall is behind.
    if (dangerDist < DANGER_RANGE) {
        float away = hx >= dangerX ? 1.0f : -1.0f;
        float fieldWidth = WORLD_MANAGER->GetFieldWidth();
        if ((away > 0.0f && hx > fieldWidth - 0.2f) || (away < 0.0f && hx < 0.2f)) away = -away;
        x = std::clamp(hx + away * ESCAPE_DISTANCE, 0.0f, fieldWidth);
        y = 0.0f;
        item = true;
        return true;
    }
    return found;
}

void AutoPilot::Drag(float deg, float power) {
    engine::App* app = engine::App::Current();
    if (!app || !POWER_RING) return;
    // Backward pull (the default): the finger goes opposite the launch;
    // forward pull: the finger goes where the hero should fly.
    float s = POWER_RING->IsReverse() ? 1.0f : -1.0f;
    float len = power * POWER_RING->GetRadius();
    engine::Vec2 c = POWER_RING->GetRingPos();
    app->InjectPointer(engine::ScriptEvent::Type::Move, c.x + s * len * std::cos(deg / kDeg),
                       c.y + s * len * std::sin(deg / kDeg));
}

void AutoPilot::Release() {
    if (!mHolding) return;
    mHolding = false;
    if (engine::App* app = engine::App::Current())
        app->InjectPointer(engine::ScriptEvent::Type::Up, TOUCH_X, TOUCH_Y);
}

void AutoPilot::Update(float deltaTime) {
    if (!gEnabled || !WORLD_MANAGER || !WORLD_MANAGER->UNIT_HERO || !POWER_RING) return;
    WorldManager* w = WORLD_MANAGER;
    if (w->mStageType == WorldManager::TOWN || w->IsPause() || w->IsFinished() || w->mDeathSlowCount > 0.0f) {
        Release();
        return;
    }
    UnitHero* hero = w->UNIT_HERO;
    float tx = 0.0f, ty = 0.0f;
    bool item = false;
    if (mHolding) {
        // Keep aiming at the target while the charge builds.
        if (PickTarget(tx, ty, item)) {
            float deg, power;
            bool charge;
            Aim(tx, ty, item, deg, power, charge);
            Drag(deg, power);
        }
        mHoldCount -= deltaTime;
        if (mHoldCount <= 0.0f) Release();
        return;
    }
    // Flying, attacking or knocked back: wait for the hero to stand.
    UnitHero::STATE st = hero->GetState();
    if (st != UnitHero::STAND && st != UnitHero::ZERO) return;
    if (!PickTarget(tx, ty, item)) return;
    engine::App* app = engine::App::Current();
    if (!app) return;
    app->InjectPointer(engine::ScriptEvent::Type::Down, TOUCH_X, TOUCH_Y);
    mHolding = true;
    float deg, power;
    bool charge;
    Aim(tx, ty, item, deg, power, charge);
    // An item needs no charge: a quick fling picks it up.
    mHoldCount = charge ? HOLD_TIME : ITEM_HOLD_TIME;
    Drag(deg, power);
}
