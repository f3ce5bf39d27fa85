// SPDX-License-Identifier: MIT
#pragma once
#include "engine/App.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {

// A random player for soak runs: every frame it may start one action — a tap
// on a button that is shown and pressable, a tap anywhere, a drag, a long
// hold, the back key, a pause and resume, or closing the game — and plays it
// out over the next frames. Every input it gives is written at once, as
// lines of the --input script format with absolute frames, so that a run that
// dies leaves the script that led there.
class Monkey {
public:
    // Shares of the actions, out of their sum.
    struct Weights {
        int tapButton = 500, tapAnywhere = 60, drag = 180, hold = 150, back = 50, pause = 40, quit = 4;
    };

    Monkey(uint32_t seed, const std::string& scriptPath) : Monkey(seed, scriptPath, Weights{}) {}
    Monkey(uint32_t seed, const std::string& scriptPath, Weights weights);
    // Gives this frame's input.
    void Step(App& app);
    // While this says so (a quest that a pilot plays, say), the monkey
    // starts nothing new: what it has begun (a press's release) still goes.
    void SetHoldOff(std::function<bool(App&)> holdOff) { mHoldOff = std::move(holdOff); }
    // Inputs given so far (one per script line).
    long EventCount() const { return mEvents; }
    // Different buttons pressed so far.
    size_t ButtonsPressed() const { return mPressed.size(); }
    // Whether the monkey has asked the game to close.
    bool HasQuit() const { return mQuit; }

private:
    struct Pending {
        long frame;
        ScriptEvent::Type type;
        float x, y; // window pixels of the default window
    };
    void Choose(App& app);
    void Give(App& app, const Pending& p);
    void Line(long frame, const std::string& text);
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(mRandom); }
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(mRandom); }

    std::mt19937 mRandom;
    Weights mWeights;
    std::ofstream mScript;
    std::vector<Pending> mPending; // in frame order
    std::map<std::string, int> mPressed; // taps by button name
    std::function<bool(App&)> mHoldOff;
    long mIdleUntil = 0;
    long mEvents = 0;
    bool mQuit = false;
};

} // namespace engine
