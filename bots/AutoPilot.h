// SPDX-License-Identifier: MIT
#pragma once
#include "bots/HumanHand.h"
#include "engine/App.h"
#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

class PowerRing;
class QuestResultData;
class StageParamData;
class WeaponParamData;
class WorldManager;

// Plays a quest by itself through the same touch gesture a player uses:
// while the hero stands it picks the nearest live monster (or a dropped item
// lying closer), puts a finger down on the play area, drags the charge ring
// so that the release flings the hero towards the target, holds to charge,
// and lets go; while the hero is flying or knocked back it waits. Monsters
// it cannot beat within a quest it leaves alone and flees from. A monster's
// shot seen coming at the hero (its box and motion on the screen) is dodged
// first with a quick fling out of its way, from any pose the ring works in.
// Once a mission is in hand on a stage without a star (or when hurt) it
// plays safe: every monster is left alone, so that a fall does not lose the
// quest at its end. Switched on for the whole process (the command's --bot
// and --autoplay); the town and paused worlds are left alone.
//
// Two pilots: the expert sees a shot the frame it appears, aims exactly and
// holds to the frame; the human-paced one plays with a person's limits
// (HumanHand): threats are answered only after its reaction time, its aim
// and pull are off by a little, its holds are a finger's, it breathes
// between flings and now and then flings the wrong way.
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
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(POWER_RING));
    }
    void Update(float deltaTime) override;

    // A monster that would take more hits than a quest allows is left alone
    // (a stage's giant that its missions say not to fight).
    static constexpr int HOPELESS_HITS = 60;
    static bool IsHopeless(int monsterHp, int heroAttack);
    // Closer than this to such a monster the hero flees this far.
    static constexpr float DANGER_RANGE = 0.5f;
    static constexpr float ESCAPE_DISTANCE = 0.6f;
    // How far a launch carries the hero along the ground: its speed `moveX`
    // held through the air time of a jump of `jump` under `gravity`, then
    // worn away by `friction` (negative: the other way).
    static float CalcCarry(float moveX, float jump, float gravity, float friction);
    // Whether x lies within `range` of one of `places`: a monster standing
    // this close to one the hero cannot beat is not flown at.
    static bool IsNearAny(float x, const std::vector<float>& places, float range);

    // Where the pilot's finger goes: the application's pointer input, or
    // this sink when set (a test that drives the world by hand hands the
    // touches to the ring itself). Canvas units, as the input devices give.
    using TouchSink = std::function<void(engine::ScriptEvent::Type, float, float)>;
    static void SetTouchSink(TouchSink sink);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    enum class Pilot { EXPERT, HUMAN };
    static void SetPilot(Pilot pilot);
    static Pilot GetPilot();
    // "expert" or "human"; false for anything else.
    static bool ParsePilot(const std::string& text, Pilot& out);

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
    // Aim at the middle of a monster's body, this far above its feet when
    // its body box is not known.
    static constexpr float BODY_MIDDLE = 0.08f;

    // Missions of the stage already met for good by the quest so far: the
    // ones that only grow (kills, kills of a kind, kills with a weapon kind,
    // the longest combo, pickups), read from the live result with the worn
    // weapon's kind and the combo counter. A fall at the end loses them all.
    static int CountSecuredMissions(const StageParamData& stage, const QuestResultData& live, int weaponTypeId,
                                    int maxCombo);
    // Whether to play safe: a mission is in hand and the stage has no star
    // yet (or the last rank's, which keeps none), or HP has fallen below
    // SAFE_HP_RATIO. Playing safe leaves every monster alone, keeps away
    // from them and dodges, so that the quest is not lost at its end.
    static constexpr float SAFE_HP_RATIO = 0.5f;
    static bool ShouldPlaySafe(int securedMissions, bool stageStarred, float hpRatio);

    // The look-ahead for monsters' shots, from what the screen shows: a box
    // (its centre and half sizes) moving at a speed, pulled down by gravity
    // while above the ground, slowed by friction on it (the hero), and kept
    // inside the field's walls (the hero, when fieldWidth is above 0).
    // `footY` is how far the centre sits above the object's feet.
    struct MovingBox {
        float x = 0.0f, y = 0.0f;
        float halfW = 0.0f, halfH = 0.0f;
        float vx = 0.0f, vy = 0.0f;
        float gravity = 0.0f;
        float friction = 0.0f;
        float fieldWidth = 0.0f;
        float footY = 0.0f;
        // The hero's invincibility left: a touch before it runs out is none.
        float safeFor = 0.0f;
    };
    // One step of dt seconds of such a box.
    static void StepBox(MovingBox& b, float dt);
    // The first moment within `horizon` seconds at which one of the shots
    // comes within `margin` of the hero's box, or -1 when none does; `gap`
    // gets the nearest they come (0 on a hit). The hero moves as it does
    // now until `launchAt`, then as `launched` says (its speeds; the
    // position is carried on), when given.
    static float PredictHit(const MovingBox& hero, const std::vector<MovingBox>& shots, float horizon, float margin,
                            float& gap, const MovingBox* launched = nullptr, float launchAt = 0.0f);
    // A dodge: the launch (angle, power) whose fling keeps the hero clear of
    // the shots the longest and then the farthest, of the launches that
    // `launch(deg, power, out)` can tell the motion of (false for one that
    // would not move the hero). False when nothing is coming within the
    // horizon, or when no launch does better than standing still.
    template <class Launch>
    static bool PlanDodge(const MovingBox& hero, const std::vector<MovingBox>& shots, float launchAt, Launch launch,
                          float& deg, float& power);
    static constexpr float DODGE_HORIZON = 0.45f;
    static constexpr float DODGE_MARGIN = 0.015f;
    // Frames a dodge holds the ring: one for a fling, enough charge for a
    // shot's recoil to carry the hero (a shot without charge misfires).
    static constexpr int DODGE_HOLD_FRAMES = 1;
    static constexpr int DODGE_SHOT_HOLD_FRAMES = 5;
    // Dodges flung in this process (for the career's log).
    static long DodgeCount();

    // Releases a held finger at once (the quest ended or paused).
    void Release();
    bool IsHolding() const { return mHolding; }

