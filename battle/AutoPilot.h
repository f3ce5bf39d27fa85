#pragma once
#include "engine/Component.h"

class PowerRing;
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

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The launch angle (degrees, 0 = right, 90 = up) and power (0.35..1)
    // that send a hero at (heroX, heroY) towards a target at (targetX,
    // targetY): a low fling at one level with it, an upward one at one above.
    static void CalcAim(float heroX, float heroY, float targetX, float targetY, float& deg, float& power);

    // Releases a held finger at once (the quest ended or paused).
    void Release();
    bool IsHolding() const { return mHolding; }

private:
    // Finds the target; false when the field holds nothing worth flying at.
    // `item` is set for a dropped item or a place to flee to (no charge).
    bool PickTarget(float& x, float& y, bool& item) const;
    void Drag(float deg, float power);

    bool mHolding = false;
    float mHoldCount = 0.0f;
};
