// SPDX-License-Identifier: MIT
#pragma once
#include <unordered_map>
#include <vector>

// A person's limits at the charge ring, for the human-paced pilot: a new
// threat is answered only some time after it shows up, the finger misses
// the meant direction and pull by a little, a charge is held about as long
// as it takes rather than to the frame, a quick flick lasts a few frames,
// there is a breath between the hero landing and the next fling, and now
// and then a fling goes where it was not meant to. Every draw comes from
// the game's random source, so a seeded run repeats exactly.
class HumanHand {
public:
    // Seconds from a threat's first appearance on the screen to the first
    // answer to it.
    static constexpr float REACTION_TIME = 0.25f;
    // The aim's error: up to this many degrees either way, and up to this
    // share of the pull.
    static constexpr float AIM_ERROR_DEG = 8.0f;
    static constexpr float PULL_ERROR = 0.10f;
    // How long a charge is held (the full charge takes 0.5 s), and a quick
    // fling for an item.
    static constexpr float CHARGE_HOLD_MIN = 0.40f;
    static constexpr float CHARGE_HOLD_MAX = 0.70f;
    static constexpr float QUICK_HOLD_MIN = 0.08f;
    static constexpr float QUICK_HOLD_MAX = 0.20f;
    // Frames a dodge's flick is held at the least.
    static constexpr int FLICK_FRAMES_MIN = 2;
    static constexpr int FLICK_FRAMES_MAX = 4;
    // The breath between the hero standing again and the next fling.
    static constexpr float PAUSE_MIN = 0.10f;
    static constexpr float PAUSE_MAX = 0.30f;
    // The chance that a fling goes somewhere else than meant.
    static constexpr float MISFIRE_CHANCE = 0.03f;

    // The errors of one gesture, drawn when the finger goes down and kept
    // while it is held (a finger is off the same way all along).
    struct Gesture {
        float degError = 0.0f;
        float powerScale = 1.0f;
        float holdTime = 0.0f;
        bool misfire = false;
        float misfireDeg = 0.0f;
    };
    // `charge`: the gesture is held for a charge (else a quick fling).
    static Gesture DrawGesture(bool charge);
    static int DrawFlickFrames();
    static float DrawPause();
    // The launch the finger makes of the one meant.
    static void Apply(const Gesture& g, float& deg, float& power);

    // When each thing on the screen was first seen. `Look` is given what is
    // shown now: what is gone is forgotten (a pooled object shown again is
    // new), what is new is noted at `now`.
    class Sight {
    public:
        void Look(float now, const std::vector<const void*>& shown);
        // Shown since at least `delay` seconds before `now`.
        bool SeenFor(const void* key, float now, float delay) const;
        void Clear() { mFirstSeen.clear(); }

    private:
        std::unordered_map<const void*, float> mFirstSeen;
    };
};