private:
    // Finds the target; false when the field holds nothing worth flying at.
    // `item` is set for a dropped item or a place to flee to (no charge).
    bool PickTarget(float& x, float& y, bool& item) const;
    void Drag(float deg, float power);
    // A touch through the sink or the application; false when neither is there.
    static bool Touch(engine::ScriptEvent::Type type, float x, float y);
    // The launch for a target: a shot when the weapon shoots and one
    // reaches it, else a fling. `charge` says whether to hold for a charge.
    void Aim(float tx, float ty, bool item, float& deg, float& power, bool& charge) const;

    // The hero's box and the monsters' shots as the screen shows them now.
    MovingBox SeeHero() const;
    std::vector<MovingBox> SeeShots() const;
    // A dodge for the shots coming now, with the frames to hold it.
    bool PlanDodgeNow(float& deg, float& power, int& holdFrames) const;

    bool mHolding = false;
    float mHoldCount = 0.0f;
    bool mDodging = false;
    bool mPlaySafe = false;
    // The target PickTarget found is a place to flee to.
    mutable bool mFlee = false;
    // How far above its feet the monster PickTarget chose has its body's middle.
    mutable float mTargetMiddle = BODY_MIDDLE;
    float mDodgeDeg = 0.0f, mDodgePower = 0.0f;

    // The human-paced pilot's state: its own clock (the frames' time), when
    // it first saw each shot and monster, the errors of the gesture in
    // hand, how long the hero has stood since the last gesture, the breath
    // it takes before the next one and the frames of its next flick.
    float mClock = 0.0f;
    HumanHand::Sight mSight;
    HumanHand::Gesture mGesture;
    float mStoodFor = 0.0f;
    float mPause = 0.0f;
    int mFlickFrames = 0;
    bool Sees(const void* thing) const;
    void LookAround();
};

template <class Launch>
bool AutoPilot::PlanDodge(const MovingBox& hero, const std::vector<MovingBox>& shots, float launchAt, Launch launch,
                          float& deg, float& power) {
    float stayGap = 0.0f;
    const float stayHit = PredictHit(hero, shots, DODGE_HORIZON, DODGE_MARGIN, stayGap);
    if (stayHit < 0.0f) return false;
    // Longer clear is better; a launch that stays clear all along wins by
    // the room it keeps.
    float bestTime = stayHit, bestGap = stayGap;
    bool found = false;
    static constexpr float kAngles[] = {80.0f, 100.0f, 60.0f, 120.0f, 35.0f, 145.0f, 10.0f, 170.0f, -35.0f, -145.0f};
    for (float p : {1.0f, 0.6f}) {
        for (float d : kAngles) {
            MovingBox moved = hero;
            if (!launch(d, p, moved)) continue;
            float gap = 0.0f;
            const float t = PredictHit(hero, shots, DODGE_HORIZON, DODGE_MARGIN, gap, &moved, launchAt);
            const float clear = t < 0.0f ? DODGE_HORIZON * 2.0f : t;
            if (clear > bestTime + 1e-4f || (clear >= bestTime - 1e-4f && clear > DODGE_HORIZON && gap > bestGap)) {
                bestTime = clear;
                bestGap = gap;
                deg = d;
                power = p;
                found = true;
            }
        }
    }
    return found;
}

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
