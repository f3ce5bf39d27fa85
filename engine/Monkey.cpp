// SPDX-License-Identifier: MIT
#include "engine/Monkey.h"

#include "engine/ScriptPlayer.h"
#include "engine/Ui.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Canvas units to pixels of the default 540 x 960 window (the script's).
constexpr float WINDOW_PER_CANVAS = 540.0f / Canvas::REFERENCE_WIDTH;
// Canvas positions have their origin in the centre with y up, window positions in the upper left
// corner with y down. So cx = 0 gives 270, the middle of the 540 pixels, and y is subtracted
// rather than added.
float WindowX(float cx) { return (cx + Canvas::REFERENCE_WIDTH * 0.5f) * WINDOW_PER_CANVAS; }
float WindowY(float cy) { return (Canvas::REFERENCE_HEIGHT * 0.5f - cy) * WINDOW_PER_CANVAS; }
// These two undo WindowX and WindowY: a window x of 270 comes back as canvas 0.
float CanvasX(float wx) { return wx / WINDOW_PER_CANVAS - Canvas::REFERENCE_WIDTH * 0.5f; }
float CanvasY(float wy) { return Canvas::REFERENCE_HEIGHT * 0.5f - wy / WINDOW_PER_CANVAS; }
} // namespace

// The seed goes into the script's first line, so that the run can be repeated. An empty path opens
// no file, and the monkey then plays without a record.
Monkey::Monkey(uint32_t seed, const std::string& scriptPath, Weights weights)
    : mRandom(seed), mWeights(weights) {
    if (!scriptPath.empty()) {
        mScript.open(scriptPath, std::ios::trunc);
        mScript << "# monkey input, seed " << seed << "\n";
        mScript.flush();
    }
}

// Inputs are counted even when no script is open.
void Monkey::Line(long frame, const std::string& text) {
    ++mEvents;
    if (!mScript.is_open()) return;
    mScript << frame << " " << text << "\n";
    mScript.flush(); // a run that dies keeps every line up to its last frame
}

// In each case the line is written and flushed before the app gets the input, so an input that
// brings the game down is already in the script.
void Monkey::Give(App& app, const Pending& p) {
    char buf[64];
    switch (p.type) {
    case ScriptEvent::Type::Down:
    case ScriptEvent::Type::Move:
    case ScriptEvent::Type::Up: {
        const char* word = p.type == ScriptEvent::Type::Down ? "down" : p.type == ScriptEvent::Type::Up ? "up" : "move";
        // The casts cut the fraction off: x = 270.7 is written as 270, and the app gets
        // CanvasX(270) = 0.
        std::snprintf(buf, sizeof buf, "%s %d %d", word, static_cast<int>(p.x), static_cast<int>(p.y));
        Line(app.GetFrame(), buf);
        // The canvas position is taken from the whole pixels written, so that
        // the script replays exactly what was given.
        app.InjectPointer(p.type, CanvasX(static_cast<float>(static_cast<int>(p.x))),
                          CanvasY(static_cast<float>(static_cast<int>(p.y))));
        break;
    }
    case ScriptEvent::Type::Back:
        Line(app.GetFrame(), "back");
        app.InjectBack();
        break;
    case ScriptEvent::Type::Pause:
        Line(app.GetFrame(), "pause");
        app.InjectPause(true);
        break;
    case ScriptEvent::Type::Resume:
        Line(app.GetFrame(), "resume");
        app.InjectPause(false);
        break;
    case ScriptEvent::Type::Quit:
        Line(app.GetFrame(), "quit");
        // Stops the loop in Step as well, so nothing queued behind the quit is given.
        mQuit = true;
        app.Quit();
        break;
    default: break;
    }
}

