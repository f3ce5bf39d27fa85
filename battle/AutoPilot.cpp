#include "battle/AutoPilot.h"

#include "battle/BulletManager.h"
#include "battle/ObjBullet.h"
#include "battle/PowerRing.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "equipment/HeroStatusData.h"
#include "engine/App.h"
#include "monsters/BaseMonster.h"
#include "monsters/MonsterManager.h"

#include <algorithm>
#include <cmath>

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

bool AutoPilot::IsHopeless(int monsterHp, int heroAttack) {
    return static_cast<long long>(monsterHp) > static_cast<long long>(std::max(heroAttack, 1)) * HOPELESS_HITS;
}

bool AutoPilot::PickTarget(float& x, float& y, bool& item) const {
    UnitHero* hero = WORLD_MANAGER->UNIT_HERO;
    const float hx = hero->GetPosX();
    float best = 1e9f;
    bool found = false;
    float dangerDist = 1e9f, dangerX = 0.0f;
    if (MonsterManager* mm = WORLD_MANAGER->MONSTER_MANAGER) {
        for (BaseMonster* m : mm->GetMonsterList()) {
            if (!m || !m->IsObjEnable() || !m->IsLive()) continue;
            float d = std::fabs(m->GetPosX() - hx);
            if (IsHopeless(m->GetStatus().mNowHp, hero->GetStatus() ? hero->GetStatus()->mAttackPower : 0)) {
                if (d < dangerDist) {
                    dangerDist = d;
                    dangerX = m->GetPosX();
                }
                continue;
            }
            if (d < best) {
                best = d;
                x = m->GetPosX();
                y = m->GetPosY();
                item = false;
                found = true;
            }
        }
    }
    if (BulletManager* bm = WORLD_MANAGER->BULLET_MANAGER) {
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
            CalcAim(hero->GetPosX(), hero->GetPosY(), tx, ty, deg, power);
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
    // An item needs no charge: a quick fling picks it up.
    mHoldCount = item ? ITEM_HOLD_TIME : HOLD_TIME;
    float deg, power;
    CalcAim(hero->GetPosX(), hero->GetPosY(), tx, ty, deg, power);
    Drag(deg, power);
}
