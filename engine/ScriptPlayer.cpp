// SPDX-License-Identifier: MIT
#include "engine/ScriptPlayer.h"

#include "engine/DebugLog.h"
#include "engine/EventSystem.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <functional>

namespace engine {
namespace {

// Whether any text of the element's shown subtree reads exactly text.
bool ShowsText(const SceneObject* o, const std::string& text) {
    // The own flag is enough here, because the walk comes down from above and stops at the first
    // hidden object.
    if (!o->IsActiveSelf()) return false;
    if (auto* t = o->GetComponent<UiText>(); t && t->GetText() == text) return true;
    for (size_t i = 0; i < o->GetChildCount(); ++i)
        if (ShowsText(o->GetChild(i), text)) return true;
    return false;
}

// The element's rectangle on the canvas (its corners' bounds).
Rect CanvasRect(const SceneObject* o) {
    const UiElement* el = o->GetComponent<UiElement>();
    // Without a UiElement the rectangle has no size, so IsShownPressable turns it down.
    Rect r = el ? el->GetLocalRect() : Rect{0, 0, 0, 0};
    Affine m = o->GetWorldMatrix();
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    // The minimum and absolute value undo mirroring: a width of 100 from x 0 under a scale of -1
    // gives corners 0 and -100, so x is -100 and the width 100.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// What a finger presses: a button, or a text input (a press gives it the
// keyboard).
bool IsTapKind(const SceneObject* o) {
    return o->GetComponent<UiButton>() || o->GetComponent<UiTextInput>();
}

// Shown to a person: active, interactable, with a size, on the screen and
// inside the window of every scroll view it lies in.
bool IsShownPressable(SceneObject* o) {
    if (!o->IsActiveInHierarchy() || o->IsDestroyed()) return false;
    if (auto* button = o->GetComponent<UiButton>()) {
        if (!button->IsInteractable()) return false;
    } else if (auto* input = o->GetComponent<UiTextInput>()) {
        // A text input counts as pressable while it takes raycasts, where a button is asked
        // whether it is interactable.
        if (!input->IsRaycastTarget()) return false;
    } else {
        return false;
    }
    Rect r = CanvasRect(o);
    if (r.w < 1.0f || r.h < 1.0f) return false;
    Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Canvas coordinates have their origin in the middle, so half the reference size is the edge.
    // Only the centre must be inside, since that is where a tap lands.
    if (std::fabs(c.x) > Canvas::REFERENCE_WIDTH * 0.5f || std::fabs(c.y) > Canvas::REFERENCE_HEIGHT * 0.5f) return false;
    for (SceneObject* p = o->GetParent(); p; p = p->GetParent())
        if (p->GetComponent<UiScrollView>() && !CanvasRect(p).Contains(c)) return false;
    return true;
}

// Visits parents before children and skips hidden subtrees whole, so matches come in hierarchy
// order.
void Collect(SceneObject* o, const std::function<void(SceneObject*)>& visit) {
    if (!o->IsActiveSelf()) return;
    visit(o);
    for (size_t i = 0; i < o->GetChildCount(); ++i) Collect(o->GetChild(i), visit);
}
} // namespace

// Gathers every pressable match first, then prefers one that the hit test reaches at its centre.
// Null means that nothing matching is shown.
SceneObject* ScriptPlayer::FindTapTarget(const std::vector<Scene*>& scenes, const std::string& target, bool byText) {
    std::vector<SceneObject*> matches;
    for (Scene* s : scenes) {
        if (!s) continue;
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* root = s->GetRoot(i);
            // Only roots with a Canvas are searched; other objects of the scene are not tap
            // targets.
            if (!root->GetComponent<Canvas>()) continue;
            Collect(root, [&](SceneObject* o) {
                if (!IsTapKind(o)) return;
                bool match = byText ? ShowsText(o, target) : o->GetName() == target;
                if (match && IsShownPressable(o)) matches.push_back(o);
            });
        }
    }
    // Of elements sharing a name, the one a finger reaches (a popup's button
    // over the menu's of the same name).
    for (SceneObject* o : matches)
        if (EventSystem::HitTest(scenes, CanvasCentre(o)) == o) return o;
    // A covered match is still returned. StepTap does its own hit test, so it keeps waiting until
    // the cover goes away.
    return matches.empty() ? nullptr : matches.front();
}

std::vector<std::string> ScriptPlayer::ListShownButtons(const std::vector<Scene*>& scenes) {
    std::vector<std::string> names;
    for (Scene* s : scenes) {
        if (!s) continue;
        for (size_t i = 0; i < s->GetRootCount(); ++i) {
            SceneObject* root = s->GetRoot(i);
            if (!root->GetComponent<Canvas>()) continue;
            Collect(root, [&](SceneObject* o) {
                // Pressable by a finger: shown and not covered at its centre.
                if (IsTapKind(o) && IsShownPressable(o) &&
                    EventSystem::HitTest(scenes, CanvasCentre(o)) == o)
                    names.push_back(o->GetName());
            });
        }
    }
    return names;
}

std::vector<std::pair<std::string, Vec2>> ScriptPlayer::ShownButtonCentres(const std::vector<Scene*>& scenes) {
    std::vector<std::pair<std::string, Vec2>> out;
    for (const std::string& name : ListShownButtons(scenes)) {
        bool seen = false;
        // Two shown buttons may share a name; it is listed once, with the centre of the one a tap
        // by that name would choose.
        for (const auto& entry : out) seen = seen || entry.first == name;
        if (seen) continue;
        if (SceneObject* o = FindTapTarget(scenes, name, false)) out.emplace_back(name, CanvasCentre(o));
    }
    return out;
}

Vec2 ScriptPlayer::CanvasCentre(SceneObject* o) {
    Rect r = CanvasRect(o);
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// First advances the operation in progress, then starts the events that are due, so one that
// finishes here can be followed by the next in the same call.
void ScriptPlayer::Step(App& app, float dt) {
    if (mOp == Op::TapWait || mOp == Op::TapRelease) StepTap(app, dt);
    else if (mOp == Op::Wait) {
        // The step that starts the wait doesn't count: a wait of 3 ends on the third Step after
        // it.
        if (--mWaitLeft <= 0) Finish(app);
    } else if (mOp == Op::WaitNet) {
        StepWaitNet(app);
    } else if (mOp == Op::WaitReal) {
        if (std::chrono::steady_clock::now() >= mWaitRealEnd) Finish(app);
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else if (mOp == Op::Drag) {
        ++mDragStep;
        // The maximum avoids a division by zero. A drag from x 100 to 300 in 4 frames moves to
        // 150, 200 and 250, then to 300, where it is released.
        float t = std::min(1.0f, static_cast<float>(mDragStep) / static_cast<float>(std::max(1, mCurrent.frames)));
        float x = mCurrent.x + (mCurrent.x2 - mCurrent.x) * t, y = mCurrent.y + (mCurrent.y2 - mCurrent.y) * t;
        Vec2 c = EventSystem::DefaultWindowToCanvas(x, y);
        if (mDragStep >= mCurrent.frames) {
            app.DispatchPointer(ScriptEvent::Type::Move, c.x, c.y);
            app.DispatchPointer(ScriptEvent::Type::Up, c.x, c.y);
            Finish(app);
        } else {
            app.DispatchPointer(ScriptEvent::Type::Move, c.x, c.y);
        }
    }
    // Events that finish at once run one after another in a single call; one that sets mOp holds
    // back the rest.
    while (mOp == Op::None && mPos < mEvents.size()) {
        const ScriptEvent& ev = mEvents[mPos];
        // A relative event counts from the frame in which the previous one finished: done at 40
        // with a frame of 5, it is due at 45.
        long due = ev.relative ? mLastDone + ev.frame : ev.frame;
        // Events run strictly in list order, so a later one with a smaller frame waits behind this
        // one.
        if (due > app.GetFrame()) break;
        ++mPos;
        Start(app, ev);
        // A tap looks for its target at once; a drag starts moving next frame.
        if (mOp == Op::TapWait) StepTap(app, 0.0f);
    }
}

// Cases that break are complete and reach Finish at the end; those that return leave mOp set for
// later calls of Step.
void ScriptPlayer::Start(App& app, const ScriptEvent& ev) {
    // Kept as a copy, because Step and StepTap read the drag's end and the tap's target in later
    // frames.
    mCurrent = ev;
    Vec2 c = EventSystem::DefaultWindowToCanvas(ev.x, ev.y);
    switch (ev.type) {
    case ScriptEvent::Type::Down:
    case ScriptEvent::Type::Move:
    case ScriptEvent::Type::Up: app.DispatchPointer(ev.type, c.x, c.y); break;
    case ScriptEvent::Type::Back:
        Input::SetKey(Key::Escape, true);
        app.mBackKeyScripted = true;
        break;
    case ScriptEvent::Type::Pause: app.InjectPause(true); break;
    case ScriptEvent::Type::Resume: app.InjectPause(false); break;
    case ScriptEvent::Type::KeyDown: Input::SetKey(static_cast<Key>(ev.key), true); break;
    case ScriptEvent::Type::KeyUp: Input::SetKey(static_cast<Key>(ev.key), false); break;
    case ScriptEvent::Type::Quit: app.Quit(); break;
    case ScriptEvent::Type::TypeText:
        // With no input focused the text is dropped and the script goes on.
        if (UiTextInput* input = UiTextInput::Focused()) input->TypeText(ev.target);
        break;
    case ScriptEvent::Type::Compose:
        if (UiTextInput* input = UiTextInput::Focused()) input->SetComposition(ev.target);
        break;
    case ScriptEvent::Type::EditKey:
        // Every key other than EDIT_BACKSPACE ends the edit.
        if (UiTextInput* input = UiTextInput::Focused())
            ev.key == ScriptEvent::EDIT_BACKSPACE ? input->Backspace() : input->EndEdit();
        break;
    case ScriptEvent::Type::Tap:
        mOp = Op::TapWait;
        mWaited = 0.0f;
        // Far from any real centre. Together with the null object it makes the first look never
        // count as still, so a press comes on the second look at the earliest.
        mLastCentre = {1e9f, 1e9f};
        mTapObject = nullptr;
        return;
    case ScriptEvent::Type::Wait:
        // WAIT_NET is a marker carried in the frames field, so it must be tested before frames is
        // read as a count.
        if (ev.frames == ScriptEvent::WAIT_NET) {
            mOp = Op::WaitNet;
            mIdleSteps = 0;
            mWaitNetStart = std::chrono::steady_clock::now();
            return;
        }
        // A time in milliseconds wins over a frame count when both are given.
        if (ev.realMs > 0) {
            mOp = Op::WaitReal;
            mWaitRealEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(ev.realMs);
            return;
        }
        if (ev.frames <= 0) break;
        mOp = Op::Wait;
        mWaitLeft = ev.frames;
        return;
    case ScriptEvent::Type::Drag:
        mOp = Op::Drag;
        mDragStep = 0;
        // Presses at the starting point now; the moves and the release come from Step.
        app.DispatchPointer(ScriptEvent::Type::Down, c.x, c.y);
        return;
    }
    Finish(app);
}

void ScriptPlayer::Finish(App& app) {
    mOp = Op::None;
    // The base for relative events, which therefore count from the end of a wait, drag or tap and
    // not from its start.
    mLastDone = app.GetFrame();
}

void ScriptPlayer::StepWaitNet(App& app) {
    // Idle twice in a row: no request out and no answer waiting, also after
    // the frame delivered the last one (whose handler may have sent more).
    if (HttpClient::InFlight() == 0 && MainThreadQueue::Main().Pending() == 0) {
        // Finishes only on the second idle step in a row.
        if (++mIdleSteps >= 2) Finish(app);
        return;
    }
    // Activity in between starts the count of idle steps again.
    mIdleSteps = 0;
    // Frames run far faster than the network headless: give it real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Measured in real time from the start of the wait, unlike the tap limit, which adds up dt.
    if (std::chrono::steady_clock::now() - mWaitNetStart > std::chrono::seconds(WAIT_NET_LIMIT)) {
        std::fprintf(stderr, "wait net: requests still out after %d s (frame %ld)\n", WAIT_NET_LIMIT, app.GetFrame());
        DebugLog::Write("script: wait net gave up");
        app.mExitStatus = 3;
        app.Quit();
        mOp = Op::None;
        // Skips the remaining events, as the loop in Step runs right after this and would
        // otherwise start the next one while the app quits.
        mPos = mEvents.size();
    }
}

// Looks for the target on each call and presses once it has held still between two looks and
// nothing covers it; the release follows on the next call.
void ScriptPlayer::StepTap(App& app, float dt) {
    if (mOp == Op::TapRelease) {
        // Released where it was pressed, even if the element has moved since.
        app.DispatchPointer(ScriptEvent::Type::Up, mTapPos.x, mTapPos.y);
        Finish(app);
        return;
    }
    mWaited += dt;
    std::vector<Scene*> scenes = app.ActiveScenes();
    SceneObject* o = FindTapTarget(scenes, mCurrent.target, mCurrent.textTarget);
    if (o) {
        // Still (not sliding, growing or fading in) and not covered by
        // anything that would take the touch.
        Vec2 centre = CanvasCentre(o);
        // The scale is watched as well as the centre, because a popup growing around its middle
        // keeps its centre in place.
        Vec2 scale{o->GetWorldMatrix().a, o->GetWorldMatrix().d};
        bool still = o == mTapObject && (centre - mLastCentre).Length() < 0.01f &&
                     std::fabs(scale.x - mLastScale.x) < 1e-4f && std::fabs(scale.y - mLastScale.y) < 1e-4f;
        mTapObject = o;
        mLastCentre = centre;
        mLastScale = scale;
        // If something else takes the touch, nothing is pressed and the next call looks again.
        if (still && EventSystem::HitTest(scenes, centre) == o) {
            mTapPos = centre;
            app.DispatchPointer(ScriptEvent::Type::Down, centre.x, centre.y);
            mOp = Op::TapRelease;
            return;
        }
    } else {
        // An element that vanishes and returns must be seen still twice again.
        mTapObject = nullptr;
    }
    // Also reached when the target was found but kept moving or stayed covered for the whole time.
    if (mWaited > TAP_WAIT_LIMIT) {
        // Quotes mark a target looked up by its text, as opposed to an object name.
        std::string what = mCurrent.textTarget ? "\"" + mCurrent.target + "\"" : mCurrent.target;
        std::fprintf(stderr, "tap: %s was not shown within %.0f s (frame %ld)\n", what.c_str(), TAP_WAIT_LIMIT,
                     app.GetFrame());
        DebugLog::Write("script: tap target " + what + " never shown");
        app.mExitStatus = 3;
        app.Quit();
        mOp = Op::None;
        // Ends the script, so that no later event runs on a screen the failed tap should have
        // changed.
        mPos = mEvents.size();
    }
}

} // namespace engine