// Draws one action by weight and queues its inputs with absolute frames. The default weights sum
// to 984, so the roll is 0 to 983. A roll of 600 passes tapButton (600 - 500 = 100) and
// tapAnywhere (100 - 60 = 40), and 40 < 180 makes it a drag. The last branch takes what is left,
// 980 to 983, as a quit; with all weights at zero it is the one chosen.
void Monkey::Choose(App& app) {
    const long now = app.GetFrame();
    const Weights& w = mWeights;
    const int total = w.tapButton + w.tapAnywhere + w.drag + w.hold + w.back + w.pause + w.quit;
    int roll = Int(0, std::max(0, total - 1));
    auto take = [&roll](int share) {
        if (roll < share) return true;
        roll -= share;
        return false;
    };
    auto push = [this](long f, ScriptEvent::Type t, float x, float y) { mPending.push_back({f, t, x, y}); };
    auto tapAt = [&](float x, float y) {
        push(now, ScriptEvent::Type::Down, x, y);
        // The release comes at least one frame after the press.
        push(now + Int(1, 6), ScriptEvent::Type::Up, x, y);
    };
    if (take(w.tapButton)) {
        std::vector<Scene*> scenes{app.GetScene(), app.GetPersistentScene()};
        std::vector<std::string> names = ScriptPlayer::ListShownButtons(scenes);
        if (!names.empty()) {
            // Buttons pressed less often are more likely, so that the run
            // goes on into screens it has not seen rather than round the
            // same few.
            std::vector<double> chance;
            for (const std::string& n : names) {
                auto it = mPressed.find(n);
                // A button not yet pressed weighs 1, one pressed three times 1 / (1 + 3) = 0.25.
                // The distribution needs no weights that sum to 1.
                chance.push_back(1.0 / (1.0 + (it == mPressed.end() ? 0 : it->second)));
            }
            std::discrete_distribution<size_t> pick(chance.begin(), chance.end());
            const std::string& name = names[pick(mRandom)];
            ++mPressed[name];
            // The press is counted above even if no target is found here; then nothing is queued
            // and Step just idles.
            if (SceneObject* o = ScriptPlayer::FindTapTarget(scenes, name, false)) {
                Vec2 c = ScriptPlayer::CanvasCentre(o);
                tapAt(WindowX(c.x), WindowY(c.y));
            }
        }
    } else if (take(w.tapAnywhere)) {
        tapAt(Uniform(0, 540), Uniform(0, 960));
    } else if (take(w.drag)) {
        // Mostly over the play area, where a drag aims the sling; sometimes
        // across lists and boards.
        float x = Uniform(20, 520), y = Uniform(200, 900);
        // The end point is kept inside the 540 x 960 window.
        float x2 = std::clamp(x + Uniform(-250, 250), 0.0f, 539.0f), y2 = std::clamp(y + Uniform(-300, 300), 0.0f, 959.0f);
        int frames = Int(4, 40);
        push(now, ScriptEvent::Type::Down, x, y);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            push(now + i, ScriptEvent::Type::Move, x + (x2 - x) * t, y + (y2 - y) * t);
        }
        // The last move, at t = 1, already reaches (x2, y2). With a delay of 0 the release shares
        // that move's frame and must stay behind it.
        push(now + frames + Int(0, 20), ScriptEvent::Type::Up, x2, y2);
    } else if (take(w.hold)) {
        float x = Uniform(20, 520), y = Uniform(300, 900);
        int frames = Int(40, 200);
        push(now, ScriptEvent::Type::Down, x, y);
        // With 100 frames the pointer shifts at frame 50 and is released at frame 100, back at the
        // starting point.
        push(now + frames / 2, ScriptEvent::Type::Move, x + Uniform(-60, 60), y + Uniform(0, 120));
        push(now + frames, ScriptEvent::Type::Up, x, y);
    } else if (take(w.back)) {
        push(now, ScriptEvent::Type::Back, 0, 0);
    } else if (take(w.pause)) {
        push(now, ScriptEvent::Type::Pause, 0, 0);
        // Queued together with the pause, so that the game is resumed even if a hold-off begins in
        // between.
        push(now + Int(1, 90), ScriptEvent::Type::Resume, 0, 0);
    } else {
        push(now, ScriptEvent::Type::Quit, 0, 0);
    }
    // Step reads from the front and stops at the first later frame, so the queue must be in frame
    // order. The sort is stable to keep inputs of one frame in the order they were pushed.
    std::stable_sort(mPending.begin(), mPending.end(),
                     [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
}

void Monkey::Step(App& app) {
    if (mQuit) return;
    const long now = app.GetFrame();
    const bool held = mHoldOff && mHoldOff(app);
    // Moving the idle time past this frame also keeps the last line of Step from drawing a new
    // wait while held.
    if (held) mIdleUntil = std::max(mIdleUntil, now + 1);
    if (!held && mPending.empty() && now >= mIdleUntil) {
        Choose(app);
        // This wait counts from the start of the action, not its end.
        mIdleUntil = now + Int(0, 40);
    }
    // Due inputs are given first and erased together afterwards, so the indices hold during the
    // loop.
    size_t done = 0;
    while (done < mPending.size() && mPending[done].frame <= now && !mQuit) Give(app, mPending[done++]);
    mPending.erase(mPending.begin(), mPending.begin() + static_cast<long>(done));
    // An action that outlasted its wait gets a new one: chosen at frame 100 with a wait until 110
    // and released at 130, it is followed by 0 to 40 idle frames from 130.
    if (mPending.empty() && mIdleUntil < now) mIdleUntil = now + Int(0, 40);
}

} // namespace engine
