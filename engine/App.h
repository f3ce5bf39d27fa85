// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Scene.h"
#include "engine/StartSteps.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One scripted input event, at the start of a frame (0-based). Positions are
// in pixels of the default 540 x 960 window.
struct ScriptEvent {
    enum class Type { Down, Move, Up, Back, Pause, Resume, KeyDown, KeyUp, Tap, Drag, Quit, TypeText, EditKey, Wait, Compose };
    long frame = 0;
    Type type = Type::Down;
    float x = 0, y = 0;
    int key = 0; // for KeyDown/KeyUp: an engine::Key value
    // Tap: the scene name of a shown, pressable element, or (textTarget) a
    // text that the element shows.
    std::string target;
    bool textTarget = false;
    // TypeText: the UTF-8 text (in target) goes to the focused text input;
    // Compose: the text (in target, "" for none) is what an input method
    // composes there, as its editing events give it;
    // EditKey: key is EDIT_ENTER or EDIT_BACKSPACE.
    static constexpr int EDIT_ENTER = 0;
    static constexpr int EDIT_BACKSPACE = 1;
    // Wait with this many frames: hold until no network request is out.
    static constexpr int WAIT_NET = -1;
    // Drag: from (x, y) to (x2, y2) over this many frames; Wait: the script
    // holds this many frames.
    float x2 = 0, y2 = 0;
    int frames = 1;
    // Wait: when above 0, the script holds this many milliseconds of real
    // time instead (the frames go on meanwhile), for a peer that needs time.
    int realMs = 0;
    // The frame counts from the moment the previous event was carried out
    // (a tap waits for its target, a drag lasts its frames) instead of from 0.
    bool relative = false;
};

class App;

struct AppConfig {
    bool headless = false;
    int windowWidth = 540;
    int windowHeight = 960;
    // Fixed frame time; 0 in the window means the real time between frames.
    float fixedDeltaTime = 1.0f / 60.0f;
    bool realTime = false;
    long maxFrames = -1; // stop after this many frames (-1: until closed)
    std::vector<ScriptEvent> script;
    // At or above 0: once the script is over, the run quits after this many
    // seconds of game time, or when its last event (a wait) ends, so that a
    // scripted run without a frame budget ends by itself. Below 0: it goes on.
    float scriptEndGrace = -1.0f;
    // Called every frame where the script is played, to give more input
    // (the monkey of soak runs).
    std::function<void(App&)> frameInput;
    std::string title = "Tocklark";
    // A PNG shown as the window's icon ("" for none).
    std::string iconPath;
    // Headless only: nothing of this run is ever drawn (the self-playing
    // career), so pictures keep no pixels once loaded; a frame drawn anyway
    // shows none of them.
    bool drawsNothing = false;
    // In real time, frames start no closer together than this.
    float targetFrameTime = 1.0f / 60.0f;
};

// The application loop and its back end (an SDL window, or headless software
// rendering). Each frame, in order: input events, pause/resume, wake and
// start of new components, physics overlap reports, pointer events to the
// interface, component updates, removal of destroyed objects, a pending scene
// load, drawing.
class ScriptPlayer;

class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window (or the offscreen surface) and the sound device.
    bool Init();
    // Why Init failed, in a few words for the player ("" when it did not).
    const std::string& StartError() const { return mStartError; }
    static App* Current();

    // Replaces the current scene at the end of the frame (at once when no
    // scene is loaded yet).
    void LoadScene(const std::string& name);
    Scene* GetScene() const { return mScene.get(); }
    // Keeps a root object (and its subtree) across scene loads.
    void KeepAcrossLoads(SceneObject* root);
    Scene* GetPersistentScene() const { return mPersistent.get(); }

    // Runs until the window closes or the frame budget is spent; returns the
    // exit status.
    int Run();
    void RunFrame();
    // The status Run returns (0 unless a script failed).
    int GetExitStatus() const { return mExitStatus; }
    void Quit() { mQuit = true; }
    bool IsQuitting() const { return mQuit; }
    long GetFrame() const { return mFrame; }
    bool IsPaused() const { return mPaused; }

    // Draws the current frame (the window shows it at the end of every frame;
    // headless, it is drawn offscreen only when asked).
    void DrawFrame();
    // Draws the current frame and writes it as a PNG.
    bool SaveScreenshot(const std::string& path);
    // Draw calls of the last drawn frame: batches of quads from one picture.
    int LastDrawCalls() const;
    // Quads (sprites, tiles, boxes, texts) of the last drawn frame.
    int LastQuadCount() const;
    // Writes the last drawn frame's quads and pictures into a folder, for a
    // program outside the game to draw the same (see engine/sdl/FrameDump.h);
    // headless only, where the pictures' pixels are kept. False, with why.
    bool SaveFrameDump(const std::string& dir, std::string& error);
    // The window's renderer as SDL names it ("opengl", "software"), or
    // "headless" for the engine's own rasterizer without a window.
    std::string RendererName() const;
    int LastOverlapPairs() const { return mLastPairs; }
    // The timed steps of the start, closed after the first frame.
    const StartSteps& StartRecord() const { return mStartSteps; }
    // Feeds a pointer event now, as the input devices would (canvas units).
    void InjectPointer(ScriptEvent::Type type, float x, float y);
    void InjectPause(bool pause);
    // The back key, pressed for this frame only.
    void InjectBack();
    // The back key from outside the frame (the browser's back): pressed for
    // the next frame, after its script events. Each call is a press of its
    // own, as two quick presses of the key are: two before one frame act
    // twice.
    void PressBackNextFrame() { ++mBackPresses; }
    // A finger (or mouse button) held down since before something that hid
    // the interface went away is pressed anew where it is, at the start of
    // the next frame, as if it had just come down there.
    void RepressHeldPointer() { mRepressPending = true; }
    // The mouse wheel over a canvas position: the scroll view under it moves
    // its content up by dy interface pixels.
    void InjectWheel(float canvasX, float canvasY, float dy);
    // Where a canvas position is in the window, in the window's points (the
    // page's CSS pixels in the browser), for the page's tests to touch.
    Vec2 CanvasToWindowPoint(Vec2 canvas) const;

private:
    struct Impl;
    friend class ScriptPlayer;
    void HandleScript();
    void DispatchPointer(ScriptEvent::Type type, float canvasX, float canvasY);
    void Render();
    std::vector<Scene*> ActiveScenes() const;

    AppConfig mConfig;
    std::unique_ptr<Impl> mImpl;
    std::unique_ptr<Scene> mScene;
    std::unique_ptr<Scene> mPersistent;
    std::string mPendingScene;
    long mFrame = 0;
    bool mQuit = false;
    bool mPaused = false;
    int mLastPairs = 0;
    std::unique_ptr<ScriptPlayer> mScriptPlayer;
    int mExitStatus = 0;
    // Event system state.
    SceneObject* mPressTarget = nullptr;
    SceneObject* mDragTarget = nullptr;
    Vec2 mPressPos;
    bool mClickCancelled = false;
    SceneObject* mHoverTarget = nullptr;
    bool mBackKeyScripted = false;
    std::string mStartError;
    bool mRepressPending = false;
    float mScriptOverFor = 0.0f; // game seconds since the script ended
    StartSteps mStartSteps;
    int mBackPresses = 0; // browser backs waiting for the next frame
};

} // namespace engine
