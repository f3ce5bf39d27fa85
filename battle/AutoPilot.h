#pragma once
#include "engine/Component.h"

#include <vector>

class PowerRing;
class WeaponParamData;
class WorldManager;

// Plays a quest by itself through the same touch gesture a player uses:
// while the hero stands it picks the nearest live monster (or a dropped item
// lying closer), puts a finger down on the play area, drags the charge ring
// so that the release flings the hero towards the target, holds to charge,
// and lets go; while the hero is flying or knocked back it waits. Monsters
// it cannot beat within a quest it leaves alone and flees from. Switched
// on for the whole process (the command's --bot and --autoplay); the town
// and paused worlds are left alone.
class AutoPilot : public engine::Component {
    ENGINE_COMPONENT(AutoPilot)
public:
    // Canvas point where the finger goes down: the lower middle of the play
    // area, clear of the clock, the map and the menu button.
    static constexpr float TOUCH_X = 0.0f;
    static constexpr float TOUCH_Y = -180.0f;
    // How long the ring is held after the drag (the full charge is 0.5 s).
    static constexpr float HOLD_TIME = 0.5f;
    static constexpr float ITEM_HOLD_TIME = 0.1f;
    // The aim (field units and degrees): how far a full fling carries and
    // lifts the hero, how far beyond the target it aims, the angles used.
    static constexpr float FULL_CARRY = 0.5f;
    static constexpr float FULL_LIFT = 0.4f;
    static constexpr float REACH_BEYOND_GROUND = 0.25f;
    static constexpr float REACH_BEYOND_UP = 0.15f;
    static constexpr float ABOVE_MIN_HEIGHT = 0.08f;
    static constexpr float STEEP_RANGE = 0.15f;
    static constexpr float STEEP_DEG = 80.0f;
    static constexpr float GROUND_DEG = 10.0f;
    static constexpr float MIN_POWER = 0.35f;

    WorldManager* WORLD_MANAGER = nullptr;
    PowerRing* POWER_RING = nullptr;

    AutoPilot() { SetTicked(true); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Update(float deltaTime) override;

    // A monster that would take more hits than a quest allows is left alone
    // (a stage's giant that its missions say not to fight).
    static constexpr int HOPELESS_HITS = 60;
    static bool IsHopeless(int monsterHp, int heroAttack);
    // Closer than this to such a monster the hero flees this far.
    static constexpr float DANGER_RANGE = 0.5f;
    static constexpr float ESCAPE_DISTANCE = 0.6f;
    // Whether x lies within `range` of one of `places`: a monster standing
    // this close to one the hero cannot beat is not flown at.
    static bool IsNearAny(float x, const std::vector<float>& places, float range);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The launch angle (degrees, 0 = right, 90 = up) and power (0.35..1)
    // that send a hero at (heroX, heroY) towards a target at (targetX,
    // targetY): a low fling at one level with it, an upward one at one above.
    static void CalcAim(float heroX, float heroY, float targetX, float targetY, float& deg, float& power);

    // How a shot of one bullet kind flies, from its catalog row: its start
    // speed per unit of launch power along x and y, its fall, the lift a weak
    // launch gets, and how far out along the launch it starts.
    struct ShotModel {
        float speedX = 0.0f, speedY = 0.0f;
        float gravity = 0.0f;
        float lift = 0.0f;
        float startOut = 0.0f, startUp = 0.0f;
        bool radial = false; // speed along the launch (else x and y apart)
    };
    static ShotModel ShotModelFor(int bulletId);
    // Where a shot launched at `deg` with `power` from (x0, y0) is when it
    // reaches targetX: false when it never gets there (it lands or turns
    // back before). `timeOut` is when it gets there.
    static bool CalcShotHeight(const ShotModel& m, float x0, float y0, float deg, float power, float targetX,
                               float& heightOut, float& timeOut);
    // The launch (full power when it serves, angles of the sectors whose
    // ground action shoots) whose shot passes closest to the target, first
    // by the miss, then by the sooner hit. `shoots(deg)` tells a shooting
    // angle. False when no shooting angle reaches the target's x.
    template <class ShootsAt>
    static bool CalcShotAim(const ShotModel& m, float heroX, float heroY, float targetX, float targetY,
                            ShootsAt shoots, float& deg, float& power, float& miss);
    // The bullet kind a weapon's ground action shoots at `deg`: the arrow
    // of the status for a bow's shot, the action's own bullet for a staff;
    // 0 when that direction does not shoot.
    static int ShotBulletAt(const WeaponParamData& weapon, int arrowId, float deg);
    // A shot missing the target by less than this (field units) counts.
    static constexpr float SHOT_TOLERANCE = 0.08f;
    // Aim at the middle of a monster's body, this far above its feet.
    static constexpr float BODY_MIDDLE = 0.08f;

    // Releases a held finger at once (the quest ended or paused).
    void Release();
    bool IsHolding() const { return mHolding; }

private:
    // Finds the target; false when the field holds nothing worth flying at.
    // `item` is set for a dropped item or a place to flee to (no charge).
    bool PickTarget(float& x, float& y, bool& item) const;
    void Drag(float deg, float power);
    // The launch for a target: a shot when the weapon shoots and one
    // reaches it, else a fling. `charge` says whether to hold for a charge.
    void Aim(float tx, float ty, bool item, float& deg, float& power, bool& charge) const;

    bool mHolding = false;
    float mHoldCount = 0.0f;
};

template <class ShootsAt>
bool AutoPilot::CalcShotAim(const ShotModel& m, float heroX, float heroY, float targetX, float targetY,
                            ShootsAt shoots, float& deg, float& power, float& miss) {
    const bool right = targetX >= heroX;
    bool found = false;
    float bestMiss = 0.0f, bestTime = 0.0f;
    for (float p : {1.0f, 0.8f, 0.6f}) {
        // From a little below level up to nearly straight up, towards the target.
        for (int a = -20; a <= 85; ++a) {
            const float d = right ? static_cast<float>(a) : 180.0f - static_cast<float>(a);
            if (!shoots(d)) continue;
            float h = 0.0f, t = 0.0f;
            if (!CalcShotHeight(m, heroX, heroY, d, p, targetX, h, t)) continue;
            const float e = h > targetY ? h - targetY : targetY - h;
            // A near miss within the tolerance: the sooner hit wins.
            const bool better = !found || (e < SHOT_TOLERANCE && bestMiss < SHOT_TOLERANCE ? t < bestTime : e < bestMiss);
            if (better) {
                found = true;
                bestMiss = e;
                bestTime = t;
                deg = d;
                power = p;
            }
        }
        if (found && bestMiss < SHOT_TOLERANCE) break;
    }
    miss = bestMiss;
    return found;
}
