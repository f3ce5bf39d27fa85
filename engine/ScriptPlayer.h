// SPDX-License-Identifier: MIT
#pragma once
#include "engine/App.h"
#include "engine/Math.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;

// Plays a scripted input, one event after the other, at the start of frames.
// Pointer, key and pause events happen at their frame; a tap waits (up to
// TAP_WAIT_LIMIT seconds of game time) until its target is shown, pressable,
// still and not covered, then presses and releases at its centre; a drag
// moves the pointer over its frames; a wait holds the script for its
// frames (the next event is due no earlier than when it ends). A frame given as +N counts from the
// moment the previous event was carried out.
class ScriptPlayer {
public:
    static constexpr float TAP_WAIT_LIMIT = 120.0f;
    // Seconds of real time a "wait net" holds at the most.
    static constexpr int WAIT_NET_LIMIT = 30;

    explicit ScriptPlayer(std::vector<ScriptEvent> events) : mEvents(std::move(events)) {}
    // Runs what is due in this frame; the frame's game time is dt.
    void Step(App& app, float dt);
    bool IsDone() const { return mPos >= mEvents.size() && mOp == Op::None; }
    // The script's last event is a wait: it says itself how long it runs.
    bool EndsOnWait() const { return !mEvents.empty() && mEvents.back().type == ScriptEvent::Type::Wait; }

    // The shown, pressable button or text input that a tap target names (its scene name,
    // or a text it shows), or none. Exposed for tests and tools.
    static SceneObject* FindTapTarget(const std::vector<Scene*>& scenes, const std::string& target, bool byText);
    // The scene names of every button and text input a finger can press now (shown, still
    // or not, and not covered at its centre), in drawing order.
    static std::vector<std::string> ListShownButtons(const std::vector<Scene*>& scenes);
    // Each name of ListShownButtons with the canvas centre of the element a
    // tap of that name presses.
    static std::vector<std::pair<std::string, Vec2>> ShownButtonCentres(const std::vector<Scene*>& scenes);
    // The centre of an interface element on the canvas.
    static Vec2 CanvasCentre(SceneObject* o);

private:
    enum class Op { None, TapWait, TapRelease, Drag, Wait, WaitNet, WaitReal };
    void Start(App& app, const ScriptEvent& ev);
    void Finish(App& app);
    void StepTap(App& app, float dt);
    void StepWaitNet(App& app);

    std::vector<ScriptEvent> mEvents;
    size_t mPos = 0;
    long mLastDone = 0; // frame at which the last event was carried out
    Op mOp = Op::None;
    ScriptEvent mCurrent;
    float mWaited = 0.0f;
    Vec2 mLastCentre{1e9f, 1e9f};
    Vec2 mLastScale{0.0f, 0.0f};
    SceneObject* mTapObject = nullptr;
    Vec2 mTapPos;
    int mDragStep = 0;
    int mWaitLeft = 0;
    int mIdleSteps = 0;
    std::chrono::steady_clock::time_point mWaitNetStart;
    std::chrono::steady_clock::time_point mWaitRealEnd;
};

} // namespace engine
